/*
 * Static calls go to one shared instance, created on first use, and become a dispatch carrying the
 * message, an optional context object and a tag list. A dispatch walks a snapshot of the logger
 * list and lets CanHandle decide for each logger. Captured console entries enter through
 * EngineLogReceived and take the same dispatch path, marked as captures. Registering or removing a
 * logger swaps in a new list and leaves the old one untouched.
 */
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Console.h"
#include "src/common/logging/AbstractLogger.h"
#include "src/common/logging/CaptureGuard.h"
#include "src/common/logging/DefaultLogger.h"
#include "src/common/logging/FileLogger.h"

namespace VyrUtils::Common::Logging {

// The logging facade: hands each message to every registered logger that accepts it, and
// captures what any code writes straight to the platform console.
class VYRLogger {
 public:
  // Later calls return at once. The instance is published before the loggers are registered,
  // because RegisterLogger calls Instance() and would otherwise lock the non-recursive init mutex
  // a second time.
  static void Init();
  // Runs Init first, so any static call may be the first one. The reference dangles after
  // ResetForTests, which deletes the facade.
  static VYRLogger& Instance();

  // A null logger or one already in the list is refused with a console error. Duplicates are found
  // by pointer, so two objects of the same class can both be registered.
  static void RegisterLogger(std::shared_ptr<AbstractLogger> logger);
  // Throws std::invalid_argument on null, but a logger that is not in the list only causes a
  // console warning.
  static void RemoveLogger(const std::shared_ptr<AbstractLogger>& logger);
  // Matches by dynamic cast, so loggers of classes derived from T are removed too.
  template <class T>
  static void RemoveLogger() {
    if (std::is_same_v<T, DefaultLogger>) platform::Console::warning("Removing default logger");
    // The loop runs over its own copy of the list, so the removals inside it cannot disturb the
    // iteration.
    for (auto& logger : Instance().snapshot())
      if (std::dynamic_pointer_cast<T>(logger)) RemoveLogger(logger);
  }

  // Returns nothing: a refusal by the file logger shows only as a console error.
  template <class WriterType>
  static void RegisterFileWriter() {
    if (!Instance().fileLogger_->RegisterWriter<WriterType>()) platform::Console::error("File writer not registered");
  }
  template <class ParamType, class WriterType>
  static void RegisterFileWriter(const ParamType* param,
                                 const std::function<std::shared_ptr<WriterType>(const ParamType&)>& factory) {
    if (!Instance().fileLogger_->RegisterWriter<ParamType, WriterType>(param, factory))
      platform::Console::error("File writer not registered");
  }
  // Unlike registration, this also tells the caller the outcome.
  template <class WriterType>
  static bool RemoveFileWriter() {
    bool removed = Instance().fileLogger_->RemoveWriter<WriterType>();
    if (!removed) platform::Console::error("File writer not registered");
    return removed;
  }

  // The overloads fill in what the caller leaves out: a null context, an empty tag list, or a
  // one-entry list for a single tag, so "IO" arrives as {"IO"}. The final false tells CanHandle
  // that this is a direct call, not a console capture.
  static void Log(const LogMessage& message) { Instance().dispatchLog(message, nullptr, {}, false); }
  static void Log(const LogMessage& message, const platform::Object* context) {
    Instance().dispatchLog(message, context, {}, false);
  }
  static void Log(const LogMessage& message, const std::string& tag) {
    Instance().dispatchLog(message, nullptr, {tag}, false);
  }
  static void Log(const LogMessage& message, const platform::Object* context, const std::string& tag) {
    Instance().dispatchLog(message, context, {tag}, false);
  }
  static void Log(const LogMessage& message, const Tags& tags) {
    Instance().dispatchLog(message, nullptr, tags, false);
  }
  static void Log(const LogMessage& message, const platform::Object* context, const Tags& tags) {
    Instance().dispatchLog(message, context, tags, false);
  }

  // A null context selects the logger's method without a context, so it has the same effect as
  // leaving the argument out.
  static void LogWarning(const LogMessage& message) { Instance().dispatchWarning(message, nullptr, {}, false); }
  static void LogWarning(const LogMessage& message, const platform::Object* context) {
    Instance().dispatchWarning(message, context, {}, false);
  }
  static void LogWarning(const LogMessage& message, const std::string& tag) {
    Instance().dispatchWarning(message, nullptr, {tag}, false);
  }
  static void LogWarning(const LogMessage& message, const platform::Object* context, const std::string& tag) {
    Instance().dispatchWarning(message, context, {tag}, false);
  }
  static void LogWarning(const LogMessage& message, const Tags& tags) {
    Instance().dispatchWarning(message, nullptr, tags, false);
  }
  static void LogWarning(const LogMessage& message, const platform::Object* context, const Tags& tags) {
    Instance().dispatchWarning(message, context, tags, false);
  }

