#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

#include "platform/core/Console.h"
#include "src/common/logging/AbstractLogger.h"
#include "src/common/logging/LogFileWriter.h"

namespace VyrUtils::Common::Logging {

// Writes every message to the general log file, and to the writers registered for its tags.
class FileLogger : public UnfilteredLogger {
 public:
  using AbstractLogger::Log;
  using AbstractLogger::LogError;
  using AbstractLogger::LogException;
  using AbstractLogger::LogWarning;

  FileLogger();
  // For tests: a general writer of their own making.
  explicit FileLogger(std::shared_ptr<LogFileWriter> defaultWriter);

  // Nothing is reported and no writer is built while the lock is held: a writer opening its
  // file, or a report, comes back through the console capture to Log, which takes that lock.
  template <class WriterType>
  bool RegisterWriter() {
    return registerBuilt<WriterType>([] { return std::make_shared<WriterType>(); });
  }

  template <class ParamType, class WriterType>
  bool RegisterWriter(const ParamType* param,
                      const std::function<std::shared_ptr<WriterType>(const ParamType&)>& factory) {
    if (!param) return false;
    return registerBuilt<WriterType>([&] { return factory(*param); });
  }

  template <class WriterType>
  bool RemoveWriter() {
    std::lock_guard lock(lock_);
    if (std::is_same_v<WriterType, DefaultFileWriter>) return false;
    bool removed = false;
    std::vector<std::string> keys;
    for (auto& [tag, _] : writersByTags_) keys.push_back(tag);
    for (auto& tag : keys) {
      auto& set = writersByTags_[tag];
      auto it = std::find_if(set.begin(), set.end(), [](auto& w) { return dynamic_cast<WriterType*>(w.get()); });
      if (it == set.end()) continue;
      set.erase(it);
      if (set.empty()) writersByTags_.erase(tag);
      removed = true;
    }
    return removed;
  }

  void LogError(const Tags& tags, const LogMessage& message) override;
  void LogError(const Tags& tags, const LogMessage& message, const platform::Object*) override {
    LogError(tags, message);
  }
  void LogException(const Tags& tags, const std::exception* exception) override;
  void LogException(const Tags& tags, const std::exception* exception, const platform::Object*) override {
    LogException(tags, exception);
  }
  void LogWarning(const Tags& tags, const LogMessage& message) override;
  void LogWarning(const Tags& tags, const LogMessage& message, const platform::Object*) override {
    LogWarning(tags, message);
  }
  void Log(const Tags& tags, const LogMessage& message) override;
  void Log(const Tags& tags, const LogMessage& message, const platform::Object*) override { Log(tags, message); }
  void Dispose() override;

  LogFileWriter& GeneralWriter() const { return *defaultFileWriter_; }

  // The tag list with `tag` put first, unless it is already there or blank.
  static Tags AddTag(const Tags& existingTags, const std::string& tag);

 private:
  struct Report {
    platform::LogType type = platform::LogType::LOG;
    std::string text;
    void send() const {
      if (!text.empty()) platform::Console::write(type, text);
    }
  };

  template <class T>
  bool VerifyWriterType(Report& report) {
    if (std::is_same_v<T, DefaultFileWriter>) {
      report = {platform::LogType::ERROR, "DefaultFileWriter cannot be registered"};
      return false;
    }
    for (auto& [tag, set] : writersByTags_)
      for (auto& w : set)
        if (dynamic_cast<T*>(w.get())) return false;
    return true;
  }
  bool ProcessNewWriter(std::shared_ptr<LogFileWriter> writer, Report& report);

  template <class WriterType, class Build>
  bool registerBuilt(Build build) {
    Report report;
    bool allowed;
    {
      std::lock_guard lock(lock_);
      allowed = VerifyWriterType<WriterType>(report);
    }
    bool ok = false;
    if (allowed) {
      std::shared_ptr<LogFileWriter> writer = build();
      std::lock_guard lock(lock_);
      ok = VerifyWriterType<WriterType>(report) && ProcessNewWriter(std::move(writer), report);
    }
    report.send();
    return ok;
  }

  std::mutex lock_;
  std::map<std::string, std::vector<std::shared_ptr<LogFileWriter>>> writersByTags_;
  std::shared_ptr<LogFileWriter> defaultFileWriter_;
};

}  // namespace VyrUtils::Common::Logging
