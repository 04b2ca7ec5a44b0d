/*
 * Runs the two download list readers through the same JSON texts and expects the same names and
 * sizes from both. Good lists are read from "file0" upwards until a number is missing, while a bad
 * one must throw and leave the previous result in place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"
#include "platform/testing/EngineTest.h"
#include "src/video/GenericDownloadList.h"
#include "src/video/VideoList.h"
#include "src/video/Zorlem4VideoList.h"

namespace video {
namespace {

using platform::json::JsonMappingError;
using Names = std::vector<std::string>;
using Sizes = std::vector<int64_t>;

class VideoListTest : public platform::testing::EngineTest {
 protected:
  // Both readers, on one object as content would place them.
  std::vector<IDownloadList*> readers() {
    // A new object with new readers is made at each call, so no case sees what an earlier one
    // parsed.
    auto& o = object("Lists");
    return {&o.addComponent<GenericDownloadList>(), &o.addComponent<Zorlem4VideoList>()};
  }
};

TEST_F(VideoListTest, EntriesAreReadInOrderUpToTheFirstMissingNumber) {
  struct Case {
    const char* json;
    Names names;
    Sizes sizes;
  };
  // The size 5000000000 is more than 32 bits can hold, so it guards the 64-bit type, both as a
  // number and as a string. An entry without a size still counts and gets 0.
  const std::vector<Case> cases = {
      {R"({"file0": {"name": "a.mp4", "size": "1024"}, "file2": {"name": "c.mp4", "size": 3}})", {"a.mp4"}, {1024}},
      {"{}", {}, {}},
      {R"({"file1": {"name": "b.mp4", "size": 1}})", {}, {}},
      {R"({"file0": {"name": "big.mp4", "size": 5000000000}, "file1": {"name": "big2.mp4", "size": "5000000000"}})",
       {"big.mp4", "big2.mp4"},
       {5000000000LL, 5000000000LL}},
      {R"({"file1": {"name": "b.mp4", "size": 2}, "file0": {"name": "a.mp4", "size": 1}, "other": 7})",
       {"a.mp4", "b.mp4"},
       {1, 2}},
      // A null entry counts as missing, as everywhere in the JSON mapping.
      {R"({"file0": {"name": "a.mp4", "size": 1}, "file1": null, "file2": {"name": "c.mp4", "size": 3}})",
       {"a.mp4"},
       {1}},
      {R"({"file0": {"name": "cap1 \u021bar\u0103.mp4"}})",
       {"cap1 \xC8\x9B"
        "ar\xC4\x83.mp4"},
       {0}},
  };
  for (const auto& c : cases)
    for (IDownloadList* reader : readers()) {
      reader->parse(c.json);
      EXPECT_EQ(reader->getFileNames(), c.names) << c.json;
      EXPECT_EQ(reader->getFileSizez(), c.sizes) << c.json;
    }
}

TEST_F(VideoListTest, ABadListThrowsOutOfParseAndKeepsNothingOfIt) {
  // The fourth text has a valid "file0" before its bad "file1", so a reader that stored entries as
  // it went would be caught.
  const std::vector<const char*> bad = {
      R"({"file0": {"name": "a.mp4", "size": "12a"}})",
      R"({"file0": {"name": "a.mp4", "size": [1024]}})",
      R"({"file0": {"name": "a.mp4", "size": 1.5}})",
      R"({"file0": {"name": "a.mp4", "size": 1}, "file1": "b.mp4"})",
      R"({"file0": {"name": ["a.mp4"], "size": 1}})",
      R"([{"name": "a.mp4", "size": 1}])",
      R"("file0")",
      "",
      R"({"file0": {"name": "a.mp4", "size": 1})",
      "\xFF\xFE{}",
  };
  for (const char* json : bad)
    for (IDownloadList* reader : readers()) {
      // A good list goes in first; otherwise a reader that cleared its result on failure would
      // look the same as one that kept it.
      reader->parse(R"({"file0": {"name": "kept.mp4", "size": 9}})");
      EXPECT_THROW(reader->parse(json), JsonMappingError) << json;
      EXPECT_EQ(reader->getFileNames(), Names{"kept.mp4"}) << json;
      EXPECT_EQ(reader->getFileSizez(), Sizes{9}) << json;
    }
}

}  // namespace
}  // namespace video
