/*
 * Normalises, changes case, compares and trims UTF-8 text with the help of utf8proc. Text is
 * decoded to code points before it is worked on, so malformed bytes become replacement characters
 * and not errors. Normalisation goes through mapped and case conversion through perCodePoint,
 * while the single code point overloads serve both the string versions and the comparison.
 */
#include "platform/text/Unicode.h"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>

#include "platform/text/Utf8.h"

namespace platform::text {

namespace {

std::string mapped(std::string_view text, int options) {
  // utf8proc refuses malformed input, so it only ever sees re-encoded text.
  std::string clean = encodeUtf8(decodeUtf8(text));
  utf8proc_uint8_t* out = nullptr;
  auto n = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(clean.data()),
                        static_cast<utf8proc_ssize_t>(clean.size()), &out, static_cast<utf8proc_option_t>(options));
  // utf8proc allocates the result with malloc, so it has to be released with free. Taking
  // ownership before the error check covers both exits, as a null pointer is simply not freed.
  std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(out, &std::free);
  // A negative count is an error code; the caller then gets the re-encoded text without
  // normalisation.
  if (n < 0) return clean;
  return std::string(reinterpret_cast<const char*>(out), static_cast<size_t>(n));
}

template <class Fn>
std::string perCodePoint(std::string_view text, Fn fn) {
  std::string out;
  // Just a starting size, since a mapped code point can need more bytes than the one it replaces.
  out.reserve(text.size());
  for (char32_t cp : decodeUtf8(text)) appendUtf8(out, fn(cp));
  return out;
}

}  // namespace

std::string nfd(std::string_view text) { return mapped(text, UTF8PROC_STABLE | UTF8PROC_DECOMPOSE); }
std::string nfc(std::string_view text) { return mapped(text, UTF8PROC_STABLE | UTF8PROC_COMPOSE); }

// A precomposed U+00E9 is a letter and stays whole; after nfd() it is "e" plus U+0301, and only
// the mark is dropped.
std::string removeNonSpacingMarks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : decodeUtf8(text))
    if (utf8proc_category(static_cast<utf8proc_int32_t>(cp)) != UTF8PROC_CATEGORY_MN) appendUtf8(out, cp);
  return out;
}

char32_t toLower(char32_t cp) { return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(cp))); }
char32_t toUpper(char32_t cp) { return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(cp))); }
std::string toLower(std::string_view text) {
  return perCodePoint(text, [](char32_t c) { return toLower(c); });
}
std::string toUpper(std::string_view text) {
  return perCodePoint(text, [](char32_t c) { return toUpper(c); });
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  if (a == b) return true;
  auto ca = decodeUtf8(a), cb = decodeUtf8(b);
  // One-to-one mapping cannot change the number of code points, so unequal counts never match: "ß"
  // differs from "SS".
  if (ca.size() != cb.size()) return false;
  for (size_t i = 0; i < ca.size(); ++i)
    if (toUpper(ca[i]) != toUpper(cb[i])) return false;
  return true;
}

bool isWhiteSpace(char32_t cp) {
  // These are control characters by category, so the switch below would miss them.
  if ((cp >= 0x09 && cp <= 0x0D) || cp == 0x85) return true;
  switch (utf8proc_category(static_cast<utf8proc_int32_t>(cp))) {
    case UTF8PROC_CATEGORY_ZS:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP: return true;
    default: return false;
  }
}

std::string trim(std::string_view text) {
  auto cps = decodeUtf8(text);
  size_t begin = 0, end = cps.size();
  while (begin < end && isWhiteSpace(cps[begin])) ++begin;
  while (end > begin && isWhiteSpace(cps[end - 1])) --end;
  // For text that is all white space begin has reached end, and the result is empty.
  return encodeUtf8(std::u32string_view(cps).substr(begin, end - begin));
}

}  // namespace platform::text