  // Captured ERROR, ASSERT and EXCEPTION entries also end in dispatchError, but tagged with their
  // type name instead of the caller's tags.
  static void LogError(const LogMessage& message) { Instance().dispatchError(message, nullptr, {}, false); }
  static void LogError(const LogMessage& message, const platform::Object* context) {
    Instance().dispatchError(message, context, {}, false);
  }
  static void LogError(const LogMessage& message, const std::string& tag) {
    Instance().dispatchError(message, nullptr, {tag}, false);
  }
  static void LogError(const LogMessage& message, const platform::Object* context, const std::string& tag) {
    Instance().dispatchError(message, context, {tag}, false);
  }
  static void LogError(const LogMessage& message, const Tags& tags) {
    Instance().dispatchError(message, nullptr, tags, false);
  }
  static void LogError(const LogMessage& message, const platform::Object* context, const Tags& tags) {
    Instance().dispatchError(message, context, tags, false);
  }

  // Loggers receive the address of the caller's exception, so they must not keep it after the
  // call.
  static void LogException(const std::exception& e) { Instance().dispatchException(e, nullptr, {}); }
  static void LogException(const std::exception& e, const platform::Object* context) {
    Instance().dispatchException(e, context, {});
  }
  static void LogException(const std::exception& e, const std::string& tag) {
    Instance().dispatchException(e, nullptr, {tag});
  }
  static void LogException(const std::exception& e, const platform::Object* context, const std::string& tag) {
    Instance().dispatchException(e, context, {tag});
  }
  static void LogException(const std::exception& e, const Tags& tags) {
    Instance().dispatchException(e, nullptr, tags);
  }
  static void LogException(const std::exception& e, const platform::Object* context, const Tags& tags) {
    Instance().dispatchException(e, context, tags);
  }

  // The vector is a copy but the loggers in it are shared; changing the vector registers or
  // removes nothing.
  std::vector<std::shared_ptr<AbstractLogger>> Loggers() const { return *snapshot_(); }
  FileLogger& FileLoggerInstance() const { return *fileLogger_; }

  // Starts capturing the console before Init: lines written on any thread until the file logger
  // is registered are kept (the newest MAX_EARLY_LINES of them) and reach it first, in order.
  // Init does this itself; the app calls it at launch so that nothing before Init is lost.
  static void HoldEarlyLines();
  // When the queue is full the oldest line makes room: after 600 early lines, 88 are gone and a
  // warning with that count is written before the 512 kept.
  static constexpr size_t MAX_EARLY_LINES = 512;

  // Takes the facade down (console capture and files included), for tests.
  static void ResetForTests();

 private:
  using LoggerList = std::vector<std::shared_ptr<AbstractLogger>>;

  // Attaches the console capture, which changes nothing if HoldEarlyLines has already done so.
  VYRLogger();
  ~VYRLogger();
  std::vector<std::shared_ptr<AbstractLogger>> snapshot() const { return *snapshot_(); }
  // The lock covers only the copying of the pointer. Loggers therefore run without it, and one
  // that logs or registers during a dispatch does not deadlock on it.
  std::shared_ptr<const LoggerList> snapshot_() const;
  // Expects a finished list, since readers may pick it up immediately; the old one is freed when
  // its last snapshot goes.
  void replaceLoggers(std::shared_ptr<const LoggerList> next);

  void dispatchLog(const LogMessage& m, const platform::Object* c, const Tags& tags, bool isCapture);
  void dispatchWarning(const LogMessage& m, const platform::Object* c, const Tags& tags, bool isCapture);
  void dispatchError(const LogMessage& m, const platform::Object* c, const Tags& tags, bool isCapture);
  void dispatchException(const std::exception& e, const platform::Object* c, const Tags& tags);
  // Lets the console callback reach the private EngineLogReceived.
  friend struct ConsoleCapture;
  // Picks the level and the tag from the entry's type; a plain LOG entry gets no tag. Entries are
  // ignored while CaptureGuard says so.
  void EngineLogReceived(const platform::ConsoleEntry& entry);

  // Mutable because the const snapshot_ has to lock it.
  mutable std::mutex loggersMutex_;
  // Starts as an empty list, not null, so a dispatch before the first registration simply finds no
  // loggers.
  std::shared_ptr<const LoggerList> loggers_ = std::make_shared<const LoggerList>();
  // The same object is registered in loggers_ for dispatch; this pointer gives the file writer
  // calls direct access and stays set if the logger is removed from the list.
  std::shared_ptr<FileLogger> fileLogger_;
};

}  // namespace VyrUtils::Common::Logging
