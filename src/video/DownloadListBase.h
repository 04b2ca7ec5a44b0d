/*
 * Keeps names and byte sizes in two vectors that parse replaces together; the getters return
 * copies, so a caller's list survives a later parse.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/video/IDownloadList.h"

namespace video {

// The one implementation behind both list readers.
class DownloadListBase : public IDownloadList {
 public:
  std::vector<std::string> getFileNames() const override { return fileNames; }
  std::vector<int64_t> getFileSizez() const override { return fileSizeInBytes; }
  void parse(const std::string& json) override;

  std::vector<std::string> fileNames;
  std::vector<int64_t> fileSizeInBytes;
};

}  // namespace video
