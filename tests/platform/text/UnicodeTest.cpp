/*
 * Checks text helpers on UTF-8 strings and single code points: normal forms, mark removal, case
 * mapping, trimming, decoding of malformed bytes and integer parsing. Romanian letters serve as
 * the main data because comma-below and cedilla letters look alike but must stay distinct. Letters
 * are written as escapes, so the exact code points do not depend on an editor or on the source
 * encoding.
 */
#include <gtest/gtest.h>

#include "platform/text/ParseInt.h"
#include "platform/text/Unicode.h"
#include "platform/text/Utf8.h"

using namespace platform::text;

TEST(Unicode, DecompositionSplitsRomanianLettersAndCompositionJoinsThemAgain) {
  // ă, ș (comma below) and ş (cedilla) decompose into base letter plus their own mark.
  EXPECT_EQ(nfd("\u0103"), "a\u0306");
  EXPECT_EQ(nfd("\u0219"), "s\u0326");
  EXPECT_EQ(nfd("\u015F"), "s\u0327");
  const std::string word = "\u021Bar\u0103 \u00EEn\u0219el\u0103toare \u00C2";
  // Makes sure the word really changes when decomposed; otherwise the round trip below would pass
  // even if both functions did nothing.
  EXPECT_NE(nfd(word), word);
  EXPECT_EQ(nfc(nfd(word)), word);
  EXPECT_EQ(nfc("a\u0306"), "\u0103");
}

TEST(Unicode, RemovingMarksAfterDecompositionLeavesBareLetters) {
  // The last two letters carry a cedilla, the earlier s and t a comma below; once the marks are
  // gone both kinds give the same bare s and t.
  const std::string marked = "\u0103\u00E2\u00EE\u0219\u021B\u0102\u00C2\u00CE\u0218\u021A\u015F\u0163";
  EXPECT_EQ(nfc(removeNonSpacingMarks(nfd(marked))), "aaistAAISTst");
  // Without decomposition a precomposed letter has no separate mark to drop.
  EXPECT_EQ(removeNonSpacingMarks("\u0103"), "\u0103");
  EXPECT_EQ(removeNonSpacingMarks("Lec\u021Bia (1)"), "Lec\u021Bia (1)");
}

TEST(Unicode, CaseMapsEachRomanianLetterToItsOwnPartner) {
  struct Pair {
    char32_t lower, upper;
  };
  const Pair pairs[] = {
      {U'a', U'A'},           {U'\u0103', U'\u0102'}, {U'\u00E2', U'\u00C2'}, {U'\u00EE', U'\u00CE'},
      {U'\u0219', U'\u0218'}, {U'\u021B', U'\u021A'}, {U'\u015F', U'\u015E'}, {U'\u0163', U'\u0162'},
  };
  for (auto [lower, upper] : pairs) {
    // The cast makes a failure print the code point as a number.
    SCOPED_TRACE(static_cast<uint32_t>(lower));
    EXPECT_EQ(toUpper(lower), upper);
    EXPECT_EQ(toLower(upper), lower);
    // A letter already in the wanted case must map to itself, or mapping a mixed string would swap
    // cases.
    EXPECT_EQ(toUpper(upper), upper);
    EXPECT_EQ(toLower(lower), lower);
  }
  EXPECT_EQ(toUpper(U'7'), U'7');
  EXPECT_EQ(toUpper("\u0219coal\u0103 1"), "\u0218COAL\u0102 1");
  EXPECT_EQ(toLower("\u021AAR\u0102"), "\u021Bar\u0103");
}

TEST(Unicode, IgnoringCaseStillTellsCommaBelowFromCedilla) {
  EXPECT_TRUE(equalsIgnoreCase("\u0218tefan", "\u0219TEFAN"));
  EXPECT_TRUE(equalsIgnoreCase("Version", "VERSION"));
  // Ignoring case must not turn into ignoring marks: these are two different lower-case letters.
  EXPECT_FALSE(equalsIgnoreCase("\u0219", "\u015F"));
  EXPECT_FALSE(equalsIgnoreCase("Size", "Sizes"));
}

TEST(Unicode, TrimRemovesUnicodeWhiteSpaceAtBothEndsOnly) {
  EXPECT_EQ(trim("\u00A0\u2003 two words \u3000\r\n\t"), "two words");
  EXPECT_EQ(trim("\u2028x\u2029"), "x");
  // U+0085, the next-line control, counts as white space too, so nothing is left.
  EXPECT_EQ(trim(" \u0085 "), "");
  EXPECT_EQ(trim(""), "");
  // Zero-width space is a format character, not white space.
  EXPECT_EQ(trim("\u200Bx"), "\u200Bx");
  EXPECT_TRUE(isWhiteSpace(U'\u00A0'));
  EXPECT_FALSE(isWhiteSpace(U'x'));
}

TEST(Unicode, MalformedBytesReadAsReplacementCharacters) {
  // The literal is split because a hex escape takes every hex digit that follows, and b is one.
  EXPECT_EQ(decodeUtf8("a\xFF"
                       "b"),
            std::u32string(U"a\uFFFDb"));
  // C3 opens a two-byte sequence that the string never finishes; the letter before it is still
  // mapped.
  EXPECT_EQ(toUpper("a\xC3"), "A\uFFFD");
  // A cut-off three-byte sequence gives one replacement character for each of its two bytes, not
  // one for the whole.
  EXPECT_EQ(nfc("\xE2\x82"), "\uFFFD\uFFFD");
}

TEST(ParseInt, AcceptsBlanksAndOneSignAndRefusesAnythingElse) {
  struct Case {
    const char* text;
    std::optional<int32_t> value;
  };
  // The pairs around 2147483647 and -2147483648 pin both limits: the limit itself parses, one step
  // beyond gives no value rather than a wrapped number.
  const Case cases[] = {
      {"42", 42},
      {" -7 ", -7},
      {"\t+13\r\n", 13},
      {"007", 7},
      {"-0", 0},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"+", std::nullopt},
      {"--1", std::nullopt},
      {"1 2", std::nullopt},
      {"12a", std::nullopt},
      {"0x10", std::nullopt},
      {"1.0", std::nullopt},
      {"\u0663", std::nullopt},   // ARABIC-INDIC DIGIT THREE
      {"\u00A05", std::nullopt},  // no-break space is not a blank here
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseInt32(c.text), c.value);
  }
}
