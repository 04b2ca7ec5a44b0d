#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "src/data/AbstractSaveFileIO.h"
#include "src/data/Crypto.h"
#include "src/data/ISaveFileIO.h"

namespace data {

// The save file as "<persistent data>/<name>.sav"; the folder name is not used. Writes replace
// the file through a temporary sibling, so a crash leaves the old or the new document.
class AndroidSaveFileIO : public AbstractSaveFileIO<Crypto>, public ISaveFileIO {
 public:
  static std::filesystem::path path(const std::string& fileName);

  FileWriteHandler& FileWriteCompelte() override { return fileWriteCompelte_; }
  std::string ReadFile(const std::string& folderName, const std::string& fileName, bool encrypted) override;
  void WriteFile(const std::string& folderName, const std::string& fileName, const std::string& data,
                 bool encrypted) override;
  bool SaveFileExists(const std::string& folderName, const std::string& fileName) override;
  std::optional<std::string> KeepBadCopy(const std::string& folderName, const std::string& fileName) override;

 private:
  FileWriteHandler fileWriteCompelte_;
};

}  // namespace data
