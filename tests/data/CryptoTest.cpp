/*
 * Pins the encrypted form of saved texts: known plain texts must give exactly these Base64 strings
 * under the default key, and the same strings must decrypt again. The key can be replaced through
 * the configuration, which is read when the object is constructed, so a test loads the setting
 * first. Bad input and bad keys end in exceptions.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/config/Config.h"
#include "platform/testing/EngineTest.h"
#include "src/data/Crypto.h"

using data::Crypto;
using platform::config::Config;

using CryptoTest = platform::testing::EngineTest;

namespace {

void useKeySetting(const std::filesystem::path& folder, const std::string& json) {
  auto file = folder / "workbook.json";
  std::ofstream(file) << json;
  Config::loadFrom(file);
}

}  // namespace

TEST_F(CryptoTest, TheDefaultKeyGivesTheKnownTexts) {
  Crypto crypto;
  EXPECT_EQ(crypto.Encrypt("{}"), "EB9AyX1dNzU=");
  // Encrypting twice takes the 12 characters of the first result as plain text; they fill two
  // 8-byte blocks, which make 24 Base64 characters.
  EXPECT_EQ(crypto.Encrypt(crypto.Encrypt("{}")), "P51VMvz+5Q6FE85Mkb3OdQ==");
  const std::string settings = R"({"RESOLUTION":"1920x1080", "BACKGROUND_VOLUME":"0.126"})";
  const std::string stored = "8U2HFRYWMGzt9naRJWrm4XR+3+pzRtI2KPhjZ06qhQHJ1iJLyVd5LVIPNz6R4jD6UK1n2jQJ3X4=";
  EXPECT_EQ(crypto.Encrypt(settings), stored);
  EXPECT_EQ(crypto.Decrypt(stored), settings);
  EXPECT_EQ(crypto.Decrypt(crypto.Decrypt("P51VMvz+5Q6FE85Mkb3OdQ==")), "{}");
}

TEST_F(CryptoTest, DecryptingDropsAByteOrderMarkAndSkipsLineBreaks) {
  Crypto crypto;
  EXPECT_EQ(crypto.Decrypt(crypto.Encrypt("\xEF\xBB\xBF{}")), "{}");
  // This is the text of "{}" from above, broken after eight characters and ended with a line feed.
  EXPECT_EQ(crypto.Decrypt("EB9AyX1d\r\nNzU=\n"), "{}");
}

TEST_F(CryptoTest, EmptyOrDamagedTextIsRefused) {
  Crypto crypto;
  try {
    crypto.Encrypt("");
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "The string which needs to be encrypted can not be null.");
  }
  try {
    crypto.Decrypt("");
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "The string which needs to be decrypted can not be null.");
  }
  EXPECT_THROW(crypto.Decrypt("not base64!"), std::runtime_error);
  // Eight characters decode to six bytes, less than one 8-byte block. The ten characters on the
  // next line already fail as Base64, which comes in groups of four.
  EXPECT_THROW(crypto.Decrypt("EB9AyX1d"), std::runtime_error) << "not whole blocks";
  EXPECT_THROW(crypto.Decrypt("EB9AyX1dNz"), std::runtime_error) << "not whole Base64 groups";
}

TEST_F(CryptoTest, TheKeyComesFromTheSetting) {
  useKeySetting(tempDir(), R"({"SaveFileCipherKey": "abcdefgh"})");
  Crypto other;
  EXPECT_NE(other.Encrypt("{}"), "EB9AyX1dNzU=");
  EXPECT_EQ(other.Decrypt(other.Encrypt("{}")), "{}");
  EXPECT_ANY_THROW(other.Decrypt("EB9AyX1dNzU=")) << "a document reads only under the key it was written with";
}

TEST_F(CryptoTest, AKeySettingThatIsNotEightAsciiCharactersOrIsWeakIsRefusedWithoutShowingIt) {
  // The third key is eight bytes long but has seven characters, one of them not ASCII; its literal
  // is split so that "ab" is not read as part of the hex escape. The last has the right length and
  // is ASCII, so weakness is its one defect.
  for (const char* key : {"short", "ninechars",
                          "\xC8\x99"
                          "ab1234",
                          "\x01\x01\x01\x01\x01\x01\x01\x01"}) {
    SCOPED_TRACE(key);
    // Built as JSON and not by joining strings, because the control characters in the last key
    // must be escaped to form a valid file.
    nlohmann::json settings = {{"SaveFileCipherKey", key}};
    useKeySetting(tempDir(), settings.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    try {
      Crypto crypto;
      FAIL() << "accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()).find(key), std::string::npos);
    }
  }
}
