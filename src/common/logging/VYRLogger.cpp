#include "src/common/logging/VYRLogger.h"

#include <algorithm>
#include <deque>

#include "platform/core/Statics.h"

namespace VyrUtils::Common::Logging {

using platform::Console;
using platform::LogType;

namespace {
std::mutex initMutex;
std::atomic<VYRLogger*> instance{nullptr};
platform::StaticReset resetFacade{[] { VYRLogger::ResetForTests(); }};
}  // namespace

// The one console callback of the logging: until the file logger is registered it keeps what
// arrives, from then on it hands every entry to the facade. One callback for the whole run, so
// no entry can slip between an early catcher and the facade.
struct ConsoleCapture {
  struct Line {
    LogType type;
    std::string message;
  };

  static ConsoleCapture& get() {
    static ConsoleCapture capture;
    return capture;
  }

  void hold() {
    std::lock_guard lock(mutex);
    if (callback) return;
    callback = Console::addCallback([this](const platform::ConsoleEntry& e) { receive(e); }, false);
  }

  void receive(const platform::ConsoleEntry& entry) {
    if (CaptureGuard::IgnoreCapture()) return;
    if (!open.load(std::memory_order_acquire)) {
      std::lock_guard lock(mutex);
      if (!open.load()) {
        if (pending.size() == VYRLogger::MAX_EARLY_LINES) {
          pending.pop_front();
          ++dropped;
        }
        pending.push_back({entry.type, entry.message});
        return;
      }
    }
    if (auto* facade = instance.load(std::memory_order_acquire)) facade->EngineLogReceived(entry);
  }

  // Writes what was kept, then lets entries through. The lock is held while the kept lines are
  // written, so a line from another thread waits and lands after them; one this thread reports
  // while writing joins the queue (the lock is recursive).
  void openTo(VYRLogger& facade) {
    std::lock_guard lock(mutex);
    if (dropped > 0) {
      platform::ConsoleEntry note;
      note.type = LogType::WARNING;
      note.message = std::to_string(dropped) + " earlier log lines were dropped";
      dropped = 0;
      facade.EngineLogReceived(note);
    }
    while (!pending.empty()) {
      platform::ConsoleEntry entry;
      entry.type = pending.front().type;
      entry.message = std::move(pending.front().message);
      pending.pop_front();
      facade.EngineLogReceived(entry);
    }
    open.store(true, std::memory_order_release);
  }

  void reset() {
    std::lock_guard lock(mutex);
    if (callback) Console::removeCallback(callback);
    callback = 0;
    open = false;
    pending.clear();
    dropped = 0;
  }

