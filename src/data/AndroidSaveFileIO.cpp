/*
 * Keeps each save as one file in the persistent data folder and passes its text through the cipher
 * when the caller asks for it. A read reports a failed decryption by throwing, while the result of
 * a disk write reaches callers through the completion event.
 */
#include "src/data/AndroidSaveFileIO.h"

#include "platform/storage/Folders.h"
#include "src/data/StoredFile.h"

namespace data {

std::filesystem::path AndroidSaveFileIO::path(const std::string& fileName) {
  return platform::storage::Folders::persistentDataPath() / (fileName + ".sav");
}

bool AndroidSaveFileIO::SaveFileExists(const std::string&, const std::string& fileName) {
  return StoredFile::exists(path(fileName));
}

std::string AndroidSaveFileIO::ReadFile(const std::string&, const std::string& fileName, bool encrypted) {
  std::string text = StoredFile::read(path(fileName));
  return encrypted ? decryptStored(text, "Could not parse data") : text;
}

void AndroidSaveFileIO::WriteFile(const std::string&, const std::string& fileName, const std::string& data,
                                  bool encrypted) {
  // Encrypt throws for empty data, so in that case nothing is written and the completion event is
  // not raised.
  std::string text = encrypted ? crypto.Encrypt(data) : data;
  FileWriteCompelte().raise(StoredFile::write(path(fileName), text));
}

std::optional<std::string> AndroidSaveFileIO::KeepBadCopy(const std::string&, const std::string& fileName) {
  return StoredFile::keepBad(path(fileName));
}

}  // namespace data
