#pragma once

#include <string>

#include "src/video/VideoPlayerNavigator.h"

namespace video {

// Continue leaves for the main menu, so a chapter game's outro can be left; scene changes
// through the loading screen arrive as a navigation to the chapter screen.
class DazezeVideoPlayerNavigator : public VideoPlayerNavigator {
 public:
  void doContinue() override { loadScene("Interface"); }
  void loadScene(const std::string& levelName) override;
};

}  // namespace video
