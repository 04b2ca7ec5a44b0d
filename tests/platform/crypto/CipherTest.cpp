/*
 * Holds the DES-CBC, AES-256-CBC, HMAC-SHA256, Base64 and random-byte helpers to known answers and
 * to their failure rules. Encryption appends padding, so tests against published vectors compare
 * just the leading blocks through prefix() and check the full length separately. Bad keys and IVs
 * are expected as std::invalid_argument and damaged cipher text as std::runtime_error, while
 * Base64 decoding reports bad text through an empty result.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/DesCbc.h"
#include "platform/crypto/HmacSha256.h"
#include "platform/crypto/RandomBytes.h"

using namespace platform::crypto;

namespace {

// Reads two digits at a time in either case, so "0aFF" gives 0x0a and 0xff. A single digit left at
// the end is ignored: "abc" gives just 0xab.
Bytes hex(std::string_view text) {
  Bytes out;
  for (size_t i = 0; i + 1 < text.size(); i += 2)
    out.push_back(static_cast<uint8_t>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
  return out;
}

// The caller must keep n within bytes.size(), since nothing here checks it.
Bytes prefix(const Bytes& bytes, size_t n) {
  return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
}

// Eight characters, the length DES takes for a key and for an IV; saveEncrypt uses it as both.
// With both fixed, equal documents give equal texts, which is what allows comparison with constant
// strings.
const std::string SAVE_KEY = "p%Q2:w}R";

std::string saveEncrypt(std::string_view plain) {
  return base64Encode(desCbcEncrypt(view(SAVE_KEY), view(SAVE_KEY), view(plain)));
}

}  // namespace

TEST(DesCbc, EncryptsSaveDocumentsToTheKnownTexts) {
  // The two bytes are padded to one block of 8, which Base64 writes as 12 characters ending in a
  // single "=".
  EXPECT_EQ(saveEncrypt("{}"), "EB9AyX1dNzU=");
  // The space after the comma is part of the document and changes the result. The text has 55
  // bytes, so one byte of padding fills it to 56.
  EXPECT_EQ(saveEncrypt(R"({"RESOLUTION":"1920x1080", "BACKGROUND_VOLUME":"0.126"})"),
            "8U2HFRYWMGzt9naRJWrm4XR+3+pzRtI2KPhjZ06qhQHJ1iJLyVd5LVIPNz6R4jD6UK1n2jQJ3X4=");
  auto cipher = base64Decode("EB9AyX1dNzU=");
  ASSERT_TRUE(cipher);
  EXPECT_EQ(toString(desCbcDecrypt(view(SAVE_KEY), view(SAVE_KEY), *cipher)), "{}");
}

TEST(DesCbc, MatchesPublishedVectorsAndIgnoresParityBits) {
  // FIPS 81, CBC example: "Now is the time for all " under 0123456789abcdef with IV 1234567890abcdef.
  auto key = hex("0123456789abcdef");
  auto iv = hex("1234567890abcdef");
  auto plain = hex("4e6f77206973207468652074696d6520666f7220616c6c20");
  auto expected = hex("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6");
  auto cipher = desCbcEncrypt(key, iv, plain);
  ASSERT_EQ(cipher.size(), 32u) << "24 bytes gain a whole block of padding";
  // The published example has no padding. In CBC a block depends only on itself and those before
  // it, so the extra block at the end leaves the first 24 bytes untouched.
  EXPECT_EQ(prefix(cipher, 24), expected);
  EXPECT_EQ(desCbcDecrypt(key, iv, cipher), plain);

  // The same key with every parity bit flipped.
  EXPECT_EQ(desCbcEncrypt(hex("0022446688aaccee"), iv, plain), cipher);

  // With a zero IV the first block is the textbook single-block example.
  EXPECT_EQ(prefix(desCbcEncrypt(hex("133457799BBCDFF1"), Bytes(8, 0), hex("0123456789ABCDEF")), 8),
            hex("85E813540F0AB405"));
}

TEST(DesCbc, RefusesMisuseAndDamagedCipherText) {
  auto key = view(SAVE_KEY);
  EXPECT_THROW(desCbcEncrypt(view("short"), key, view("x")), std::invalid_argument);
  EXPECT_THROW(desCbcEncrypt(key, view("short"), view("x")), std::invalid_argument);
  // With a weak key all of DES's round keys are the same, so encrypting twice would give the plain
  // text back.
  EXPECT_THROW(desCbcEncrypt(hex("0101010101010101"), key, view("x")), std::invalid_argument) << "weak key";

  auto good = desCbcEncrypt(key, key, view("{\"A\":\"1\"}"));
  // Even an empty plain text encrypts to one block of padding, so empty cipher text can't be
  // genuine.
  EXPECT_THROW(desCbcDecrypt(key, key, Bytes()), std::runtime_error);
  // One byte short leaves 15, which is not a multiple of the 8-byte block.
  EXPECT_THROW(desCbcDecrypt(key, key, prefix(good, good.size() - 1)), std::runtime_error);
  // The plain text has 9 bytes, so the last block holds one byte of text and seven of padding.
  // Changing its cipher text makes the padding check fail.
  auto damaged = good;
  damaged.back() ^= 0x01;  // the last plain byte, a padding byte, changes
  EXPECT_THROW(desCbcDecrypt(key, key, damaged), std::runtime_error);
}

TEST(AesCbc, MatchesNistVectorAndRoundTrips) {
  // NIST SP 800-38A F.2.5, CBC-AES256.Encrypt.
  auto key = hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  auto iv = hex("000102030405060708090a0b0c0d0e0f");
  auto plain =
      hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
          "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
  auto expected =
      hex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
          "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
  auto cipher = aes256CbcEncrypt(key, iv, plain);
  // The 64 bytes fill four blocks exactly, and the padding then takes a fifth: 80.
  ASSERT_EQ(cipher.size(), 80u);
  EXPECT_EQ(prefix(cipher, 64), expected);
  EXPECT_EQ(aes256CbcDecrypt(key, iv, cipher), plain);

  // Lengths on both sides of a block boundary. By the formula below, 15 gives 16, while 16 and 17
  // both give 32, since a full block still gains a block of padding.
  for (size_t length : {0u, 1u, 15u, 16u, 17u}) {
    Bytes text(length, 'x');
    auto c = aes256CbcEncrypt(key, iv, text);
    EXPECT_EQ(c.size(), (length / 16 + 1) * 16);
    EXPECT_EQ(aes256CbcDecrypt(key, iv, c), text);
  }
  // A 16-byte key is refused; the function doesn't fall back to AES-128.
  EXPECT_THROW(aes256CbcEncrypt(prefix(key, 16), iv, plain), std::invalid_argument);
  // 70 is not a multiple of 16.
  EXPECT_THROW(aes256CbcDecrypt(key, iv, prefix(cipher, 70)), std::runtime_error);
}

TEST(HmacSha256, MatchesRfc4231) {
  struct Case {
    Bytes key;
    Bytes data;
    const char* mac;
  };
  // The 131-byte keys are longer than SHA-256's 64-byte block, so HMAC hashes them first; the
  // shorter ones are filled up with zeros. The expected values are lower-case hex, and the
  // comparison is exact.
  const Case cases[] = {
      {Bytes(20, 0x0b), toBytes("Hi There"), "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
      {toBytes("Jefe"), toBytes("what do ya want for nothing?"),
       "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
      {Bytes(20, 0xaa), Bytes(50, 0xdd), "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
      {Bytes(131, 0xaa), toBytes("Test Using Larger Than Block-Size Key - Hash Key First"),
       "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
      {Bytes(131, 0xaa),
       toBytes("This is a test using a larger than block-size key and a larger than block-size data. The key needs "
               "to be hashed before being used by the HMAC algorithm."),
       "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
  };
  for (const auto& c : cases) EXPECT_EQ(hmacSha256Hex(c.key, c.data), c.mac);
}

TEST(Base64, EncodesRfc4648VectorsAndDecodesThemBack) {
  // Lengths 0 to 6 go twice through each remainder modulo 3: one byte over ends in "==", two over
  // in "=", and none over has no padding.
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (auto [plain, encoded] : vectors) {
    EXPECT_EQ(base64Encode(view(plain)), encoded);
    auto decoded = base64Decode(encoded);
    ASSERT_TRUE(decoded) << encoded;
    EXPECT_EQ(toString(*decoded), plain);
  }
  // Every byte value once, so that "+" and "/" turn up and show the standard alphabet, not the URL
  // one.
  Bytes all(256);
  for (int i = 0; i < 256; ++i) all[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
  auto text = base64Encode(all);
  EXPECT_NE(text.find('+'), std::string::npos);
  EXPECT_NE(text.find('/'), std::string::npos);
  EXPECT_EQ(base64Decode(text), all);
}

TEST(Base64, DecodingIsStrict) {
  // "Zh==" and "Zm9=" have the right shape but leave non-zero bits past the last byte: "h" is 33,
  // whose low four bits are 0001, where "g" is 32. Accepting them would let several texts stand
  // for the same bytes. The others have missing or misplaced padding, whitespace, or characters
  // outside the alphabet.
  for (const char* bad : {"Zg=", "Zg", "Zm9v YmFy", "Zm9v\n", "Zh==", "Zm9=", "=Zg=", "Zg==Zg==", "Zm-v", "Zm_v",
                          "====", "Z===", "Zm9v\xC3\xA9"}) {
    EXPECT_FALSE(base64Decode(bad)) << bad;
  }
}

TEST(RandomBytes, GivesTheCountAskedForAndDiffersBetweenDraws) {
  EXPECT_TRUE(randomBytes(0).empty());
  // Two honest draws of 32 bytes match with a chance of 1 in 2^256, so the inequality below
  // doesn't fail by luck.
  auto a = randomBytes(32), b = randomBytes(32);
  EXPECT_EQ(a.size(), 32u);
  EXPECT_NE(a, b);
}
