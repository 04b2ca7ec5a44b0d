#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace video {

// A reader of the video list: what the last parse read.
class IDownloadList : public platform::Component {
 public:
  virtual std::vector<std::string> getFileNames() const = 0;
  virtual std::vector<int64_t> getFileSizez() const = 0;
  // Throws as VideoList::parse does, keeping what an earlier parse read.
  virtual void parse(const std::string& json) = 0;
};

}  // namespace video
