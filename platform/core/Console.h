#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/core/Object.h"

namespace platform {

enum class LogType { LOG, WARNING, ERROR, ASSERT, EXCEPTION };

const char* logTypeName(LogType type);

struct ConsoleEntry {
  LogType type = LogType::LOG;
  std::string message;
  std::string stackTrace;
  Ref<Object> context;
  std::thread::id thread;
};

using ConsoleCallbackId = uint64_t;

// The engine console. Every entry raises the callbacks synchronously on the writing thread,
// inside the write call; a callback may write again.
class Console {
 public:
  static void log(std::string_view message, const Object* context = nullptr);
  static void warning(std::string_view message, const Object* context = nullptr);
  static void error(std::string_view message, const Object* context = nullptr);
  static void logAssert(std::string_view message, const Object* context = nullptr);
  static void exception(const std::exception& e, const Object* context = nullptr);
  static void exception(std::exception_ptr e, const Object* context = nullptr);
  static void write(LogType type, std::string_view message, const Object* context = nullptr,
                    std::string stackTrace = {});

  // A callback that never reads the stack text says so, which spares every entry the unwinding.
  static ConsoleCallbackId addCallback(std::function<void(const ConsoleEntry&)> callback, bool wantsStackTrace = true);
  static void removeCallback(ConsoleCallbackId id);

  // The app echoes every entry to standard error; tests keep it quiet.
  static void setEchoToStderr(bool echo);
  static void reset();
};

// "TypeName: message", the text form of an exception on the console.
std::string describeException(const std::exception& e);

}  // namespace platform
