#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "src/gamekit/LifeHUD.h"
#include "src/games/game06/LogicShapeGame.h"
#include "src/visual/ObjectSequence.h"
#include "src/visual/ParticleSystemCleaner.h"

namespace scenes {

// What the shape-pattern scene hands its game component, as the editor would have set it.
struct Game6Content {
  static constexpr const char* SCENE = "zavad4game6";
  static constexpr const char* STARS_TEMPLATE = "Game6Stars";
  static constexpr const char* GOOD_FX = "Sounds/Game6/goodFX";
  static constexpr const char* BAD_FX = "Sounds/Game6/badFX";
  static constexpr int SLOTS = 8;
  static constexpr int KINDS = 5;
  static constexpr int VARIANTS = 4;
  static constexpr int ANSWERS = 3;
  static constexpr int LIVES = 3;

  std::shared_ptr<platform::AudioClip> goodFXClip;
  std::shared_ptr<platform::AudioClip> badFXClip;
  // A prototype: never active, only copied.
  platform::Ref<VyrUtils::Visual::ParticleSystemCleaner> starsFX;
  // "Slot1"… left to right; every shape has the kinds "Circle", "Square", "Triangle", "Star",
  // "Heart", each with the same colour variants.
  std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>> logicShapes;
  platform::Ref<VyrUtils::Visual::ObjectSequence> robo;
  platform::Ref<platform::SceneObject> qMark;
  // "Answer1"… left to right, each with a collider.
  std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>> answerShapes;
  platform::Ref<VyrUtils::GameUtil::LifeHUD> lifeHUD;
  int toAsk = 4;

  // Builds the scene's objects in the scene being loaded.
  static Game6Content build();
  // The game component, set up from the content, on an object of its own.
  static Games::Game6::LogicShapeGame& addGame(const Game6Content& content);
  static void registerTemplates();
};

}  // namespace scenes
