/*
 * Keeps at most one movie request waiting: Create fills the slot, replacing what was there, and
 * Consume hands the request over and empties it. A static reset empties it too, so no request
 * outlives the reset.
 */
#include "src/video/MovieConfig.h"

#include <utility>

#include "platform/core/Statics.h"

namespace video {

namespace {
platform::StaticReset resetRequest{[] { MovieConfig::Consume(); }};
}

// Built on first use, so the slot is ready even if another file's static initializer reaches it
// first.
std::shared_ptr<MovieConfig>& MovieConfig::lastInstance() {
  static std::shared_ptr<MovieConfig> pending;
  return pending;
}

void MovieConfig::Create(std::string targetMovie, std::optional<std::string> targetScene,
                         std::optional<std::string> prevScene, bool skipable, bool useLoadingScreen, bool showControlUI,
                         bool showRestartAndContinue, bool useActionListForNavigation, MovieType type,
                         bool hideBackButton) {
  auto request = std::make_shared<MovieConfig>();
  request->targetMovie = std::move(targetMovie);
  request->targetScene = std::move(targetScene);
  request->prevScene = std::move(prevScene);
  request->skipable = skipable;
  request->useLoadingScreen = useLoadingScreen;
  request->showControlUI = showControlUI;
  request->showRestartAndContinue = showRestartAndContinue;
  request->useActionListForNavigation = useActionListForNavigation;
  request->type = type;
  request->hideBackButton = hideBackButton;
  lastInstance() = std::move(request);
}

// Taking and clearing are one step, so a second call without a new Create returns null.
std::shared_ptr<MovieConfig> MovieConfig::Consume() { return std::exchange(lastInstance(), nullptr); }

bool MovieConfig::Exists() { return lastInstance() != nullptr; }

// FORCED_TEMP_FILE decides alone: it gives true even under FROM_STREAMING_ASSETS, where NORMAL
// gives false.
bool MovieConfig::usesTemporaryCopy(MobileVideoPlaybackMode mode) const {
  return type == MovieType::FORCED_TEMP_FILE || mode == MobileVideoPlaybackMode::FROM_FILE_SYSTEM;
}

}  // namespace video
