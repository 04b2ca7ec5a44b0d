#pragma once

#include <string>

#include "src/video/VideoPlayerNavigator.h"

namespace video {

// Continue is the end of the movie; scene changes without the loading screen are logged.
class DefaultVideoPlayerNavigator : public VideoPlayerNavigator {
 public:
  void doContinue() override { videoDone(); }
  void loadScene(const std::string& levelName) override;
};

}  // namespace video
