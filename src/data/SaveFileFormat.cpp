#include "src/data/SaveFileFormat.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "platform/json/LenientJson.h"
#include "platform/text/ParseInt.h"
#include "platform/text/Unicode.h"
#include "platform/text/Utf8.h"

namespace data {

using nlohmann::ordered_json;

namespace {

bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool isAscii(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// Bytes that are not UTF-8 become U+FFFD, as decoding the stored bytes to text always did.
std::string validUtf8(std::string_view text) {
  return isAscii(text) ? std::string(text) : platform::text::encodeUtf8(platform::text::decodeUtf8(text));
}

void appendEscaped(std::string& out, std::string_view raw) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  std::string checked;
  if (!isAscii(raw)) raw = checked = validUtf8(raw);
  for (char c : raw) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += "\\u00";
          out.push_back(HEX[(c >> 4) & 0xF]);
          out.push_back(HEX[c & 0xF]);
        } else {
          out.push_back(c);
        }
    }
  }
}

void appendQuoted(std::string& out, std::string_view raw) {
  out.push_back('"');
  appendEscaped(out, raw);
  out.push_back('"');
}

void write(std::string& out, const ordered_json& node) {
  if (node.is_object()) {
    out.push_back('{');
    bool first = true;
    for (const auto& [key, value] : node.items()) {
      if (!first) out += ", ";
      first = false;
      appendQuoted(out, key);
      out.push_back(':');
      write(out, value);
    }
    out.push_back('}');
  } else if (node.is_array()) {
    out.push_back('[');
    for (size_t i = 0; i < node.size(); ++i) {
      if (i) out += ", ";
      write(out, node[i]);
    }
    out.push_back(']');
  } else if (auto text = SaveFileFormat::leafText(node)) {
    appendQuoted(out, *text);
  } else {
    out += "null";
  }
}

// Builds the tree with every number and boolean as the text it was written as, so a value reads
// back exactly as stored.
class TextLeavesBuilder {
 public:
  using string_t = ordered_json::string_t;

  bool null() { return put(nullptr); }
  bool boolean(bool value) { return put(value ? "true" : "false"); }
  bool number_integer(ordered_json::number_integer_t value) { return put(std::to_string(value)); }
  bool number_unsigned(ordered_json::number_unsigned_t value) { return put(std::to_string(value)); }
  bool number_float(ordered_json::number_float_t, const string_t& raw) { return put(raw); }
  bool string(string_t& value) { return put(std::move(value)); }
  bool binary(ordered_json::binary_t&) { return false; }
  bool start_object(std::size_t) { return open(ordered_json::object()); }
  bool key(string_t& key) {
    key_ = std::move(key);
    return true;
  }
  bool end_object() { return close(); }
  bool start_array(std::size_t) { return open(ordered_json::array()); }
  bool end_array() { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

  ordered_json take() { return std::move(root_); }

 private:
  // Where the next value goes. A container stays put while it is open, because its parent gets
  // no new member until it closes, so the pointers on the stack stay valid.
  ordered_json* place(ordered_json value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    ordered_json& parent = *open_.back();
    if (parent.is_array()) {
      parent.push_back(std::move(value));
      return &parent.back();
    }
    ordered_json& slot = parent[key_];
    slot = std::move(value);
    return &slot;
  }
  bool put(ordered_json value) {
    place(std::move(value));
    return true;
  }
  bool open(ordered_json container) {
    if (open_.size() >= static_cast<size_t>(SaveFileFormat::MAX_DEPTH)) return false;
    open_.push_back(place(std::move(container)));
    return true;
  }
  bool close() {
    open_.pop_back();
    return true;
  }

  ordered_json root_;
  std::vector<ordered_json*> open_;
  string_t key_;
};

}  // namespace

std::string SaveFileFormat::serialize(const ordered_json& node) {
  std::string out;
  write(out, node);
  return out;
}

std::optional<ordered_json> SaveFileFormat::parse(std::string_view text) {
  std::string escaped = platform::json::escapeRawControls(validUtf8(text));
  TextLeavesBuilder builder;
  if (!ordered_json::sax_parse(escaped, &builder)) return std::nullopt;
  return builder.take();
}

std::optional<std::string> SaveFileFormat::leafText(const ordered_json& node) {
  switch (node.type()) {
    case ordered_json::value_t::string: return node.get_ref<const std::string&>();
    case ordered_json::value_t::boolean: return node.get<bool>() ? "true" : "false";
    case ordered_json::value_t::number_integer: return std::to_string(node.get<int64_t>());
    case ordered_json::value_t::number_unsigned: return std::to_string(node.get<uint64_t>());
    case ordered_json::value_t::number_float: return formatFloat(static_cast<float>(node.get<double>()));
    default: return std::nullopt;
  }
}

std::string SaveFileFormat::formatFloat(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
  std::string text(buffer, end);
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

int32_t SaveFileFormat::readInt(const std::optional<std::string>& text) {
  return text ? platform::text::parseInt32(*text).value_or(0) : 0;
}

float SaveFileFormat::readFloat(const std::optional<std::string>& text) {
  if (!text) return 0;
  std::string_view digits = trimBlanks(*text);
  bool negative = false;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
    // A second sign is not a number.
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) return 0;
  }
  float value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general);
  if (ec != std::errc() || end != digits.data() + digits.size()) return 0;
  return negative ? -value : value;
}

bool SaveFileFormat::readBool(const std::optional<std::string>& text) {
  if (!text) return false;
  std::string_view word = trimBlanks(*text);
  if (platform::text::equalsIgnoreCase(word, "true")) return true;
  if (platform::text::equalsIgnoreCase(word, "false")) return false;
  return !text->empty();
}

}  // namespace data
