#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "src/gamekit/LifeHUD.h"
#include "src/games/game11/BalloonWordGame.h"
#include "src/visual/ObjectSequence.h"
#include "src/visual/ParticleSystemCleaner.h"

namespace scenes {

// What the word-part scene hands its game component, as the editor would have set it.
struct Game11Content {
  static constexpr const char* SCENE = "zavad4game11";
  static constexpr const char* BALLOON_TEMPLATE = "Game11Balloon";
  static constexpr const char* STARS_TEMPLATE = "Game11Stars";
  static constexpr const char* GOOD_FX = "Sounds/Game11/goodFX";
  static constexpr const char* BAD_FX = "Sounds/Game11/badFX";
  // The spoken words, each clip named by its word, in word order.
  static constexpr const char* WORDS[] = {"Sounds/Game11/pisică", "Sounds/Game11/căsuță", "Sounds/Game11/ciupercă",
                                          "Sounds/Game11/lopată"};
  static constexpr int CLOUDS = 3;
  // Each word's parts in reading order, one per cloud.
  static constexpr std::array<std::array<const char*, CLOUDS>, 4> PARTS{
      {{"pi", "si", "că"}, {"că", "su", "ță"}, {"ciu", "per", "că"}, {"lo", "pa", "tă"}}};
  static constexpr int LIVES = 3;

  std::shared_ptr<platform::AudioClip> goodFXClip;
  std::shared_ptr<platform::AudioClip> badFXClip;
  std::vector<std::shared_ptr<platform::AudioClip>> Clips;
  // Prototype: never active, only copied.
  platform::Ref<VyrUtils::Visual::ParticleSystemCleaner> starsFX;
  platform::Template ballonTemplate{BALLOON_TEMPLATE};
  std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>> clouds;
  platform::Ref<platform::SceneObject> checkButton;
  platform::Ref<platform::SceneObject> relistenButton;
  platform::Ref<VyrUtils::GameUtil::LifeHUD> lifeHUD;
  int toAsk = 3;

  // Builds the scene's objects in the scene being loaded.
  static Game11Content build();
  // The game component, set up from the content, on an object of its own.
  static Games::Game11::BalloonWordGame& addGame(const Game11Content& content);
  // The templates the scene copies from; once per process.
  static void registerTemplates();
};

}  // namespace scenes
