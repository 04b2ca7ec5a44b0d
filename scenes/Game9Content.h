#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "src/gamekit/LifeHUD.h"
#include "src/games/game09/FindGoodBankGame.h"
#include "src/visual/ObjectSequence.h"
#include "src/visual/ParticleSystemCleaner.h"

namespace scenes {

// What the find-the-place scene hands its game component, as the editor would have set it.
struct Game9Content {
  static constexpr const char* SCENE = "zavad4game9";
  static constexpr const char* CHARACTERS_TEMPLATE = "Game9Characters";
  static constexpr const char* STARS_TEMPLATE = "Game9Stars";
  static constexpr const char* GOOD_FX = "Sounds/Game9/goodFX";
  static constexpr const char* BAD_FX = "Sounds/Game9/badFX";
  // The benches, named for where and how big a seated character is.
  static constexpr const char* BANKS[] = {"Banca1_1", "Banca1_3", "Banca3_1", "Banca3_3", "Banca2_2", "Banca2_0"};
  // One clue per bench, in bench order.
  static constexpr const char* CLUES[] = {"Sounds/Game9/clue1", "Sounds/Game9/clue2", "Sounds/Game9/clue3",
                                          "Sounds/Game9/clue4", "Sounds/Game9/clue5", "Sounds/Game9/clue6"};
  static constexpr int LIVES = 3;

  std::shared_ptr<platform::AudioClip> goodFXClip;
  std::shared_ptr<platform::AudioClip> badFXClip;
  std::vector<std::shared_ptr<platform::AudioClip>> clips;
  // Prototypes: never active, only copied.
  platform::Ref<VyrUtils::Visual::ParticleSystemCleaner> starsFX;
  platform::Ref<VyrUtils::Visual::ObjectSequence> charactersTemplate;
  std::vector<platform::Ref<platform::SceneObject>> banks;
  platform::Ref<platform::SceneObject> relistenButton;
  platform::Ref<VyrUtils::GameUtil::LifeHUD> lifeHUD;
  int toAsk = 3;

  // Builds the scene's objects in the scene being loaded.
  static Game9Content build();
  // The game component, set up from the content, on an object of its own.
  static Games::Game9::FindGoodBankGame& addGame(const Game9Content& content);
  // The templates the scene copies from; once per process.
  static void registerTemplates();
};

}  // namespace scenes
