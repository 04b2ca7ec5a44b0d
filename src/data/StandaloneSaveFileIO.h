#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "src/data/AbstractSaveFileIO.h"
#include "src/data/Crypto.h"
#include "src/data/ISaveFileIO.h"

namespace data {

// The desktop layer: "<documents>/<folder>/<name>.sav", written on a worker thread. Writes of
// one path, from any layer, run one at a time; a write asked for while another runs waits, and
// only the latest waiting text is written. Each WriteFile gets one completion, raised on the main
// thread, with the outcome of the write that carried its text or a newer one.
class StandaloneSaveFileIO : public AbstractSaveFileIO<Crypto>, public ISaveFileIO {
 public:
  static constexpr int MAX_RETRIES = 5;
  static constexpr std::chrono::milliseconds RETRY_DELAY{200};

  StandaloneSaveFileIO();

  std::filesystem::path path(const std::string& folderName, const std::string& fileName) const;

  FileWriteHandler& FileWriteCompelte() override { return *fileWriteCompelte_; }
  std::string ReadFile(const std::string& folderName, const std::string& fileName, bool encrypted) override;
  // Returns at once; the completion follows on a later frame.
  void WriteFile(const std::string& folderName, const std::string& fileName, const std::string& data,
                 bool encrypted) override;
  bool SaveFileExists(const std::string& folderName, const std::string& fileName) override;
  std::optional<std::string> KeepBadCopy(const std::string& folderName, const std::string& fileName) override;

 private:
  void WriteFileAsync(const std::string& folderName, const std::string& fileName, const std::string& data);

  std::filesystem::path baseFolder;
  // Shared with the writes in flight, which may outlive the layer.
  std::shared_ptr<FileWriteHandler> fileWriteCompelte_ = std::make_shared<FileWriteHandler>();
};

}  // namespace data
