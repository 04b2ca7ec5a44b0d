#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "src/games/game03/ClickableShape.h"
#include "src/games/game03/MemoryShapeGame.h"
#include "src/visual/ParticleSystemCleaner.h"

namespace scenes {

// What the memory-shapes scene hands its game component, as the editor would have set it.
struct Game3Content {
  static constexpr const char* SCENE = "zavad4game3";
  static constexpr const char* STARS_TEMPLATE = "Game3Stars";
  static constexpr const char* MATCH_CLIP = "Sounds/Game3/match";
  // The spoken words, each clip named by its word, in the cards' kind order.
  static constexpr const char* WORDS[] = {"Sounds/Game3/cerc", "Sounds/Game3/pătrat", "Sounds/Game3/triunghi",
                                          "Sounds/Game3/stea", "Sounds/Game3/inimă",  "Sounds/Game3/dreptunghi"};
  static constexpr int CARDS = 6;

  platform::Ref<VyrUtils::Visual::ParticleSystemCleaner> starsFX;
  std::vector<platform::Ref<Games::Game3::ClickableShape>> shapes;
  std::shared_ptr<platform::AudioClip> matchClip;
  std::vector<std::shared_ptr<platform::AudioClip>> allWords;
  int rounds = 2;

  // Builds the scene's objects in the scene being loaded.
  static Game3Content build();
  // The game component, set up from the content, on an object of its own.
  static Games::Game3::MemoryShapeGame& addGame(const Game3Content& content);
  // The template the scene copies from; once per process.
  static void registerTemplates();
};

}  // namespace scenes
