/*
 * Checks payload signing and AES-256-CBC encryption against fixed results, and the built-in
 * secrets against their expected lengths. Settings reach the code under test through a JSON file
 * in the temporary folder, loaded into Config before the crypto object is built. Cipher text is
 * opened again with the platform's own AES and Base64 functions, so a round trip does not depend
 * on the class under test for both directions.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/config/Config.h"
#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Base64.h"
#include "platform/testing/EngineTest.h"
#include "src/common/logging/InternalOnlineLogger.h"
#include "src/common/logging/OnlineLoggerCrypto.h"

using namespace VyrUtils::Common::Logging;
namespace crypto = platform::crypto;
using platform::config::Config;

namespace {

// 32 ASCII characters make the 32-byte AES-256 key, and the 16 below fill one AES block. The
// Base64 settings in useTestKey must decode to these two texts, because the cases encrypt with the
// settings and decrypt with the constants.
constexpr const char* KEY_TEXT = "0123456789abcdef0123456789abcdef";
constexpr const char* IV_TEXT = "fedcba9876543210";

class OnlineLoggerCryptoTest : public platform::testing::EngineTest {
 protected:
  void useSettings(const std::string& json) {
    auto file = tempDir() / "workbook.json";
    // The unnamed stream closes at the end of this statement, so the whole file is on disk before
    // loadFrom reads it.
    std::ofstream(file) << json;
    Config::loadFrom(file);
  }
  void useTestKey() {
    useSettings(R"({"onlineLogger": {"key": "MDEyMzQ1Njc4OWFiY2RlZjAxMjM0NTY3ODlhYmNkZWY=",
                                     "iv": "ZmVkY2JhOTg3NjU0MzIxMA=="}})");
  }
  static std::string decrypt(const std::string& base64, const std::string& key, const std::string& iv) {
    auto cipher = crypto::base64Decode(base64);
    // A marker instead of a dereferenced empty optional: bad Base64 then shows up as a plain
    // mismatch in the calling check.
    if (!cipher) return "<not Base64>";
    return crypto::toString(crypto::aes256CbcDecrypt(crypto::view(key), crypto::view(iv), *cipher));
  }
};

std::string base64Of(std::string_view text) { return crypto::base64Encode(crypto::view(text)); }

}  // namespace

// Keys that are valid UTF-8 only: the signing key is the decoded text, not the raw bytes.
TEST_F(OnlineLoggerCryptoTest, SignPayloadMatchesRfc4231) {
  struct Case {
    std::string key, data, mac;
  };
  std::string key4;
  // Bytes 1 to 25. Every key byte in this table is below 0x80, where the UTF-8 text and the raw
  // bytes are the same.
  for (char c = 1; c <= 25; ++c) key4.push_back(c);
  const std::vector<Case> cases = {
      {std::string(20, '\x0b'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
      {"Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
      {key4, std::string(50, '\xcd'), "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
      // Test case 5 gives only the first 128 bits.
      {std::string(20, '\x0c'), "Test With Truncation", "a3b6167473100ee06e0c796c2955552b"},
  };
  for (const auto& c : cases) {
    std::string mac = OnlineLoggerCrypto::SignPayload(c.data, base64Of(c.key));
    // Compares only as many digits as the case supplies: 32 hex digits for the truncated one, 64
    // for the others. The size check below still demands the full 32-byte MAC.
    EXPECT_EQ(mac.substr(0, c.mac.size()), c.mac) << c.data;
    EXPECT_EQ(mac.size(), 64u);
  }
}

// Covers both sides of a block boundary. The first text is 11 bytes and fills one 16-byte block,
// 24 characters in Base64. The second has 11 characters but 17 UTF-8 bytes, so it needs two
// blocks, 44 characters in Base64.
TEST_F(OnlineLoggerCryptoTest, EncryptPayloadGivesTheFixedCipherTextAndDecryptsBack) {
  useTestKey();
  OnlineLoggerCrypto crypto;
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"logs":[]})", "g0eUWjKRAkvHBzutF0PocQ=="},
      {"Grüße, ăîșț", "kMet/vSEpDilpOknAXpnsGqHwC9qLiSRDPa+9MwFu6M="},
  };
  for (const auto& [plain, expected] : cases) {
    std::string cipher = crypto.EncryptPayload(plain);
    EXPECT_EQ(cipher, expected) << plain;
    EXPECT_EQ(decrypt(cipher, KEY_TEXT, IV_TEXT), plain);
  }
}

TEST_F(OnlineLoggerCryptoTest, AnEmptyTextIsRefused) {
  OnlineLoggerCrypto crypto;
  try {
    crypto.EncryptPayload("");
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "The string which needs to be encrypted can not be null. (Parameter 'originalString')");
  }
}

TEST_F(OnlineLoggerCryptoTest, DefaultSecretsHaveTheAgreedForms) {
  struct Case {
    const char* base64;
    size_t encodedLength, textLength;
  };
  // Base64 turns each started group of 3 bytes into 4 characters: 32 bytes give 44, 16 give 24,
  // and 63 give 84 with no padding.
  for (const auto& c : {Case{OnlineLoggerCrypto::DEFAULT_KEY, 44, 32}, Case{OnlineLoggerCrypto::DEFAULT_IV, 24, 16},
                        Case{InternalOnlineLogger::DEFAULT_SIGNATURE_SECRET, 84, 63}}) {
    EXPECT_EQ(std::string(c.base64).size(), c.encodedLength);
    auto bytes = crypto::base64Decode(c.base64);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), c.textLength);
    // Printable ASCII only, so the decoded text and the raw bytes are the same key.
    for (auto b : *bytes) EXPECT_TRUE(b >= 0x20 && b < 0x7F) << c.base64;
  }
  // No settings are loaded in this test, so the round trip succeeds only if the class falls back
  // to its defaults.
  OnlineLoggerCrypto crypto;
  EXPECT_EQ(decrypt(crypto.EncryptPayload("x"), "u0XAilaPX6wEwIQ07rCp9XTps30RBvQQ", "sgawKYzKlG55BHZo"), "x");
}

// A key setting of the wrong form fails loudly, and its value appears in no message.
TEST_F(OnlineLoggerCryptoTest, MalformedKeySettingsAreRefusedWithoutShowingThem) {
  // The first value cannot be decoded. The second is proper Base64 but holds 21 bytes, not the 32
  // that AES-256 needs.
  const std::vector<std::string> badKeys = {"not base64 at all!", base64Of("too short for AES-256")};
  for (const auto& key : badKeys) {
    useSettings(R"({"onlineLogger": {"key": ")" + key + R"("}})");
    // Built outside the try block: the refusal is expected from EncryptPayload, not from the
    // constructor.
    OnlineLoggerCrypto crypto;
    try {
      crypto.EncryptPayload("payload");
      ADD_FAILURE() << "accepted " << key;
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()).find(key), std::string::npos) << e.what();
      // Looks for the decoded key as well as the encoded one. An error text that used the words
      // "too short" for its own purpose would also fail here.
      EXPECT_EQ(std::string(e.what()).find("too short"), std::string::npos) << e.what();
    }
  }
}
