/*
 * Fixes the text form of save documents from both sides: what serialize writes for trees built
 * through JSONNode, and what parse accepts, older and looser files included. Numbers and booleans
 * are written as quoted texts, so the typed readers have to turn them back and need an answer for
 * text that does not fit. Most cases sit in tables, and a failure names its row or value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "src/data/JSONNode.h"
#include "src/data/SaveFileFormat.h"

using data::JSONNode;
using data::SaveFileFormat;
using nlohmann::ordered_json;

namespace {

// fill is a plain function pointer, so the lambdas in the table cannot capture anything.
struct WriteCase {
  const char* name;
  void (*fill)(ordered_json& document);
  const char* text;
};

const WriteCase WRITE_CASES[] = {
    {"empty", [](ordered_json&) {}, "{}"},
    {"settings",
     [](ordered_json& d) {
       JSONNode(d, "RESOLUTION").setValue("1920x1080");
       JSONNode(d, "BACKGROUND_VOLUME").setFloat(0.126f);
     },
     R"({"RESOLUTION":"1920x1080", "BACKGROUND_VOLUME":"0.126"})"},
    {"a replaced key keeps its place",
     [](ordered_json& d) {
       JSONNode(d, "A").setInt(1);
       JSONNode(d, "B").setInt(2);
       JSONNode(d, "A").setInt(3);
     },
     R"({"A":"3", "B":"2"})"},
    {"numbers and booleans as texts",
     [](ordered_json& d) {
       JSONNode(d, "f1").setFloat(0.7f);
       JSONNode(d, "f2").setFloat(1.0f);
       JSONNode(d, "i1").setInt(10);
       JSONNode(d, "i2").setInt(-1);
       JSONNode(d, "b1").setBool(true);
       JSONNode(d, "b2").setBool(false);
     },
     R"({"f1":"0.7", "f2":"1", "i1":"10", "i2":"-1", "b1":"true", "b2":"false"})"},
    {"escapes", [](ordered_json& d) { JSONNode(d, "k\"\\").setValue("q\" b\\ \n\r\t\b\f \x01\x1f\x7f / \xC8\x99"); },
     "{\"k\\\"\\\\\":\"q\\\" b\\\\ \\n\\r\\t\\b\\f \\u0001\\u001F\x7f / \xC8\x99\"}"},
    {"a NUL and text that is not UTF-8", [](ordered_json& d) { JSONNode(d, "n") = std::string("a\0b\xFF", 4); },
     "{\"n\":\"a\\u0000b\xEF\xBF\xBD\"}"},
    {"nodes of other kinds",
     [](ordered_json& d) {
       // Numbers and booleans become texts at any depth, the 1.5 inside the object too, while null
       // stays bare.
       JSONNode(d, "n") = 5;
       JSONNode(d, "x") = nullptr;
       JSONNode(d, "o") = ordered_json{{"a", 1.5}, {"b", ordered_json::array({true, "t"})}};
     },
     R"({"n":"5", "x":null, "o":{"a":"1.5", "b":["true", "t"]}})"},
};

}  // namespace

TEST(SaveFileFormatTest, DocumentsAreWrittenByteForByte) {
  for (const auto& c : WRITE_CASES) {
    SCOPED_TRACE(c.name);
    // Starts as an object because a default document is null, and the "empty" row expects {}.
    ordered_json document = ordered_json::object();
    c.fill(document);
    std::string text = SaveFileFormat::serialize(document);
    EXPECT_EQ(text, c.text);
    // What is written reads back as the same document, and a strict reader takes it.
    auto reread = SaveFileFormat::parse(text);
    ASSERT_TRUE(reread);
    // Comparing texts also proves that the order of members survived.
    EXPECT_EQ(SaveFileFormat::serialize(*reread), text);
    // With exceptions turned off, nlohmann reports bad input as a discarded value.
    EXPECT_FALSE(ordered_json::parse(text, nullptr, false).is_discarded());
  }
}

TEST(SaveFileFormatTest, FloatsHaveAtMostSevenSignificantDigits) {
  // 1234567 just fits in seven digits; 12345678 has eight, so it is rounded and gets an exponent
  // of at least two digits.
  const std::pair<float, const char*> cases[] = {
      {0.126f, "0.126"},
      {0.7f, "0.7"},
      {1.0f, "1"},
      {-1.0f, "-1"},
      {0.1f + 0.2f, "0.3"},
      {1234567.0f, "1234567"},
      {12345678.0f, "1.234568E+07"},
      {1e-5f, "1E-05"},
      {std::numeric_limits<float>::max(), "3.402823E+38"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
      {std::nanf(""), "NaN"},
  };
  for (auto [value, text] : cases) {
    EXPECT_EQ(SaveFileFormat::formatFloat(value), text);
    // Compares texts, not floats: NaN never equals itself, and 1.234568E+07 reads back as
    // 12345680, not 12345678.
    EXPECT_EQ(SaveFileFormat::formatFloat(SaveFileFormat::readFloat(std::string(text))), text) << "reads back";
  }
}

TEST(SaveFileFormatTest, TypedReadsFallBackToZero) {
  using Text = std::optional<std::string>;
  // 2147483648 is one above the int32_t maximum and gives 0, neither wrapped nor clamped; 1.5 is
  // not cut down to 1.
  const std::pair<Text, int32_t> ints[] = {{"10", 10}, {" -1 ", -1}, {"+7", 7},         {"1.5", 0},
                                           {"abc", 0}, {"", 0},      {"2147483648", 0}, {std::nullopt, 0}};
  for (const auto& [text, value] : ints) EXPECT_EQ(SaveFileFormat::readInt(text), value) << text.value_or("none");

  // 1e39 is beyond the largest float, about 3.4e38, and gives 0, not infinity.
  const std::pair<Text, float> floats[] = {{"0.126", 0.126f}, {" 1e3 ", 1000.0f}, {"+2.5", 2.5f},      {"-.5", -0.5f},
                                           {"1,5", 0.0f},     {"abc", 0.0f},      {"--1", 0.0f},       {"0x10", 0.0f},
                                           {"", 0.0f},        {"1e39", 0.0f},     {std::nullopt, 0.0f}};
  for (const auto& [text, value] : floats) EXPECT_EQ(SaveFileFormat::readFloat(text), value) << text.value_or("none");

  // False comes only from the word itself, in any case and with spaces around it, from empty text
  // and from no value. Other text is true, even "0" and a single space.
  const std::pair<Text, bool> bools[] = {{"true", true},     {" TRUE\t", true}, {"False", false},
                                         {" false ", false}, {"yes", true},     {"0", true},
                                         {" ", true},        {"", false},       {std::nullopt, false}};
  for (const auto& [text, value] : bools) EXPECT_EQ(SaveFileFormat::readBool(text), value) << text.value_or("none");
}

TEST(SaveFileFormatTest, OldFilesAreReadLeniently) {
  // The second "f" replaces the value of the first but keeps its place. Raw control characters are
  // accepted and come out escaped, and 1e2 keeps its spelling.
  auto document = SaveFileFormat::parse(
      "{\"raw\":\"a\nb\tc\x01\", \"f\":1.50, \"e\":1e2, \"i\":-3, \"b\":true, \"z\":null, \"o\":{\"k\":2}, "
      "\"f\":\"again\"}");
  ASSERT_TRUE(document);
  EXPECT_EQ(SaveFileFormat::serialize(*document),
            R"({"raw":"a\nb\tc\u0001", "f":"again", "e":"1e2", "i":"-3", "b":"true", "z":null, "o":{"k":"2"}})");
  // A document of its own, because the duplicate above hides this number. The trailing zero shows
  // that the digits are kept as written.
  auto bareNumber = SaveFileFormat::parse(R"({"f":1.50})");
  ASSERT_TRUE(bareNumber);
  EXPECT_EQ(JSONNode(*bareNumber, "f").value(), "1.50");

  // A byte that is not UTF-8 becomes U+FFFD, and the rest of the document stays readable.
  auto replaced = SaveFileFormat::parse("{\"k\":\"\xFF\"}");
  ASSERT_TRUE(replaced);
  EXPECT_EQ((*replaced)["k"], "\xEF\xBF\xBD");

  for (const char* bad : {"", "{", "{\"a\":}", "{\"a\":\"open}", "{'a':'b'}", "{\"a\":\"b\"} x", "{\"a\":\"\\ud800\"}"})
    EXPECT_FALSE(SaveFileFormat::parse(bad)) << bad;
}

TEST(SaveFileFormatTest, NestingDeeperThanTheLimitIsUnreadable) {
  // nested(2) is "[[]]". An array at the top is accepted too, so a caller that needs an object
  // must check for it.
  auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(SaveFileFormat::parse(nested(SaveFileFormat::MAX_DEPTH)));
  EXPECT_FALSE(SaveFileFormat::parse(nested(SaveFileFormat::MAX_DEPTH + 1)));
  // A reader that recursed this deep could run out of stack, so the limit has to stop it early.
  EXPECT_FALSE(SaveFileFormat::parse(nested(100000)));
}
