/*
 * Turns members of a JSON object into C++ values. The getters go through member, which folds a
 * null member into a missing one, then convert the value or call refuse, which throws with the
 * member's name. Both integer getters share integerFrom and so its range rules. A record holds
 * only a pointer, so the JSON it was made from has to outlive it.
 */
#include "platform/json/JsonRecord.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/json/JsonMember.h"
#include "platform/text/Unicode.h"

namespace platform::json {

namespace {

// Static, so the record getRecord makes for a missing member points at something that lasts. The
// value is null, not an object, so lookups in it find nothing and nested reads give their
// defaults.
const nlohmann::ordered_json& emptyValue() {
  static const nlohmann::ordered_json empty;
  return empty;
}

[[noreturn]] void refuse(std::string_view key, std::string_view wanted) {
  throw JsonMappingError("Member \"" + std::string(key) + "\" is not " + std::string(wanted));
}

template <class T>
T integerFrom(const nlohmann::ordered_json& v, std::string_view key) {
  if (v.is_number_integer()) {
    // Compared as uint64_t, since a value above int64_t's range would not survive get<int64_t>.
    // For int32_t, 3000000000 exceeds 2147483647 and is refused.
    if (v.is_number_unsigned()) {
      auto u = v.get<uint64_t>();
      if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) refuse(key, "in range");
      return static_cast<T>(u);
    }
    auto i = v.get<int64_t>();
    if (i < std::numeric_limits<T>::min() || i > std::numeric_limits<T>::max()) refuse(key, "in range");
    return static_cast<T>(i);
  }
  if (v.is_number_float()) {
    double d = v.get<double>();
    // The negated minimum is a power of two and exact as a double, while int64_t's maximum would
    // round up. For int32_t, 5.0 gives 5, but 5.5 and 2147483648.0 are refused. NaN differs from
    // itself, so the first test catches it.
    if (d != std::trunc(d) || d < static_cast<double>(std::numeric_limits<T>::min()) ||
        d >= -static_cast<double>(std::numeric_limits<T>::min()))
      refuse(key, "an integer in range");
    return static_cast<T>(d);
  }
  if (v.is_string()) {
    std::string s = text::trim(v.get_ref<const std::string&>());
    std::string_view digits = s;
    // from_chars takes a minus sign but no plus sign.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    T out{};
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
    // Parsing must reach the end of the text, or "12abc" would read as 12.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) refuse(key, "an integer");
    return out;
  }
  refuse(key, "an integer");
}

}  // namespace

const nlohmann::ordered_json* JsonRecord::member(std::string_view key) const {
  const auto* m = findMember(*value_, key);
  return m && !m->is_null() ? m : nullptr;
}

// Unlike member, this counts a null member as present.
bool JsonRecord::has(std::string_view key) const { return findMember(*value_, key) != nullptr; }

std::string JsonRecord::getString(std::string_view key) const {
  const auto* m = member(key);
  if (!m) return {};
  if (m->is_string()) return m->get<std::string>();
  // dump writes the JSON form, so 5 reads as "5" and true as "true".
  if (m->is_number() || m->is_boolean()) return m->dump();
  refuse(key, "a string");
}

int32_t JsonRecord::getInt(std::string_view key) const {
  const auto* m = member(key);
  return m ? integerFrom<int32_t>(*m, key) : 0;
}

int64_t JsonRecord::getInt64(std::string_view key) const {
  const auto* m = member(key);
  return m ? integerFrom<int64_t>(*m, key) : 0;
}

double JsonRecord::getNumber(std::string_view key) const {
  const auto* m = member(key);
  if (!m) return 0;
  if (m->is_number()) return m->get<double>();
  if (m->is_string()) {
    std::string s = text::trim(m->get_ref<const std::string&>());
    double out = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) refuse(key, "a number");
    return out;
  }
  refuse(key, "a number");
}

bool JsonRecord::getBool(std::string_view key) const {
  const auto* m = member(key);
  if (!m) return false;
  if (m->is_boolean()) return m->get<bool>();
  if (m->is_string()) {
    // " True " reads as true, while the number 1 is refused.
    std::string s = text::toLower(text::trim(m->get_ref<const std::string&>()));
    if (s == "true") return true;
    if (s == "false") return false;
  }
  refuse(key, "a boolean");
}

JsonRecord JsonRecord::getRecord(std::string_view key) const {
  const auto* m = member(key);
  if (!m) return JsonRecord(emptyValue());
  if (!m->is_object()) refuse(key, "an object");
  return JsonRecord(*m);
}

}  // namespace platform::json