  std::recursive_mutex mutex;
  platform::ConsoleCallbackId callback = 0;
  std::atomic<bool> open{false};
  std::deque<Line> pending;
  size_t dropped = 0;
};

VYRLogger::VYRLogger() { ConsoleCapture::get().hold(); }

VYRLogger::~VYRLogger() = default;

void VYRLogger::HoldEarlyLines() { ConsoleCapture::get().hold(); }

void VYRLogger::Init() {
  if (instance.load(std::memory_order_acquire)) return;
  std::lock_guard lock(initMutex);
  if (instance.load()) return;
  auto* created = new VYRLogger();
  // Published before the file logger opens its file, so that what it reports on the console is
  // kept for it rather than starting a second facade.
  instance.store(created, std::memory_order_release);
  created->fileLogger_ = std::make_shared<FileLogger>();
  RegisterLogger(std::make_shared<DefaultLogger>());
  RegisterLogger(created->fileLogger_);
  ConsoleCapture::get().openTo(*created);
}

VYRLogger& VYRLogger::Instance() {
  Init();
  return *instance.load(std::memory_order_acquire);
}

void VYRLogger::ResetForTests() {
  std::lock_guard lock(initMutex);
  ConsoleCapture::get().reset();
  VYRLogger* old = instance.exchange(nullptr);
  if (!old) return;
  if (old->fileLogger_) old->fileLogger_->Dispose();
  delete old;
}

std::shared_ptr<const VYRLogger::LoggerList> VYRLogger::snapshot_() const {
  std::lock_guard lock(loggersMutex_);
  return loggers_;
}

void VYRLogger::replaceLoggers(std::shared_ptr<const LoggerList> next) {
  std::lock_guard lock(loggersMutex_);
  loggers_ = std::move(next);
}

void VYRLogger::RegisterLogger(std::shared_ptr<AbstractLogger> logger) {
  if (!logger) {
    Console::error("Cannot register a missing logger");
    return;
  }
  VYRLogger& self = Instance();  // inside Init the facade is already published
  auto current = self.snapshot_();
  if (std::find(current->begin(), current->end(), logger) != current->end()) {
    Console::error("Logger already registered");
    return;
  }
  auto next = std::make_shared<LoggerList>(*current);
  next->push_back(std::move(logger));
  self.replaceLoggers(std::move(next));
}

void VYRLogger::RemoveLogger(const std::shared_ptr<AbstractLogger>& logger) {
  if (!logger) throw std::invalid_argument("Value cannot be null. (Parameter 'logger')");
  if (std::dynamic_pointer_cast<DefaultLogger>(logger)) Console::warning("Removing default logger");
  VYRLogger& self = Instance();
  auto current = self.snapshot_();
  auto it = std::find(current->begin(), current->end(), logger);
  if (it == current->end()) {
    Console::warning("Logger not registered");
    return;
  }
  auto next = std::make_shared<LoggerList>(*current);
  next->erase(next->begin() + (it - current->begin()));
  self.replaceLoggers(std::move(next));
}

// Each dispatch holds its snapshot for the whole loop: a registration on another thread may swap
// the list and free the old one.
void VYRLogger::dispatchLog(const LogMessage& m, const platform::Object* c, const Tags& tags, bool isCapture) {
  const auto loggers = snapshot_();
  for (auto& logger : *loggers)
    if (logger->CanHandle(tags, isCapture)) c ? logger->Log(tags, m, c) : logger->Log(tags, m);
}

void VYRLogger::dispatchWarning(const LogMessage& m, const platform::Object* c, const Tags& tags, bool isCapture) {
  const auto loggers = snapshot_();
  for (auto& logger : *loggers)
    if (logger->CanHandle(tags, isCapture)) c ? logger->LogWarning(tags, m, c) : logger->LogWarning(tags, m);
}

void VYRLogger::dispatchError(const LogMessage& m, const platform::Object* c, const Tags& tags, bool isCapture) {
  const auto loggers = snapshot_();
  for (auto& logger : *loggers)
    if (logger->CanHandle(tags, isCapture)) c ? logger->LogError(tags, m, c) : logger->LogError(tags, m);
}

void VYRLogger::dispatchException(const std::exception& e, const platform::Object* c, const Tags& tags) {
  const auto loggers = snapshot_();
  for (auto& logger : *loggers)
    if (logger->CanHandle(tags, false)) c ? logger->LogException(tags, &e, c) : logger->LogException(tags, &e);
}

void VYRLogger::EngineLogReceived(const platform::ConsoleEntry& entry) {
  if (CaptureGuard::IgnoreCapture()) return;
  switch (entry.type) {
    case LogType::ERROR: dispatchError(entry.message, nullptr, {"ERROR"}, true); break;
    case LogType::ASSERT: dispatchError(entry.message, nullptr, {"ASSERT"}, true); break;
    case LogType::WARNING: dispatchWarning(entry.message, nullptr, {"WARNING"}, true); break;
    case LogType::LOG: dispatchLog(entry.message, nullptr, {}, true); break;
    case LogType::EXCEPTION: dispatchError(entry.message, nullptr, {"EXCEPTION"}, true); break;
  }
}

}  // namespace VyrUtils::Common::Logging
