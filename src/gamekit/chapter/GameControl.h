#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "src/events/MouseEventType.h"

namespace VyrUtils::Interface {

// The continue and restart buttons shown after a chapter game: continue returns to the chapter
// screen, restart loads the game last ended again.
class GameControl : public platform::Component {
 public:
  // Of the game whose outro was filed last; the chapter game bases set them when a game ends.
  static inline int32_t lastOutroGameIndex = 0;
  static inline int32_t lastOutroCapIndex = 0;

  platform::Ref<platform::SceneObject> continueButton;
  platform::Ref<platform::SceneObject> restartButton;

  // Takes the chapter and game numbers of a chapter game's scene name for the restart; a name
  // that has none leaves them as they were, with a warning.
  static void rememberOutroOf(const std::string& sceneName);

  void awake() override;

  void doContinueClick(platform::SceneObject* target, events::MouseEventType type);
  void doRestartClick(platform::SceneObject* target, events::MouseEventType type);

 private:
  // The next scene is the chapter screen's business, whatever the navigation was about.
  void markChapterNavigation();
};

}  // namespace VyrUtils::Interface
