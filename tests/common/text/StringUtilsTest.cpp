/*
 * Runs the static text helpers over tables of input and expected output. The tests need no engine
 * or fixture and share nothing but the error text for resolutions. Non-ASCII literals are UTF-8,
 * and several cases depend on characters and bytes being counted differently.
 */
#include <gmock/gmock.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "src/common/text/StringUtils.h"

using common::StringUtils;
using platform::app::Resolution;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {
// Compared as a whole, so it has to equal the thrown text letter by letter, spelling included.
const std::string FORMAT_ERROR = "Input string was in wrong format, accaptable format is for ex. 1024x768";
}

TEST(StringUtils, StringToResolutionAcceptsAndRejects) {
  struct Accepted {
    std::string text;
    int width, height;
  };
  // Whitespace around either number is ignored, a sign is allowed, and both ends of the int range
  // are valid.
  const std::vector<Accepted> accepted = {
      {"1024x768", 1024, 768},    {" 800x 600", 800, 600}, {"\t800 x600\n", 800, 600},
      {"+1280x-720", 1280, -720}, {"0x0", 0, 0},           {"2147483647x-2147483648", INT_MAX, INT_MIN},
  };
  for (const auto& a : accepted) {
    Resolution r = StringUtils::stringToResolution(a.text);
    EXPECT_EQ(r.width, a.width) << a.text;
    EXPECT_EQ(r.height, a.height) << a.text;
    // The text carries no refresh rate, so the field keeps the default of a fresh Resolution.
    EXPECT_EQ(r.refreshRate, Resolution{}.refreshRate) << a.text;
  }

  // The separator is a lower-case x and may occur once. A value of -1 is refused on either side
  // although -720 is accepted above, and 2147483648 is one past INT_MAX.
  const std::vector<std::string> rejected = {
      "1024X768", "1024x768x1", "abcx768", "-1x768",    "1024x-1",  "1024768",        "",
      "x",        "1024x",      "x768",    "10 24x768", "1024x7.5", "2147483648x768", "1024x768 px",
  };
  for (const auto& text : rejected) {
    try {
      StringUtils::stringToResolution(text);
      ADD_FAILURE() << "accepted: " << text;
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(e.what(), FORMAT_ERROR) << text;
    }
  }
}

// The refresh rate of 60 does not appear in the text, so only width and height can survive the
// round trip. A side of -1 could not be used here, since parsing refuses it.
TEST(StringUtils, ResolutionTextRoundTrip) {
  EXPECT_EQ(StringUtils::resolutionToString({1024, 768, 60}), "1024x768");
  for (Resolution r :
       {Resolution{1024, 768, 60}, Resolution{1, 0, 0}, Resolution{-5, 3, 0}, Resolution{INT_MAX, INT_MIN, 0}}) {
    Resolution back = StringUtils::stringToResolution(StringUtils::resolutionToString(r));
    EXPECT_EQ(back.width, r.width);
    EXPECT_EQ(back.height, r.height);
  }
}

TEST(StringUtils, IsInt) {
  for (char c = '0'; c <= '9'; ++c) EXPECT_TRUE(StringUtils::isInt(c)) << c;
  // '/' and ':' are the ASCII neighbours of '0' and '9' and catch a range check that is off by
  // one. The code is printed as a number because '\0' has no visible form.
  for (char c : {'a', ' ', '-', '+', '/', ':', '\0'}) EXPECT_FALSE(StringUtils::isInt(c)) << int(c);

  // The string form allows a sign and outer whitespace, and it holds the value to the int range:
  // both limits pass here, and one step beyond each fails below.
  for (const char* text : {"0", "-12", "+7", " 42 ", "2147483647", "-2147483648"})
    EXPECT_TRUE(StringUtils::isInt(std::string(text))) << text;
  for (const char* text : {"", " ", "-", "1.5", "12a", "2147483648", "-2147483649", "1 2", "0x10"})
    EXPECT_FALSE(StringUtils::isInt(std::string(text))) << text;
}

