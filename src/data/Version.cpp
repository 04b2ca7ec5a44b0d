/*
 * Reads and writes dotted version numbers; parse gives none for any text it cannot take whole.
 */
#include "src/data/Version.h"

#include <charconv>
#include <vector>

namespace data {

std::optional<Version> Version::parse(std::string_view text) {
  std::vector<int> parts;
  size_t start = 0;
  while (true) {
    size_t dot = text.find('.', start);
    std::string_view piece = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    int value = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // Refuses an empty piece ("1..2" or a trailing dot), trailing characters as in "3b", a number
    // too large for int, and a negative one, whose sign from_chars accepts.
    if (piece.empty() || error != std::errc() || end != piece.data() + piece.size() || value < 0) return std::nullopt;
    parts.push_back(value);
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
  Version v;
  v.major = parts[0];
  v.minor = parts[1];
  if (parts.size() > 2) v.build = parts[2];
  if (parts.size() > 3) v.revision = parts[3];
  return v;
}

std::string Version::ToString() const {
  std::string out = std::to_string(major) + "." + std::to_string(minor);
  // Build and revision default to -1, so "1.2" comes back as "1.2" and not "1.2.0".
  if (build >= 0) out += "." + std::to_string(build);
  if (revision >= 0) out += "." + std::to_string(revision);
  return out;
}

}  // namespace data
