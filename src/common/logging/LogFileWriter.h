#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "src/common/logging/AbstractLogger.h"

namespace VyrUtils::Common::Logging {

// Owns one log file per run, named from its base name and the opening time, and keeps at most
// MaxFileCount files of that base name in its folder.
class LogFileWriter {
 public:
  explicit LogFileWriter(std::string baseFileName);
  virtual ~LogFileWriter();
  LogFileWriter(const LogFileWriter&) = delete;
  LogFileWriter& operator=(const LogFileWriter&) = delete;

  virtual void Dispose();
  // None means the writer takes no tags of its own (the general writer).
  virtual std::optional<std::set<std::string>> HandledTags() const = 0;
  virtual void Write(const Tags& tags, const LogMessage& message);
  // Writes one entry: time, text, stack part.
  void Write(const std::string& text);

  const std::string& BaseFileName() const { return baseFileName_; }
  bool IsUsable() const { return isUsable_; }
  bool CreateWasCalled() const { return createWasCalled_; }

 protected:
  virtual bool GuardFileCount() const = 0;
  virtual int MaxFileCount() const = 0;
  virtual std::string FolderPath() const = 0;
  // File form: as the console form, every tag upper-cased.
  virtual std::string WriteTag(const Tags& tags, const LogMessage& message);
  // Where entries go; tests hand in a stream that fails.
  virtual std::unique_ptr<std::ostream> OpenWriter(const std::filesystem::path& path);

  void CreateFile();
  const std::string& FullFilePath() const { return fullFilePath_; }
  static std::string GetDefaultLogFolder();
  bool IsDisposed() const { return isDisposed_; }

 private:
  bool EnforceFileCountGuard();
  // Appends the stack text without the logging frames, trimmed.
  static void AppendStackPart(std::string& out);
  // Writes every queued entry; done by one thread at a time.
  void WriteQueued();
  // Writes the entries and flushes once, under the write lock; the failure, if any.
  std::string WriteAndFlush(const std::vector<std::string>& entries);

  std::string baseFileName_;
  std::atomic<bool> isUsable_{false};
  std::unique_ptr<std::ostream> writer_;
  bool createWasCalled_ = false;
  std::atomic<bool> reportedMissingCreate_{false};
  std::string fullFilePath_;
  std::mutex writeLock_;
  bool isDisposed_ = false;

  // Entries wait in a queue; whoever finds no write under way writes every waiting entry with
  // one flush, so threads that log at once share the flush. Each Write returns once its own
  // entry is flushed. Entries are numbered in queue order.
  std::mutex queueLock_;
  std::vector<std::string> queued_;   // under queueLock_
  uint64_t lastQueued_ = 0;           // under queueLock_
  std::vector<std::string> writing_;  // only the thread that writes touches it
  std::atomic<bool> writeUnderWay_{false};
  std::atomic<uint64_t> lastWritten_{0};
  std::atomic<uint32_t> writesDone_{0};   // waited on: changes each time a writing thread is done
  std::atomic<uint64_t> failedEntry_{0};  // the first entry of a write that failed, which reports it
  std::string failure_;                   // under queueLock_
  std::shared_ptr<std::atomic<LogFileWriter*>> quitToken_;
};

// The general writer: every message, in the persistent data folder, base name "GENERAL".
class DefaultFileWriter : public LogFileWriter {
 public:
  DefaultFileWriter();
  std::optional<std::set<std::string>> HandledTags() const override { return std::nullopt; }

 protected:
  bool GuardFileCount() const override { return true; }
  int MaxFileCount() const override { return 10; }
  std::string FolderPath() const override { return folderPath_; }

 private:
  std::string folderPath_;
};

}  // namespace VyrUtils::Common::Logging
