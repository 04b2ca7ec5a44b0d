#include "src/common/logging/FileLogger.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Exception.h"
#include "platform/core/TypeName.h"

namespace VyrUtils::Common::Logging {

namespace {
// Set while this thread writes through the file logger: what the writing itself reports
// on the console comes back through the capture and is dropped here, never recursing.
thread_local bool writingOnThisThread = false;
}  // namespace

FileLogger::FileLogger() : defaultFileWriter_(std::make_shared<DefaultFileWriter>()) {}

FileLogger::FileLogger(std::shared_ptr<LogFileWriter> defaultWriter) : defaultFileWriter_(std::move(defaultWriter)) {}

bool FileLogger::ProcessNewWriter(std::shared_ptr<LogFileWriter> writer, Report& report) {
  auto tags = writer ? writer->HandledTags() : std::nullopt;
  if (!tags) {
    report = {platform::LogType::WARNING, "Custom file writers must have non null HandledTags"};
    return false;
  }
  for (const auto& tag : *tags) writersByTags_[tag].push_back(writer);
  return true;
}

Tags FileLogger::AddTag(const Tags& existingTags, const std::string& tag) {
  if (existingTags.empty()) return {tag};
  bool isBlank = std::all_of(tag.begin(), tag.end(), [](unsigned char c) { return std::isspace(c); });
  if (isBlank || std::find(existingTags.begin(), existingTags.end(), tag) != existingTags.end()) return existingTags;
  Tags out{tag};
  out.insert(out.end(), existingTags.begin(), existingTags.end());
  return out;
}

void FileLogger::LogError(const Tags& tags, const LogMessage& message) { Log(AddTag(tags, "ERROR"), message); }

void FileLogger::LogWarning(const Tags& tags, const LogMessage& message) { Log(AddTag(tags, "WARNING"), message); }

void FileLogger::LogException(const Tags& tags, const std::exception* exception) {
  if (!exception) return;
  std::string text = platform::describeException(*exception);
  if (auto* withStack = dynamic_cast<const platform::Exception*>(exception);
      withStack && !withStack->stackText().empty())
    text += "\n" + withStack->stackText();
  Log(AddTag(tags, "EXCEPTION"), text);
}

void FileLogger::Log(const Tags& tags, const LogMessage& message) {
  if (writingOnThisThread) return;
  writingOnThisThread = true;
  struct Reset {
    ~Reset() { writingOnThisThread = false; }
  } reset;

  std::vector<std::shared_ptr<LogFileWriter>> targets;
  {
    std::lock_guard lock(lock_);
    if (!writersByTags_.empty())
      for (const auto& tag : tags) {
        auto it = writersByTags_.find(tag);
        if (it == writersByTags_.end()) continue;
        for (auto& w : it->second)
          if (std::find(targets.begin(), targets.end(), w) == targets.end()) targets.push_back(w);
      }
  }
  for (auto& w : targets) w->Write(tags, message);
  // The general writer lives as long as this logger.
  defaultFileWriter_->Write(tags, message);
}

void FileLogger::Dispose() {
  std::lock_guard lock(lock_);
  for (auto& [tag, set] : writersByTags_)
    for (auto& w : set) w->Dispose();
  writersByTags_.clear();
  defaultFileWriter_->Dispose();
}

}  // namespace VyrUtils::Common::Logging
