/*
 * Checks the reading of loosely written JSON in three layers: member lookup that forgives letter
 * case, typed getters on JsonRecord, and a parser that accepts raw control characters inside
 * strings. The getters keep two situations apart: a missing or null member reads as zero or empty,
 * while a value of the wrong kind throws JsonMappingError.
 */
#include <gtest/gtest.h>

#include "platform/json/JsonMember.h"
#include "platform/json/JsonRecord.h"
#include "platform/json/LenientJson.h"

using namespace platform::json;
using Json = nlohmann::ordered_json;

TEST(JsonMember, PrefersTheExactSpellingThenIgnoresCase) {
  // The last key starts with a Romanian letter outside ASCII and is looked up below by its
  // lower-case form, so folding only A to Z would not be enough.
  auto doc = Json::parse(R"({"version": 1, "Version": 2, "\u0218tatus": 3})");
  ASSERT_TRUE(findMember(doc, "Version"));
  EXPECT_EQ(*findMember(doc, "Version"), 2);
  EXPECT_EQ(*findMember(doc, "VERSION"), 1) << "first in document order";
  EXPECT_EQ(*findMember(doc, "\u0219TATUS"), 3);
  EXPECT_FALSE(findMember(doc, "versions"));
  // A document that isn't an object has no members; the lookup finds nothing and doesn't throw.
  EXPECT_FALSE(findMember(Json::array({1}), "version"));
}

TEST(JsonRecord, MissingAndNullMembersReadAsZeroOrEmpty) {
  auto doc = Json::parse(R"({"Status": null, "Data": {"Version": "1.4"}})");
  JsonRecord r(doc);
  EXPECT_EQ(r.getInt("Status"), 0);
  EXPECT_EQ(r.getString("Message"), "");
  EXPECT_FALSE(r.getBool("Enabled"));
  EXPECT_EQ(r.getNumber("Volume"), 0.0);
  // member() treats null as absent, while has() still sees that the key is there.
  EXPECT_FALSE(r.member("Status"));
  EXPECT_TRUE(r.has("Status"));
  auto data = r.getRecord("data");
  EXPECT_EQ(data.getString("version"), "1.4");
  EXPECT_EQ(data.getInt64("Size"), 0);
  // An absent record can still be read and gives zeros, so nested reads need no check at each
  // level.
  auto missing = r.getRecord("Nothing");
  EXPECT_FALSE(missing.isObject());
  EXPECT_EQ(missing.getInt("Size"), 0);
}

TEST(JsonRecord, NumbersComeAsNumbersOrDigitStrings) {
  // "f" is 2^53 + 1, which a double can't hold; read through one, it would come out as
  // 9007199254740992. "c" and "d" show that outer spaces and a plus sign are accepted, and "e"
  // that a fraction of zero still counts as an integer.
  auto doc = Json::parse(R"({
    "a": 12, "b": "12", "c": " -7 ", "d": "+5", "e": 3.0, "f": "9007199254740993",
    "g": 0.25, "h": "0.5", "i": "True", "j": false, "k": 5
  })");
  JsonRecord r(doc);
  EXPECT_EQ(r.getInt("a"), 12);
  EXPECT_EQ(r.getInt("b"), 12);
  EXPECT_EQ(r.getInt("c"), -7);
  EXPECT_EQ(r.getInt("d"), 5);
  EXPECT_EQ(r.getInt("e"), 3);
  EXPECT_EQ(r.getInt64("f"), 9007199254740993LL);
  EXPECT_DOUBLE_EQ(r.getNumber("g"), 0.25);
  EXPECT_DOUBLE_EQ(r.getNumber("h"), 0.5);
  EXPECT_DOUBLE_EQ(r.getNumber("a"), 12.0);
  EXPECT_TRUE(r.getBool("i"));
  EXPECT_FALSE(r.getBool("j"));
  EXPECT_EQ(r.getString("k"), "5");
}

TEST(JsonRecord, MembersOfTheWrongKindRefuseTheRecord) {
  // "big" is 2^31, one more than a 32-bit int can hold, and "huge" is beyond 64 bits. An empty
  // string is not the same as a missing member: it throws where a missing one gives 0.
  auto doc = Json::parse(R"({
    "word": "12a", "empty": "", "fraction": 3.5, "big": 2147483648, "huge": "99999999999999999999",
    "object": {}, "list": [1], "yes": "yes", "negative": -1
  })");
  JsonRecord r(doc);
  for (const char* key : {"word", "empty", "fraction", "big", "object", "list"})
    EXPECT_THROW(r.getInt(key), JsonMappingError) << key;
  EXPECT_THROW(r.getInt64("huge"), JsonMappingError);
  EXPECT_THROW(r.getString("object"), JsonMappingError);
  EXPECT_THROW(r.getBool("yes"), JsonMappingError);
  EXPECT_THROW(r.getRecord("list"), JsonMappingError);
  EXPECT_THROW(r.getNumber("word"), JsonMappingError);
  EXPECT_EQ(r.getInt64("negative"), -1);
}

TEST(LenientJson, AcceptsRawControlCharactersInsideStrings) {
  auto doc = parseLenient("{\"a\":\"line1\nline2\ttab\x01\", \"b\":\"q\\\"\r\"}");
  ASSERT_TRUE(doc);
  EXPECT_EQ((*doc)["a"], "line1\nline2\ttab\x01");
  EXPECT_EQ((*doc)["b"], "q\"\r");
  // A backslash before a raw line break reads as the line break.
  auto escaped = parseLenient("[\"x\\\ny\"]");
  ASSERT_TRUE(escaped);
  EXPECT_EQ((*escaped)[0], "x\ny");
}

TEST(LenientJson, LeavesValidJsonAsItIsAndStillRefusesBrokenJson) {
  const std::string valid = R"({"z":1,"a":["\n",true,null],"m":{"k":"\u00e9"}})";
  auto doc = parseLenient(valid);
  ASSERT_TRUE(doc);
  // Comparing the dumps shows that escapes such as \n come through the lenient path unchanged.
  EXPECT_EQ(doc->dump(), Json::parse(valid).dump());
  EXPECT_EQ(doc->begin().key(), "z") << "member order kept";
  // Only control characters are forgiven. Empty input, open strings, trailing commas and single
  // quotes still give no document.
  for (const char* bad : {"", "{", "{\"a\":}", "{\"a\":\"open}", "[1,]", "{'a':1}"})
    EXPECT_FALSE(parseLenient(bad)) << bad;
}
