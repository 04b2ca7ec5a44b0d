#include "src/common/logging/LogFileWriter.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <system_error>
#include <fstream>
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

std::string trimLeft(const std::string& s) {
  size_t i = 0;
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  return s.substr(i);
}

std::string trim(const std::string& s) {
  std::string left = trimLeft(s);
  size_t end = left.size();
  while (end > 0 && std::isspace(static_cast<unsigned char>(left[end - 1]))) --end;
  return left.substr(0, end);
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
  const std::string stem = baseFileName_ + "_" + platform::formatLocalTime(platform::WallClock::localNow(),
                                                                            "dd-MM-yyyy-HH-mm-ss");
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

std::string LogFileWriter::StackPart() const {
  const std::string stack = platform::StackTrace::current();
  const std::string_view own = "at VyrUtils.Common.Logging";
  std::string joined;
  joined.reserve(stack.size());
  size_t pos = 0;
  while (pos <= stack.size()) {
    // Lines end at "\r\n", "\r" or "\n".
    size_t end = pos;
    while (end < stack.size() && stack[end] != '\n' && stack[end] != '\r') ++end;
    std::string_view line(stack.data() + pos, end - pos);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front()))) line.remove_prefix(1);
    if (line.substr(0, own.size()) != own && !(line.empty() && end == stack.size())) {
      if (!joined.empty() || pos > 0) joined += '\n';
      joined.append(line);
    }
    if (end < stack.size() && stack[end] == '\r' && end + 1 < stack.size() && stack[end + 1] == '\n') ++end;
    pos = end + 1;
  }
  return trim(joined);
}

void LogFileWriter::Write(const std::string& text) {
  if (!createWasCalled_) {
    // Said once: the report is captured and would come back here.
    if (!reportedMissingCreate_.exchange(true))
      Console::error("CreateFile should be called before Write (" + baseFileName_ + ")");
    return;
  }
  if (!isUsable_) return;
  const std::string entry = "[" + platform::formatLocalTime(platform::WallClock::localNow(), "HH-mm-ss") + "]" + text +
                            "\n" + StackPart() + "\n";
  std::string failure;
  {
    std::lock_guard lock(writeLock_);
    if (!writer_ || !isUsable_) return;
    errno = 0;
    *writer_ << entry << "\n";
    writer_->flush();
    if (!*writer_) {
      failure = errno ? std::generic_category().message(errno) : std::string("write failed");
      isUsable_ = false;
    }
  }
  // Warn only once the writer is marked unusable and the lock is free: the warning comes back here.
  if (!failure.empty()) Console::warning("Error during file writing (" + baseFileName_ + ") - " + failure + " - " + text);
}

void LogFileWriter::Write(const Tags& tags, const LogMessage& message) { Write(WriteTag(tags, message)); }

std::string LogFileWriter::WriteTag(const Tags& tags, const LogMessage& message) {
  if (tags.empty()) return message.text();
  std::string out;
  for (auto tag : tags) {
    std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return std::toupper(c); });
    out += "[" + tag + "]";
  }
  return out + " " + message.text();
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
