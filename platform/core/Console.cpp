/*
 * Sends each console entry to standard error, if echo is on, and then to the registered callbacks
 * on the calling thread. The shorthand methods and both exception forms end in write. The callback
 * list is never changed in place: adding or removing swaps in a new copy under the mutex, so write
 * can walk its own snapshot without holding the lock.
 */
#include "platform/core/Console.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/Exception.h"
#include "platform/core/MainThread.h"
#include "platform/core/StackTrace.h"
#include "platform/core/TypeName.h"

namespace platform {

namespace {

struct Callback {
  ConsoleCallbackId id;
  std::function<void(const ConsoleEntry&)> fn;
  bool wantsStack;
};

// The mutex guards the callbacks pointer and lastId. The echo flag is atomic, so it is read and
// set without the lock.
struct ConsoleState {
  std::mutex mutex;
  std::shared_ptr<const std::vector<Callback>> callbacks = std::make_shared<const std::vector<Callback>>();
  ConsoleCallbackId lastId = 0;
  std::atomic<bool> echo{false};
};

ConsoleState& state() {
  static ConsoleState s;
  return s;
}

}  // namespace

const char* logTypeName(LogType type) {
  switch (type) {
    case LogType::LOG: return "Log";
    case LogType::WARNING: return "Warning";
    case LogType::ERROR: return "Error";
    case LogType::ASSERT: return "Assert";
    case LogType::EXCEPTION: return "Exception";
  }
  // Reached only by a value that is none of the enumerators.
  return "Log";
}

std::string describeException(const std::exception& e) { return typeNameOf(e) + ": " + e.what(); }

void Console::write(LogType type, std::string_view message, const Object* context, std::string stackTrace) {
  auto& s = state();
  std::shared_ptr<const std::vector<Callback>> callbacks;
  {
    std::lock_guard lock(s.mutex);
    // Holding the lock during the callbacks would deadlock one that writes or adds a callback.
    // With the snapshot, a callback added meanwhile sees only later entries, and one just removed
    // may still get this entry.
    callbacks = s.callbacks;
  }
  if (s.echo.load()) {
    if (type == LogType::LOG)
      std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    else
      std::fprintf(stderr, "%s: %.*s\n", logTypeName(type), static_cast<int>(message.size()), message.data());
  }
  // With nobody listening, neither the entry nor a stack trace is built.
  if (callbacks->empty()) return;
  ConsoleEntry entry;
  entry.type = type;
  entry.message = std::string(message);
  // One callback that wants the stack is enough, and the others then receive it too. A trace
  // handed in by the caller is used as it is, even if none asked.
  bool wantsStack = std::any_of(callbacks->begin(), callbacks->end(), [](const Callback& c) { return c.wantsStack; });
  if (!stackTrace.empty())
    entry.stackTrace = std::move(stackTrace);
  else if (wantsStack)
    entry.stackTrace = StackTrace::current();
  // Handles are main-thread objects; other threads log without a context.
  if (context && MainThread::isMainThread()) entry.context = Ref<Object>(const_cast<Object*>(context));
  entry.thread = std::this_thread::get_id();
  for (const auto& cb : *callbacks) {
    try {
      cb.fn(entry);
    } catch (const std::exception& e) {
      // Goes straight to stderr, because writing to the console would call the failing callback
      // again. The remaining callbacks still run.
      std::fprintf(stderr, "Console callback failed: %s\n", describeException(e).c_str());
    } catch (...) {
      std::fprintf(stderr, "Console callback failed with an unknown error\n");
    }
  }
}

void Console::log(std::string_view m, const Object* c) { write(LogType::LOG, m, c); }
void Console::warning(std::string_view m, const Object* c) { write(LogType::WARNING, m, c); }
void Console::error(std::string_view m, const Object* c) { write(LogType::ERROR, m, c); }
void Console::logAssert(std::string_view m, const Object* c) { write(LogType::ASSERT, m, c); }

void Console::exception(const std::exception& e, const Object* context) {
  std::string stack;
  // Only an Exception brings the stack of its own. For others the text stays empty, and write
  // takes the current stack, that of the logging call, if a callback wants it.
  if (auto* withStack = dynamic_cast<const Exception*>(&e)) stack = withStack->stackText();
  write(LogType::EXCEPTION, describeException(e), context, std::move(stack));
}

void Console::exception(std::exception_ptr e, const Object* context) {
  try {
    // Rethrowing is the way to get at the type behind the pointer, which must not be null.
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    exception(ex, context);
  } catch (...) {
    write(LogType::EXCEPTION, "Exception: unknown error", context);
  }
}

ConsoleCallbackId Console::addCallback(std::function<void(const ConsoleEntry&)> callback, bool wantsStackTrace) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  auto next = std::make_shared<std::vector<Callback>>(*s.callbacks);
  // Ids count up from 1, so 0 is not given to the first callback or those after it.
  next->push_back({++s.lastId, std::move(callback), wantsStackTrace});
  s.callbacks = std::move(next);
  return s.lastId;
}

void Console::removeCallback(ConsoleCallbackId id) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  auto next = std::make_shared<std::vector<Callback>>(*s.callbacks);
  // An unknown id removes nothing, so removing twice does no harm.
  std::erase_if(*next, [id](const Callback& c) { return c.id == id; });
  s.callbacks = std::move(next);
}

void Console::setEchoToStderr(bool echo) { state().echo = echo; }

void Console::reset() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  // lastId is kept, so an id from before the reset cannot remove a callback added later. The echo
  // setting stays as well.
  s.callbacks = std::make_shared<const std::vector<Callback>>();
}

}  // namespace platform
