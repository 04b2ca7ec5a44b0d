#pragma once

namespace video {

// What the play list and the video navigators need of the movie scene's full-screen player,
// which itself depends on both.
class IFullscreenPlayer {
 public:
  virtual ~IFullscreenPlayer() = default;

  // Takes the pending movie request and plays it here, without leaving the scene.
  virtual void GetConfig() = 0;
  // The controls accept input again; a navigator calls it when a control it was handed changes
  // nothing, since every control disarms the player before it hands over.
  virtual void setCanClick(bool canClick) = 0;
};

}  // namespace video
