#pragma once

#include <string>
#include <string_view>

namespace platform::text {

// Canonical decomposition and composition (forms D and C).
std::string nfd(std::string_view text);
std::string nfc(std::string_view text);
// Drops every code point of category Mn; decompose first to strip accents from letters.
std::string removeNonSpacingMarks(std::string_view text);

// Simple, one-to-one case mapping per code point (ș and ş keep their own capitals).
char32_t toLower(char32_t codePoint);
char32_t toUpper(char32_t codePoint);
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
bool equalsIgnoreCase(std::string_view a, std::string_view b);

// Unicode white space: separators (Zs, Zl, Zp), the controls U+0009..U+000D and U+0085.
bool isWhiteSpace(char32_t codePoint);
std::string trim(std::string_view text);

}  // namespace platform::text
