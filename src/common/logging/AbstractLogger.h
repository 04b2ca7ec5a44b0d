#pragma once

#include <exception>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "src/common/logging/LogMessage.h"

namespace VyrUtils::Common::Logging {

using Tags = std::vector<std::string>;

// "[TAG1][TAG2] text", or the text alone without tags; the file form writes the tags in capitals.
std::string TaggedText(const Tags& tags, const LogMessage& message, bool upperCaseTags);

// A destination of log messages. The virtual forms take a tag list; the single-tag forms wrap
// their tag in a list.
class AbstractLogger {
 public:
  virtual ~AbstractLogger() = default;

  virtual void LogError(const Tags& tags, const LogMessage& message) = 0;
  virtual void LogError(const Tags& tags, const LogMessage& message, const platform::Object* context) = 0;
  virtual void LogException(const Tags& tags, const std::exception* exception) = 0;
  virtual void LogException(const Tags& tags, const std::exception* exception, const platform::Object* context) = 0;
  virtual void LogWarning(const Tags& tags, const LogMessage& message) = 0;
  virtual void LogWarning(const Tags& tags, const LogMessage& message, const platform::Object* context) = 0;
  virtual void Log(const Tags& tags, const LogMessage& message) = 0;
  virtual void Log(const Tags& tags, const LogMessage& message, const platform::Object* context) = 0;
  virtual bool CanHandle(const Tags& tags, bool isCapture) = 0;
  virtual void Dispose() {}

  void LogError(const std::string& tag, const LogMessage& message) { LogError(Tags{tag}, message); }
  void LogError(const std::string& tag, const LogMessage& message, const platform::Object* context) {
    LogError(Tags{tag}, message, context);
  }
  void LogException(const std::string& tag, const std::exception* exception) { LogException(Tags{tag}, exception); }
  void LogException(const std::string& tag, const std::exception* exception, const platform::Object* context) {
    LogException(Tags{tag}, exception, context);
  }
  void LogWarning(const std::string& tag, const LogMessage& message) { LogWarning(Tags{tag}, message); }
  void LogWarning(const std::string& tag, const LogMessage& message, const platform::Object* context) {
    LogWarning(Tags{tag}, message, context);
  }
  void Log(const std::string& tag, const LogMessage& message) { Log(Tags{tag}, message); }
  void Log(const std::string& tag, const LogMessage& message, const platform::Object* context) {
    Log(Tags{tag}, message, context);
  }

 protected:
  // Console form: "[A][B] text", or the text alone without tags.
  virtual std::string WriteTag(const Tags& tags, const LogMessage& message);
};

// Accepts only messages that carry one of its tags.
class FilteredLogger : public AbstractLogger {
 public:
  explicit FilteredLogger(std::optional<Tags> handledTags);
  bool CanHandle(const Tags& tags, bool isCapture) override;
  const std::optional<Tags>& HandledTags() const { return handledTags_; }
  void SetHandledTags(std::optional<Tags> tags) { handledTags_ = std::move(tags); }

 private:
  std::optional<Tags> handledTags_;
};

// Accepts every message.
class UnfilteredLogger : public AbstractLogger {
 public:
  bool CanHandle(const Tags&, bool) override { return true; }
};

}  // namespace VyrUtils::Common::Logging
