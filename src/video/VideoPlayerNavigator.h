#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "src/chapters/ActionList.h"
#include "src/video/IFullscreenPlayer.h"
#include "src/video/MovieConfig.h"

namespace video {

// Decides where the app goes after a movie: by the request's scene names, or by the current
// chapter's play list when the request follows it and a chapter is current.
class VideoPlayerNavigator : public platform::Component {
 public:
  // The request being played; the player sets it whenever it takes one.
  std::shared_ptr<MovieConfig> config;
  // The player whose controls hand over here, set with `config`. Re-armed when an operation
  // changes nothing, so that its controls do not stay dead.
  platform::Ref<IFullscreenPlayer> player;

  // Each throws std::logic_error while no request is set.
  virtual void doSkip();
  virtual void goBack();
  virtual void doContinue() = 0;
  virtual void doRestart();
  virtual void loadScene(const std::string& levelName) = 0;
  // The movie ended, the keyboard skip was used, or the scene never became ready.
  virtual void videoDone();

 protected:
  const MovieConfig& request() const;
  // The current chapter when the request follows the play list; none otherwise.
  chapters::ActionList* playList() const;
  void rearmPlayer();
  // Runs the play list; when it comes to rest on a placeholder, which runs nothing, the player
  // stays where it is and its controls are given back.
  void proceed(chapters::ActionList& chapter, bool advance);
  // In the background, without the navigator's loading screen.
  static void loadDirectly(const std::string& levelName);
};

}  // namespace video
