#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "src/events/MouseEventSystem.h"
#include "src/events/MouseEventType.h"

namespace shell {

// An entry of the games menu: "intro" plays the intro movie, "gameN" plays game N's intro movie
// and then opens the game's scene. A sprite button shows its first child while hovered.
class GameButton : public platform::Component {
 public:
  static constexpr const char* INTRO = "intro";
  static constexpr const char* GAME_PREFIX = "game";
  static constexpr const char* GAME_SCENE_PREFIX = "zavad4game";

  platform::Ref<platform::SceneObject> overTarget;
  platform::Ref<events::MouseEventSystem> mouseEventSystem;

  void HandleMouseEvent(platform::SceneObject* target, events::MouseEventType type);
  void OpenGame();

  void start() override;
};

}  // namespace shell
