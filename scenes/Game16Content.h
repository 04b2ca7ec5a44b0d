#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "src/gamekit/LifeHUD.h"
#include "src/games/game16/BeeGoferNeighborNumberGame.h"
#include "src/visual/ObjectSequence.h"
#include "src/visual/ParticleSystemCleaner.h"

namespace scenes {

// What the neighbour-number scene hands its game component, as the editor would have set it.
struct Game16Content {
  static constexpr const char* SCENE = "zavad4game16";
  static constexpr const char* STARS_TEMPLATE = "Game16Stars";
  static constexpr const char* GOOD_FX = "Sounds/Game16/goodFX";
  static constexpr const char* BAD_FX = "Sounds/Game16/badFX";
  static constexpr int LIVES = 3;

  std::shared_ptr<platform::AudioClip> goodFXClip;
  std::shared_ptr<platform::AudioClip> badFXClip;
  // Right of figure 0, then left of it.
  std::vector<platform::Ref<platform::SceneObject>> neighborPositions;
  platform::Ref<VyrUtils::Visual::ParticleSystemCleaner> starsFX;
  // "Gofer0"…"Gofer5": looks plain, answer and found, then a number display of 0-9.
  std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>> gofers;
  int toAsk = 3;
  platform::Ref<VyrUtils::GameUtil::LifeHUD> lifeHUD;

  // Builds the scene's objects in the scene being loaded.
  static Game16Content build();
  // The game component, set up from the content, on an object of its own.
  static Games::Game16::BeeGoferNeighborNumberGame& addGame(const Game16Content& content);
  // The stars template; once per process.
  static void registerTemplates();
};

}  // namespace scenes
