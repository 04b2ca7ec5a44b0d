#pragma once

#include <memory>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Event.h"

namespace shell {

// What the navigator needs of the screen that covers a scene change.
class ILoadingScreen {
 public:
  static constexpr int FADE_STATE_GONE = 0;
  static constexpr int FADE_STATE_SHOWN = 1;

  using FadeDoneEvent = platform::Event<ILoadingScreen&, int>;

  virtual ~ILoadingScreen() = default;

  // Raised with FADE_STATE_SHOWN once the display is covered and FADE_STATE_GONE once it is uncovered.
  virtual FadeDoneEvent& FadeDone() = 0;
  virtual void startFadeIn() = 0;
  // Uncovers once `loadOperation` is done and the new scene reports ready.
  virtual void startFadeOut(std::shared_ptr<platform::AsyncOperation> loadOperation) = 0;
  virtual void ShowLoadingText() = 0;
  virtual float getDuration() const = 0;
  // Covers at once, without fading.
  virtual void forceVisible(bool visible) = 0;
  virtual void CleanupTweens() = 0;
};

}  // namespace shell
