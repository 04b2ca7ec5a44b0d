#pragma once

#include <concepts>
#include <stdexcept>
#include <string>

#include "src/data/ICrypto.h"
#include "src/data/SaveFileFormat.h"

namespace data {

// What the layers share: their cipher and the reading of a stored text.
template <class T>
requires std::derived_from<T, ICrypto> && std::default_initializable<T>
class AbstractSaveFileIO {
 public:
  virtual ~AbstractSaveFileIO() = default;

  bool TryVerify(const std::string& contents) const { return SaveFileFormat::parse(contents).has_value(); }

 protected:
  // Decrypts once, and once more for a text that was stored encrypted twice. Errors of the
  // cipher propagate; text that decrypts to no JSON throws `parseError`.
  std::string decryptStored(const std::string& text, const char* parseError) {
    std::string once = crypto.Decrypt(text);
    if (TryVerify(once)) return once;
    std::string twice = crypto.Decrypt(once);
    if (TryVerify(twice)) return twice;
    throw std::runtime_error(parseError);
  }

  T crypto;
};

}  // namespace data
