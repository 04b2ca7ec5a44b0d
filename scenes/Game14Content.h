#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "src/gamekit/LifeHUD.h"
#include "src/games/game14/MouseIcecreamGame.h"
#include "src/visual/ObjectSequence.h"
#include "src/visual/ParticleSystemCleaner.h"

namespace scenes {

// What the ice-cream scene hands its game component, as the editor would have set it.
struct Game14Content {
  static constexpr const char* SCENE = "zavad4game14";
  static constexpr const char* STARS_TEMPLATE = "Game14Stars";
  static constexpr const char* OBJECTS_TEMPLATE = "Game14Objects";
  static constexpr const char* GOOD_FX = "Sounds/Game14/goodFX";
  static constexpr const char* BAD_FX = "Sounds/Game14/badFX";
  // The spoken names, one per kind of thing in the pictures.
  static constexpr const char* CLIPS[] = {"Sounds/Game14/mere",   "Sounds/Game14/pere", "Sounds/Game14/prune",
                                          "Sounds/Game14/banane", "Sounds/Game14/nuci", "Sounds/Game14/gutui"};
  static constexpr int SCOOPS = 4;
  static constexpr int COLORS = 5;
  static constexpr int LIVES = 3;

  std::shared_ptr<platform::AudioClip> goodFXClip;
  std::shared_ptr<platform::AudioClip> badFXClip;
  platform::Ref<VyrUtils::Visual::ParticleSystemCleaner> starsFX;
  std::vector<std::shared_ptr<platform::AudioClip>> Clips;
  platform::Ref<VyrUtils::Visual::ObjectSequence> mouseMouth;
  platform::Ref<VyrUtils::Visual::ObjectSequence> objectsTemplate;
  platform::Ref<VyrUtils::Visual::ObjectSequence> globe;
  platform::Ref<platform::SceneObject> cornet;
  platform::Ref<platform::SceneObject> relistenButton;
  platform::Ref<platform::SceneObject> checkButton;
  platform::Ref<VyrUtils::GameUtil::LifeHUD> lifeHUD;
  int toAsk = 3;

  // Builds the scene's objects in the scene being loaded.
  static Game14Content build();
  // The game component, set up from the content, on an object of its own.
  static Games::Game14::MouseIcecreamGame& addGame(const Game14Content& content);
  // The stars and the pictures; once per process.
  static void registerTemplates();
};

}  // namespace scenes
