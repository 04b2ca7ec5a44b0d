#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace VyrUtils::Common::Logging {

// Any value with a text form; a missing one prints as "null".
class LogMessage {
 public:
  LogMessage(std::nullptr_t) {}
  LogMessage(const char* text) {
    if (text) text_ = text;
  }
  LogMessage(std::string text) : text_(std::move(text)) {}
  LogMessage(std::string_view text) : text_(std::string(text)) {}
  LogMessage(bool value) : text_(value ? "True" : "False") {}
  template <class T>
  requires(!std::is_convertible_v<T, std::string_view> && !std::is_same_v<std::decay_t<T>, bool> &&
           !std::is_pointer_v<std::decay_t<T>> && requires(std::ostream & os, const T& v) { os << v; })
      LogMessage(const T& value) {
    std::ostringstream os;
    os << value;
    text_ = os.str();
  }
  template <class T>
  LogMessage(const std::optional<T>& value) {
    if (value) *this = LogMessage(*value);
  }

  bool isMissing() const { return !text_.has_value(); }
  std::string text() const { return text_.value_or("null"); }
  // The same text without a copy, valid while the message lives.
  std::string_view textView() const { return text_ ? std::string_view(*text_) : std::string_view("null"); }

 private:
  std::optional<std::string> text_;
};

}  // namespace VyrUtils::Common::Logging
