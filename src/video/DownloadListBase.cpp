/*
 * Parses into a local list first, so a throwing parse leaves both vectors untouched.
 */
#include "src/video/DownloadListBase.h"

#include "src/video/VideoList.h"

namespace video {

void DownloadListBase::parse(const std::string& json) {
  VideoList list = VideoList::parse(json);
  fileNames = std::move(list.names);
  fileSizeInBytes = std::move(list.sizes);
}

}  // namespace video
