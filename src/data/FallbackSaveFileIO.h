#pragma once

#include <string>

#include "src/data/AbstractSaveFileIO.h"
#include "src/data/Crypto.h"
#include "src/data/ISaveFileIO.h"

namespace data {

// The save file as a text in the preferences store under its name; the folder name is not used.
// The store saves itself atomically.
class FallbackSaveFileIO : public AbstractSaveFileIO<Crypto>, public ISaveFileIO {
 public:
  FileWriteHandler& FileWriteCompelte() override { return fileWriteCompelte_; }
  std::string ReadFile(const std::string& folderName, const std::string& fileName, bool encrypted) override;
  void WriteFile(const std::string& folderName, const std::string& fileName, const std::string& data,
                 bool encrypted) override;
  bool SaveFileExists(const std::string& folderName, const std::string& fileName) override;

 private:
  FileWriteHandler fileWriteCompelte_;
};

}  // namespace data
