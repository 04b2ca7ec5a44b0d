/*
 * Exercises a store that keeps one file per key, checking both what the calls return and the bytes
 * they leave on disk. Values are turned into UTF-8 and then Base64 on the way in and back again on
 * the way out, while keys are trimmed and their inner spaces become underscores to give the file
 * name. A refused key name raises an exception, but damaged content and failed writes end in the
 * default value or a log line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/storage/Folders.h"
#include "platform/testing/storage/StorageTest.h"
#include "src/data/AndroidSecondaryStorage.h"

namespace fs = std::filesystem;
using data::AndroidSecondaryStorage;
using platform::LogType;

namespace {

class AndroidSecondaryStorageTest : public platform::testing::StorageTest {
 protected:
  static fs::path folder() { return platform::storage::Folders::persistentDataPath(); }
  static std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Writes raw bytes without going through SetKey, so a test can plant content that SetKey would
  // not produce. The folder must already exist, since an ofstream does not create it.
  static void store(const std::string& key, const std::string& bytes) {
    std::ofstream(folder() / key, std::ios::binary) << bytes;
  }
};

TEST_F(AndroidSecondaryStorageTest, AKeyOfTwoWordsIsOneFileHoldingTheBase64OfUtf8) {
  EXPECT_EQ(AndroidSecondaryStorage::GetStoragePath(), folder().string());
  fs::remove_all(folder());
  AndroidSecondaryStorage::SetKey("  two words  ", "ă ș ț");
  // The eight bytes C4 83 20 C8 99 20 C8 9B become twelve Base64 characters, the last of them
  // padding.
  EXPECT_EQ(slurp(folder() / "two_words"), "xIMgyJkgyJs=") << "the folder is made when missing";
  EXPECT_EQ(AndroidSecondaryStorage::GetKey("  two words  ", "none"), "ă ș ț");
  EXPECT_EQ(AndroidSecondaryStorage::GetKey("two_words", "none"), "ă ș ț");
  EXPECT_TRUE(AndroidSecondaryStorage::Exists("two words"));

  EXPECT_FALSE(AndroidSecondaryStorage::Exists("missing-key"));
  EXPECT_EQ(AndroidSecondaryStorage::GetKey("missing-key", "fallback"), "fallback");

  // An empty value still counts as stored: the file exists with no bytes, and reading it gives ""
  // and not the fallback.
  AndroidSecondaryStorage::SetKey("two words", "");
  EXPECT_EQ(slurp(folder() / "two_words"), "") << "replaced";
  EXPECT_EQ(AndroidSecondaryStorage::GetKey("two words", "fallback"), "");
  EXPECT_TRUE(console().empty());
}

TEST_F(AndroidSecondaryStorageTest, NamesThatAreNotPlainKeysAreRefusedWithTheNormalisedKey) {
  struct Case {
    std::string name, key;
  };
  // The second member is the key after trimming, which is what the message quotes: " a.b " is
  // reported as "a.b" and three spaces as an empty key.
  for (const Case& c : {Case{"a/b", "a/b"}, Case{" a.b ", "a.b"}, Case{"../up", "../up"}, Case{"   ", ""},
                        Case{"tab\there", "tab\there"}, Case{"ș", "ș"}}) {
    SCOPED_TRACE(c.name);
    const std::string message =
        "The key name '" + c.key + "' contains non-alphanumeric characters. It must only contain A-Z, a-z, 0-9.";
    try {
      AndroidSecondaryStorage::SetKey(c.name, "v");
      ADD_FAILURE() << "SetKey took it";
    } catch (const data::FormatException& e) {
      EXPECT_EQ(e.what(), message);
    }
    try {
      AndroidSecondaryStorage::GetKey(c.name, "v");
      ADD_FAILURE() << "GetKey took it";
    } catch (const data::FormatException& e) {
      EXPECT_EQ(e.what(), message);
    }
    // Exists quotes the name before trimming, so " a.b " keeps its spaces here.
    try {
      AndroidSecondaryStorage::Exists(c.name);
      ADD_FAILURE() << "Exists took it";
    } catch (const data::FormatException& e) {
      EXPECT_NE(std::string(e.what()).find("'" + c.name + "'"), std::string::npos) << "the name as given";
    }
  }
  EXPECT_TRUE(fs::is_empty(folder())) << "nothing was written anywhere";
  EXPECT_FALSE(fs::exists(folder().parent_path() / "up"));
  EXPECT_TRUE(AndroidSecondaryStorage::IsAlphanumeric("Az09_-"));
}

TEST_F(AndroidSecondaryStorageTest, UnreadableValuesLogAndGiveTheDefault) {
  store("broken", "not base64!");
  EXPECT_EQ(AndroidSecondaryStorage::GetKey("broken", "fallback"), "fallback");
  ASSERT_EQ(messages(LogType::ERROR).size(), 1u);
  EXPECT_EQ(messages(LogType::ERROR)[0].rfind(
                "Failed to decode Base64 content from " + (folder() / "broken").string() + ": ", 0),
            0u);

  // YWJj alone would decode to "abc"; the line break after it is enough to make the value
  // unreadable.
  store("spaced", "YWJj\n");
  EXPECT_EQ(AndroidSecondaryStorage::GetKey("spaced", "fallback"), "fallback") << "strict Base64";

  store("latin", "/w==");  // the lone byte 0xFF is not UTF-8
  EXPECT_EQ(AndroidSecondaryStorage::GetKey("latin", "fallback"), "\xEF\xBF\xBD");

  fs::create_directories(folder() / "folder" / "x");
  EXPECT_FALSE(AndroidSecondaryStorage::Exists("folder"));
  EXPECT_EQ(AndroidSecondaryStorage::GetKey("folder", "fallback"), "fallback");
}

TEST_F(AndroidSecondaryStorageTest, AFailedWriteIsLoggedNotRaised) {
  // A directory with a child stands where the file should go, so it can neither be opened for
  // writing nor be removed as an empty one.
  fs::create_directories(folder() / "taken" / "x");
  EXPECT_NO_THROW(AndroidSecondaryStorage::SetKey("taken", "v"));
  ASSERT_EQ(messages(LogType::ERROR).size(), 1u);
  EXPECT_EQ(messages(LogType::ERROR)[0].rfind("Failed to write file " + (folder() / "taken").string() + ": ", 0), 0u);
}

}  // namespace
