#include "src/common/logging/VYRLogger.h"

#include <algorithm>

#include "platform/core/Statics.h"

namespace VyrUtils::Common::Logging {

using platform::Console;
using platform::LogType;

namespace {
std::mutex initMutex;
std::atomic<VYRLogger*> instance{nullptr};
platform::StaticReset resetFacade{[] { VYRLogger::ResetForTests(); }};
}  // namespace

VYRLogger::VYRLogger() {
  consoleCallback_ = Console::addCallback([this](const platform::ConsoleEntry& e) { EngineLogReceived(e); }, false);
}

VYRLogger::~VYRLogger() { Console::removeCallback(consoleCallback_); }

void VYRLogger::Init() {
  if (instance.load(std::memory_order_acquire)) return;
  std::lock_guard lock(initMutex);
  if (instance.load()) return;
  auto* created = new VYRLogger();
  // Published before the file logger opens its file, so what that reports on the console is
  // captured by a facade that has no logger yet, instead of starting a second one.
  instance.store(created, std::memory_order_release);
  created->fileLogger_ = std::make_shared<FileLogger>();
  RegisterLogger(std::make_shared<DefaultLogger>());
  RegisterLogger(created->fileLogger_);
}

VYRLogger& VYRLogger::Instance() {
  Init();
  return *instance.load(std::memory_order_acquire);
}

void VYRLogger::ResetForTests() {
  std::lock_guard lock(initMutex);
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
