#include "src/common/logging/LogFileWriter.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/Engine.h"
#include "platform/core/StackTrace.h"
#include "platform/core/WallClock.h"
#include "platform/storage/Folders.h"

namespace VyrUtils::Common::Logging {

namespace fs = std::filesystem;
using platform::Console;

namespace {

bool blank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

// True when `name` is "<anything>base<anything>.log".
bool matchesLogName(const std::string& name, const std::string& base) {
  const std::string ext = ".log";
  if (name.size() < ext.size() || name.compare(name.size() - ext.size(), ext.size(), ext) != 0) return false;
  return name.substr(0, name.size() - ext.size()).find(base) != std::string::npos;
}

// Appends "HH-mm-ss", as formatLocalTime writes that pattern, without parsing the pattern.
void appendTimeOfDay(std::string& out, const platform::LocalTime& t) {
  auto inRange = [](int v) { return v >= 0 && v <= 99; };
  if (!inRange(t.hour) || !inRange(t.minute) || !inRange(t.second)) {
    out += platform::formatLocalTime(t, "HH-mm-ss");
    return;
  }
  const char text[] = {static_cast<char>('0' + t.hour / 10),   static_cast<char>('0' + t.hour % 10),   '-',
                       static_cast<char>('0' + t.minute / 10), static_cast<char>('0' + t.minute % 10), '-',
                       static_cast<char>('0' + t.second / 10), static_cast<char>('0' + t.second % 10)};
  out.append(text, sizeof text);
}

}  // namespace

LogFileWriter::LogFileWriter(std::string baseFileName)
    : baseFileName_(std::move(baseFileName)), quitToken_(std::make_shared<std::atomic<LogFileWriter*>>(this)) {
  // Every writer's file is flushed and closed when the app quits.
  if (auto* engine = platform::Engine::currentOrNull())
    engine->quitting.subscribe([token = quitToken_] {
      if (LogFileWriter* w = token->load()) w->Dispose();
    });
}

LogFileWriter::~LogFileWriter() {
  quitToken_->store(nullptr);
  std::lock_guard lock(writeLock_);
  if (writer_) writer_->flush();
}

std::string LogFileWriter::GetDefaultLogFolder() { return platform::storage::Folders::persistentDataPath().string(); }

std::unique_ptr<std::ostream> LogFileWriter::OpenWriter(const fs::path& path) {
  auto out = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::app | std::ios::binary);
  if (!*out) throw std::runtime_error("cannot open " + path.string());
  return out;
}

void LogFileWriter::CreateFile() {
  createWasCalled_ = true;
  const std::string folder = FolderPath();
  if (blank(baseFileName_) || blank(folder)) {
    Console::warning("BaseFileName or FolderPath is null or empty (" + baseFileName_ + ")");
    return;
  }
  const std::string stem =
      baseFileName_ + "_" + platform::formatLocalTime(platform::WallClock::localNow(), "dd-MM-yyyy-HH-mm-ss");
  if (!EnforceFileCountGuard()) {
    isUsable_ = false;
    Console::warning("Failed to enforce file count guard, will not log to file (" + baseFileName_ + ")");
    return;
  }
  try {
    fs::create_directories(folder);
    fs::path chosen;
    if (!fs::exists(fs::path(folder) / (stem + ".log"))) {
      chosen = fs::path(folder) / (stem + ".log");
    } else {
      for (int i = 1; i <= 10 && chosen.empty(); ++i) {
        fs::path candidate = fs::path(folder) / (stem + "_" + std::to_string(i) + ".log");
        if (!fs::exists(candidate)) chosen = candidate;
      }
    }
    if (chosen.empty()) {
      Console::warning("Failed to find available file name (" + baseFileName_ + ")");
      isUsable_ = false;
      return;
    }
    auto stream = OpenWriter(chosen);
    {
      std::lock_guard lock(writeLock_);
      writer_ = std::move(stream);
    }
    fullFilePath_ = chosen.string();
    isUsable_ = true;
  } catch (const std::exception&) {
    isUsable_ = false;
    Console::warning("Error during file creation (" + baseFileName_ + ")");
  }
}

