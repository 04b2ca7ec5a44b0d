/*
 * Fills data up to whole blocks and strips that filling again after checking it.
 */
#include "platform/crypto/Pkcs7.h"

#include <stdexcept>

namespace platform::crypto {

Bytes pkcs7Pad(ByteView data, size_t blockSize) {
  // With blocks of 8, 5 bytes get three bytes of value 3, while 8 bytes get a full block of 8s.
  size_t pad = blockSize - data.size() % blockSize;
  Bytes out(data.begin(), data.end());
  out.insert(out.end(), pad, static_cast<std::uint8_t>(pad));
  return out;
}

Bytes pkcs7Unpad(Bytes data, size_t blockSize) {
  if (data.empty() || data.size() % blockSize != 0) throw std::runtime_error("The input data is not a complete block.");
  size_t pad = data.back();
  // Bounding pad by blockSize keeps the loop below inside the data.
  bool bad = pad == 0 || pad > blockSize;
  for (size_t i = 0; !bad && i < pad; ++i) bad = data[data.size() - 1 - i] != pad;
  if (bad) throw std::runtime_error("Padding is invalid and cannot be removed.");
  data.resize(data.size() - pad);
  return data;
}

}  // namespace platform::crypto
