/*
 * Converts between bytes and Base64 text through nettle, with a stricter check of the form before
 * decoding, so that malformed text yields no value instead of a lenient result.
 */
#include "platform/crypto/Base64.h"

#include <nettle/base64.h>

namespace platform::crypto {

namespace {

int sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// nettle skips white space and does not look at the bits under the padding, so the form is
// checked here first.
bool isCanonical(std::string_view text) {
  if (text.size() % 4 != 0) return false;
  size_t pad = 0;
  // A non-empty text has at least four characters here, so looking two from the end stays in
  // range.
  if (!text.empty() && text.back() == '=') pad = text[text.size() - 2] == '=' ? 2 : 1;
  size_t body = text.size() - pad;
  for (size_t i = 0; i < body; ++i)
    if (sextet(text[i]) < 0) return false;
  if (pad == 0) return true;
  int last = sextet(text[body - 1]);
  // With one pad, three characters hold 18 bits for 2 bytes, leaving 2 spare; with two pads, 4 are
  // spare. "QQ==" passes (16 & 0xF is 0), "QR==" fails (17 & 0xF is 1).
  return pad == 1 ? (last & 0x3) == 0 : (last & 0xF) == 0;
}

}  // namespace

std::string base64Encode(ByteView data) {
  std::string out(BASE64_ENCODE_RAW_LENGTH(data.size()), '\0');
  base64_encode_raw(out.data(), data.size(), data.data());
  return out;
}

std::optional<Bytes> base64Decode(std::string_view text) {
  if (!isCanonical(text)) return std::nullopt;
  Bytes out(BASE64_DECODE_LENGTH(text.size()));
  base64_decode_ctx ctx;
  base64_decode_init(&ctx);
  size_t length = out.size();
  if (!base64_decode_update(&ctx, &length, out.data(), text.size(), text.data())) return std::nullopt;
  if (!base64_decode_final(&ctx)) return std::nullopt;
  // The buffer was sized by an upper bound; length now holds the bytes really written.
  out.resize(length);
  return out;
}

}  // namespace platform::crypto
