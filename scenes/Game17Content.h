#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "src/gamekit/LifeHUD.h"
#include "src/games/game17/FlowerBeeShapeGame.h"

namespace scenes {

// What the flower-shape scene hands its game component, as the editor would have set it.
struct Game17Content {
  static constexpr const char* SCENE = "zavad4game17";
  static constexpr const char* GOOD_FX = "Sounds/Game17/goodFX";
  static constexpr const char* BAD_FX = "Sounds/Game17/badFX";
  // Each clip is named like the shape it names.
  static constexpr const char* CLIPS[] = {"Sounds/Game17/cerc", "Sounds/Game17/pătrat", "Sounds/Game17/triunghi",
                                          "Sounds/Game17/stea", "Sounds/Game17/inimă",  "Sounds/Game17/dreptunghi"};
  static constexpr int FLOWERS = 6;
  static constexpr int LOOKS = 4;
  static constexpr int LIVES = 3;

  std::shared_ptr<platform::AudioClip> goodFXClip;
  std::shared_ptr<platform::AudioClip> badFXClip;
  std::vector<std::shared_ptr<platform::AudioClip>> Clips;
  platform::Ref<platform::SceneObject> Bee;
  // "Flower1"…: a look sequence "Looks", then a shape sequence "Shapes".
  std::vector<platform::Ref<platform::SceneObject>> Flowers;
  platform::Ref<platform::SceneObject> relisteButton;
  float distance = 1;
  float time = 0.3f;
  platform::Ref<VyrUtils::GameUtil::LifeHUD> lifeHUD;
  int toAsk = 5;

  // Builds the scene's objects in the scene being loaded.
  static Game17Content build();
  // The game component, set up from the content, on an object of its own.
  static Games::Game17::FlowerBeeShapeGame& addGame(const Game17Content& content);
};

}  // namespace scenes
