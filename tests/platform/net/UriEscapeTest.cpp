/*
 * Checks escapeDataString with a table: ASCII letters, digits and "-._~" stay, as do characters
 * listed in keep; the other bytes become upper-case %XX.
 */
#include <gtest/gtest.h>

#include "platform/net/UriEscape.h"

using platform::net::escapeDataString;

TEST(UriEscape, OnlyUnreservedCharactersStay) {
  struct Case {
    std::string text, keep, expected;
  };
  // "\xC8\x9B" is one character in UTF-8 but gives two escapes, one per byte.
  const std::vector<Case> cases = {
      {"AZaz09-._~", "", "AZaz09-._~"}, {"q+/Zw==", "", "q%2B%2FZw%3D%3D"}, {"a b;c%", "", "a%20b%3Bc%25"},
      {"/a b/c", "/", "/a%20b/c"},      {"\xC8\x9B\x7F", "", "%C8%9B%7F"},  {"", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(escapeDataString(c.text, c.keep), c.expected) << c.text;
}
