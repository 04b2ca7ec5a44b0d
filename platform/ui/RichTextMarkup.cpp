/*
 * Parses rich text in one pass into spans of uniform style. Characters gather in a pending buffer;
 * a recognised tag first flushes that buffer as a span in the style so far, then changes the
 * style. A tag that isn't recognised, or whose value doesn't parse, stays in the text as written.
 * Bold and italic are counters, colour and size are stacks, and the link is a single index.
 */
#include "platform/ui/RichTextMarkup.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace platform {

namespace {
std::string lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char is required, as std::tolower is undefined for negative char values.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Strips one pair of matching quotes; a lone or mismatched quote is left in place.
std::string_view unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

std::optional<Color> parseColor(std::string_view v) {
  v = unquote(v);
  if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return std::nullopt;
  float channels[4] = {1, 1, 1, 1};
  // Seven characters give three channels and nine give four, so alpha stays 1 when it isn't
  // written. For example, #ff8000 becomes 1, 128 / 255 (about 0.502), 0 and 1.
  for (size_t i = 0; i * 2 + 1 < v.size(); ++i) {
    unsigned value = 0;
    auto part = v.substr(1 + i * 2, 2);
    auto [end, error] = std::from_chars(part.data(), part.data() + 2, value, 16);
    // from_chars stops at the first character that isn't hexadecimal, so the end check rejects a
    // pair such as "1g".
    if (error != std::errc() || end != part.data() + 2) return std::nullopt;
    channels[i] = static_cast<float>(value) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<float> parseSize(std::string_view v) {
  v = unquote(v);
  // Both "24" and "24px" give 24, but a bare "px" keeps its letters and fails to parse.
  if (v.size() > 2 && v.substr(v.size() - 2) == "px") v.remove_suffix(2);
  float value = 0;
  auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), value);
  if (error != std::errc() || end != v.data() + v.size() || !(value > 0)) return std::nullopt;
  return value;
}

class Parser {
 public:
  RichTextMarkup run(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
      if (text[i] == '<') {
        size_t close = text.find('>', i + 1);
        size_t nextOpen = text.find('<', i + 1);
        // A tag must close before the next opening bracket. In "a < b <b>c</b>" the first bracket
        // meets another one before any closing bracket, so it is kept as text and the bold tag
        // still works.
        if (close != std::string_view::npos && (nextOpen == std::string_view::npos || close < nextOpen) &&
            apply(text.substr(i + 1, close - i - 1))) {
          i = close + 1;
          continue;
        }
      }
      pending_ += text[i++];
    }
    // Emits the text after the last tag, which no later tag would flush. Tags left open at the end
    // need no closing.
    flush();
    return std::move(out_);
  }

 private:
  // Takes a tag's inside; false when it is not a tag this markup knows.
  bool apply(std::string_view tag) {
    size_t eq = tag.find('=');
    std::string name = lower(tag.substr(0, eq));
    std::string_view value = eq == std::string_view::npos ? std::string_view{} : tag.substr(eq + 1);
    // Tags without a value are matched only here, so a bare "color" or a "/b" with a value is not
    // recognised.
    if (eq == std::string_view::npos) {
      if (name == "b" || name == "i") return change([&] { (name == "b" ? bold_ : italic_)++; });
      // A surplus closing tag is consumed without taking the count below zero, so a later opening
      // tag still takes effect.
      if (name == "/b") return change([&] { bold_ = bold_ > 0 ? bold_ - 1 : 0; });
      if (name == "/i") return change([&] { italic_ = italic_ > 0 ? italic_ - 1 : 0; });
      if (name == "/color")
        return change([&] {
          if (!colors_.empty()) colors_.pop_back();
        });
      if (name == "/size")
        return change([&] {
          if (!sizes_.empty()) sizes_.pop_back();
        });
      // Links don't nest: a second opening tag replaces the first, and one closing tag ends
      // linking altogether.
      if (name == "/link") return change([&] { link_ = -1; });
      return false;
    }
    if (name == "color") {
      auto c = parseColor(value);
      return c && change([&] { colors_.push_back(*c); });
    }
    if (name == "size") {
      auto s = parseSize(value);
      return s && change([&] { sizes_.push_back(*s); });
    }
    if (name == "link") {
      return change([&] {
        // The index is taken before the id is appended, so it is the position that id is about to
        // get.
        link_ = static_cast<int>(out_.links.size());
        out_.links.emplace_back(unquote(value));
      });
    }
    return false;
  }

  template <class Fn>
  bool change(Fn fn) {
    // The text gathered so far belongs to the old style, so it has to leave before fn alters
    // anything.
    flush();
    fn();
    return true;
  }

  void flush() {
    // Adjacent tags such as <b><i> therefore produce no empty spans.
    if (pending_.empty()) return;
    TextSpan s;
    s.text = std::move(pending_);
    s.bold = bold_ > 0;
    s.italic = italic_ > 0;
    // The innermost open colour and size win; with none open, the span keeps its own defaults.
    if (!colors_.empty()) s.color = colors_.back();
    if (!sizes_.empty()) s.size = sizes_.back();
    s.link = link_;
    out_.spans.push_back(std::move(s));
    // A moved-from string has unspecified contents, so it is cleared before reuse.
    pending_.clear();
  }

  RichTextMarkup out_;
  std::string pending_;
  int bold_ = 0, italic_ = 0;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
  int link_ = -1;
};
}  // namespace

RichTextMarkup RichTextMarkup::parse(std::string_view text) { return Parser().run(text); }

std::string RichTextMarkup::plainText() const {
  std::string out;
  for (auto& s : spans) out += s.text;
  return out;
}

}  // namespace platform
