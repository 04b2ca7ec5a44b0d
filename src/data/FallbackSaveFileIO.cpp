/*
 * Keeps saves as preference entries under the file name, ignoring the folder name. A missing entry
 * or undecryptable text makes a read throw, whereas a failed write is reported as false through
 * the completion event.
 */
#include "src/data/FallbackSaveFileIO.h"

#include <exception>
#include <stdexcept>

#include "platform/storage/Preferences.h"

namespace data {

using platform::storage::Preferences;

bool FallbackSaveFileIO::SaveFileExists(const std::string&, const std::string& fileName) {
  try {
    return Preferences::hasKey(fileName);
  } catch (const std::exception&) {
    // A failed query counts as no save, so ReadFile then throws its own error.
    return false;
  }
}

std::string FallbackSaveFileIO::ReadFile(const std::string& folderName, const std::string& fileName, bool encrypted) {
  if (!SaveFileExists(folderName, fileName)) throw std::runtime_error("Could not read SaveFile!");
  std::string text = Preferences::getString(fileName);
  return encrypted ? decryptStored(text, "Could not parse data") : text;
}

void FallbackSaveFileIO::WriteFile(const std::string&, const std::string& fileName, const std::string& data,
                                   bool encrypted) {
  bool saved = false;
  try {
    // Encrypt's exception for empty data is caught below and reported as false. Setting the entry
    // is not enough for success; save must succeed too.
    Preferences::setString(fileName, encrypted ? crypto.Encrypt(data) : data);
    saved = Preferences::save();
  } catch (const std::exception&) {
    saved = false;
  }
  FileWriteCompelte().raise(saved);
}

}  // namespace data
