/*
 * Converts grid points to and from text and hashes them for unordered containers. The raw form
 * "2,3" survives a round trip through ToString(true) and parseRaw, while the bracketed one is
 * refused by parseRaw.
 */
#include "src/gamekit/GridPoint.h"

#include <charconv>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace VyrUtils::GameUtil {

namespace {

int parsePart(std::string_view part, const std::string& raw) {
  int value = 0;
  const char* end = part.data() + part.size();
  auto [at, ec] = std::from_chars(part.data(), end, value);
  // from_chars stops at the first character that is no digit, so the end check refuses "2x", and a
  // leading space or plus sign fails too.
  if (part.empty() || ec != std::errc{} || at != end) throw std::invalid_argument("Not a grid point: \"" + raw + "\"");
  return value;
}

}  // namespace

std::string GridPoint::ToString(bool raw) const {
  const std::string both = std::to_string(x) + "," + std::to_string(y);
  return raw ? both : "(" + both + ")";
}

GridPoint GridPoint::parseRaw(const std::string& raw) {
  const size_t comma = raw.find(',');
  if (comma == std::string::npos) throw std::invalid_argument("Not a grid point: \"" + raw + "\"");
  std::string_view rest = std::string_view(raw).substr(comma + 1);
  // Only the first two parts count, as the raw form has no more.
  rest = rest.substr(0, rest.find(','));
  // "2,3,9" gives (2,3).
  return {parsePart(std::string_view(raw).substr(0, comma), raw), parsePart(rest, raw)};
}

size_t GridPoint::GetHashCode() const {
  // The unsigned cast keeps a negative y from spreading its sign bits over x in the upper half.
  return std::hash<long long>{}((static_cast<long long>(x) << 32) ^ static_cast<unsigned int>(y));
}

}  // namespace VyrUtils::GameUtil