bool LogFileWriter::EnforceFileCountGuard() {
  if (!GuardFileCount()) return true;
  const fs::path folder = FolderPath();
  std::error_code ec;
  if (!fs::exists(folder, ec)) return true;
  try {
    std::vector<std::pair<fs::file_time_type, fs::path>> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      if (matchesLogName(entry.path().filename().string(), baseFileName_))
        files.emplace_back(entry.last_write_time(), entry.path());
    }
    std::sort(files.begin(), files.end(), [](auto& a, auto& b) { return a.first < b.first; });
    const size_t max = static_cast<size_t>(std::max(MaxFileCount(), 0));
    if (files.size() >= max) {
      size_t doomed = files.size() - max + 1;
      for (size_t i = 0; i < doomed && i < files.size(); ++i)
        if (!fs::remove(files[i].second)) return false;
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void LogFileWriter::AppendStackPart(std::string& out) {
  const std::string stack = platform::StackTrace::current();
  const std::string_view own = "at VyrUtils.Common.Logging";
  const size_t start = out.size();
  const char* at = stack.data();
  const char* const end = at + stack.size();
  for (;;) {
    // Lines end at "\r\n", "\r" or "\n".
    const char* lineEnd = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at)));
    if (!lineEnd) lineEnd = end;
    if (const void* cr = std::memchr(at, '\r', static_cast<size_t>(lineEnd - at)))
      lineEnd = static_cast<const char*>(cr);
    const bool last = lineEnd == end;
    std::string_view line(at, static_cast<size_t>(lineEnd - at));
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front()))) line.remove_prefix(1);
    // Kept lines are joined by newlines; blank lines at either end fall away with the trim.
    if (!line.starts_with(own) && !(line.empty() && last)) {
      if (out.size() > start) out += '\n';
      out.append(line);
    }
    if (last) break;
    if (*lineEnd == '\r' && lineEnd + 1 < end && lineEnd[1] == '\n') ++lineEnd;
    at = lineEnd + 1;
  }
  while (out.size() > start && std::isspace(static_cast<unsigned char>(out.back()))) out.pop_back();
}

void LogFileWriter::Write(const std::string& text) {
  if (!createWasCalled_) {
    // Said once: the report is captured and would come back here.
    if (!reportedMissingCreate_.exchange(true))
      Console::error("CreateFile should be called before Write (" + baseFileName_ + ")");
    return;
  }
  if (!isUsable_) return;
  std::string entry;
  entry.reserve(text.size() + 256);
  entry += '[';
  appendTimeOfDay(entry, platform::WallClock::localNow());
  entry += ']';
  entry += text;
  entry += '\n';
  AppendStackPart(entry);
  entry += "\n\n";

  uint64_t mine;
  {
    std::lock_guard queue(queueLock_);
    mine = ++lastQueued_;
    queued_.push_back(std::move(entry));
  }
  for (;;) {
    const uint32_t done = writesDone_.load();
    if (lastWritten_.load() >= mine) break;
    if (!writeUnderWay_.exchange(true)) {
      WriteQueued();
      writeUnderWay_ = false;
      ++writesDone_;
      writesDone_.notify_all();
    } else {
      writesDone_.wait(done);
    }
  }
  std::string failure;
  if (failedEntry_.load() == mine) {
    std::lock_guard queue(queueLock_);
    failure = failure_;
  }
  // Warn only once the writer is marked unusable and the locks are free: the warning comes back here.
  if (!failure.empty())
    Console::warning("Error during file writing (" + baseFileName_ + ") - " + failure + " - " + text);
}

void LogFileWriter::WriteQueued() {
  uint64_t first, last;
  {
    std::lock_guard queue(queueLock_);
    writing_.swap(queued_);
    first = lastWritten_ + 1;
    last = lastQueued_;
  }
  std::string failure = WriteAndFlush(writing_);
  writing_.clear();
  if (!failure.empty()) {
    std::lock_guard queue(queueLock_);
    failure_ = std::move(failure);
    failedEntry_ = first;
  }
  lastWritten_ = last;
}

std::string LogFileWriter::WriteAndFlush(const std::vector<std::string>& entries) {
  std::lock_guard lock(writeLock_);
  if (!writer_ || !isUsable_) return {};
  errno = 0;
  bool written = false;
  try {
    for (const auto& entry : entries) *writer_ << entry;
    writer_->flush();
    written = static_cast<bool>(*writer_);
  } catch (...) {
    // A write that throws fails like any other; the queue is never left waiting on it.
  }
  if (written) return {};
  isUsable_ = false;
  return errno ? std::generic_category().message(errno) : std::string("write failed");
}

void LogFileWriter::Write(const Tags& tags, const LogMessage& message) { Write(WriteTag(tags, message)); }

std::string LogFileWriter::WriteTag(const Tags& tags, const LogMessage& message) {
  return TaggedText(tags, message, true);
}

void LogFileWriter::Dispose() {
  std::lock_guard lock(writeLock_);
  if (isDisposed_) return;
  isDisposed_ = true;
  isUsable_ = false;
  if (writer_) writer_->flush();
  writer_.reset();
}

DefaultFileWriter::DefaultFileWriter() : LogFileWriter("GENERAL"), folderPath_(GetDefaultLogFolder()) { CreateFile(); }

}  // namespace VyrUtils::Common::Logging