TEST(StringUtils, Base64OfUtf8Text) {
  EXPECT_EQ(StringUtils::Base64Encode(""), "");
  // One byte needs two padding signs, two bytes need one, and three need none. "ț" is a single
  // character but two bytes, so it ends in one sign.
  EXPECT_EQ(StringUtils::Base64Encode("f"), "Zg==");
  EXPECT_EQ(StringUtils::Base64Encode("fo"), "Zm8=");
  EXPECT_EQ(StringUtils::Base64Encode("foo"), "Zm9v");
  EXPECT_EQ(StringUtils::Base64Encode("ț"), "yJs=");
  // The length of 5 is given because a plain literal would end at the '\0' in the middle.
  for (const std::string& text :
       {std::string(), std::string("Lecția 1"), std::string("ăâîșț ĂÂÎȘȚ"), std::string("a\nb\0c", 5)})
    EXPECT_EQ(StringUtils::Base64Decode(StringUtils::Base64Encode(text)), text);

  // Bytes that are no UTF-8 come back as replacement characters, as text.
  EXPECT_EQ(StringUtils::Base64Decode("/w=="), "\xEF\xBF\xBD");
  // In turn: padding of the wrong length, a character outside the alphabet, a space between two
  // valid groups, and padding at the front.
  for (const char* bad : {"Zg=", "Z!==", "Zm9v Zg==", "=Zg="})
    EXPECT_THROW(StringUtils::Base64Decode(bad), std::invalid_argument) << bad;
}

TEST(StringUtils, WordWrap) {
  using Lines = std::vector<std::string>;
  struct Case {
    std::string input;
    int nrChar;
    std::string lineFeed;
    Lines lines;
  };
  // A line may be exactly nrChar long: "ab  cd" has 6 characters and stays whole at 6. At 5 the
  // "cd" moves on, and the break uses up one of the two spaces, which leaves "ab " with the other.
  const std::vector<Case> cases = {
      {"ab cd ef", 6, "\n", {"ab cd", "ef"}},
      {"ab cd ef", 100, "\n", {"ab cd ef"}},
      {"ab cd ef", 3, "\n", {"ab", "cd", "ef"}},
      // a line feed always ends the line, however much room is left
      {"ab\ncd ef", 100, "\n", {"ab", "cd ef"}},
      {"ab\n\ncd", 100, "\n", {"ab", "", "cd"}},
      // an over-long first word leaves an empty first line
      {"abcdefgh ij", 5, "\n", {"", "abcdefgh", "ij"}},
      {"ab abcdefgh", 5, "\n", {"ab", "abcdefgh"}},
      // a double space is an empty piece, which still adds its space
      {"ab  cd", 6, "\n", {"ab  cd"}},
      {"ab  cd", 5, "\n", {"ab ", "cd"}},
      // a line feed of its own kind stays at the start of the next line
      {"ab<br>cd", 100, "<br>", {"ab", "<br> cd"}},
      // characters count, not bytes
      {"ăă ăă", 6, "\n", {"ăă ăă"}},
      {"", 5, "\n", {""}},
  };
  for (const auto& c : cases)
    EXPECT_THAT(StringUtils::WordWrap(c.input, c.nrChar, c.lineFeed), ElementsAreArray(c.lines))
        << "'" << c.input << "' " << c.nrChar;
  // An empty line feed is refused, not taken to mean "no line feeds".
  EXPECT_THROW(StringUtils::WordWrap("ab", 5, ""), std::invalid_argument);
}

TEST(StringUtils, RemoveAccentsAndNormalizeFileName) {
  // The Romanian letters are covered with a comma below and with a cedilla, which are different
  // code points; both lose their mark.
  EXPECT_EQ(StringUtils::RemoveAccents("ăâîșțĂÂÎȘȚ şţ"), "aaistAAIST st");
  EXPECT_EQ(StringUtils::RemoveAccents("café naïve"), "cafe naive");
  EXPECT_EQ(StringUtils::RemoveAccents("plain"), "plain");

  struct Case {
    std::string in, out;
  };
  // Outer whitespace is trimmed, accents go, and runs of whitespace, brackets and underscores
  // become one underscore. In "  Lecția (1)  " the space and the bracket merge into one, giving
  // "Lectia_1_". An underscore that came from a bracket stays at the edge, as in "_x_", and a
  // no-break space is trimmed like an ordinary one.
  const std::vector<Case> cases = {
      {"  Lecția (1)  ", "Lectia_1_"},
      {"a\tb\r\nc", "a_b_c"},
      {"((x))", "_x_"},
      {"a____b", "a_b"},
      {"\xC2\xA0știință\xC2\xA0", "stiinta"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(StringUtils::NormalizeFileName(c.in), c.out) << c.in;
}

TEST(StringUtils, DetectNewLine) {
  struct Case {
    std::string text, expected;
  };
  // A "\r\n" wins even when a lone "\n" comes before it. A lone "\r" is reported when there is no
  // "\n", and text without line ends gives "\n".
  const std::vector<Case> cases = {
      {"a\nb\r\nc", "\r\n"}, {"a\r\n", "\r\n"}, {"a\nb\rc", "\n"}, {"a\rb", "\r"}, {"abc", "\n"}, {"", "\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(StringUtils::DetectNewLine(c.text), c.expected);
}
