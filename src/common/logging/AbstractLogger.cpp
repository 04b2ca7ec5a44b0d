#include "src/common/logging/AbstractLogger.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Console.h"

namespace VyrUtils::Common::Logging {

std::string TaggedText(const Tags& tags, const LogMessage& message, bool upperCaseTags) {
  if (tags.empty()) return message.text();
  const std::string_view text = message.textView();
  std::string out;
  out.reserve(text.size() + 1 + 16 * tags.size());
  for (const auto& tag : tags) {
    out += '[';
    if (upperCaseTags)
      for (unsigned char c : tag) out += static_cast<char>(std::toupper(c));
    else
      out += tag;
    out += ']';
  }
  out += ' ';
  out += text;
  return out;
}

std::string AbstractLogger::WriteTag(const Tags& tags, const LogMessage& message) {
  return TaggedText(tags, message, false);
}

FilteredLogger::FilteredLogger(std::optional<Tags> handledTags) : handledTags_(std::move(handledTags)) {
  if (!handledTags_ || handledTags_->empty())
    platform::Console::error("You created a FilteredLogger that can handle no tags!");
}

bool FilteredLogger::CanHandle(const Tags& tags, bool) {
  if (!handledTags_ || handledTags_->empty() || tags.empty()) return false;
  return std::any_of(tags.begin(), tags.end(), [&](const std::string& t) {
    return std::find(handledTags_->begin(), handledTags_->end(), t) != handledTags_->end();
  });
}

}  // namespace VyrUtils::Common::Logging
