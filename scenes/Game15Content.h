#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Sprite.h"
#include "src/gamekit/LifeHUD.h"
#include "src/games/game15/LetterPaperGame.h"
#include "src/visual/ObjectSequence.h"
#include "src/visual/ParticleSystemCleaner.h"

namespace scenes {

// What the letter-paper scene hands its game component, as the editor would have set it.
struct Game15Content {
  static constexpr const char* SCENE = "zavad4game15";
  static constexpr const char* STARS_TEMPLATE = "Game15Stars";
  static constexpr const char* BAD_FX = "Sounds/Game15/badFX";
  // The capitals on the papers, in each paper's sequence order.
  static constexpr const char* LETTERS[] = {"A", "Ă", "B", "C", "E", "Î", "M", "O", "Ș", "T"};
  // The spoken letters, each named by its letter in lower case.
  static constexpr const char* LETTER_CLIPS[] = {
      "Sounds/Game15/a", "Sounds/Game15/ă", "Sounds/Game15/b", "Sounds/Game15/c", "Sounds/Game15/e",
      "Sounds/Game15/î", "Sounds/Game15/m", "Sounds/Game15/o", "Sounds/Game15/ș", "Sounds/Game15/t"};
  static constexpr int PAPERS = 10;
  static constexpr int LIVES = 3;

  std::shared_ptr<platform::AudioClip> badFXClip;
  platform::Ref<VyrUtils::Visual::ParticleSystemCleaner> starsFX;
  std::vector<std::shared_ptr<platform::Sprite>> paperSprites;
  std::vector<std::shared_ptr<platform::AudioClip>> LetterClips;
  // "Paper1"…, each with its "Letters" sequence.
  std::vector<platform::Ref<platform::SceneObject>> papers;
  std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>> letters;
  platform::Ref<VyrUtils::Visual::ObjectSequence> mouseMouth;
  platform::Ref<platform::SceneObject> relistenButton;
  platform::Ref<VyrUtils::GameUtil::LifeHUD> lifeHUD;
  int toAsk = 10;

  // Builds the scene's objects in the scene being loaded.
  static Game15Content build();
  // The game component, set up from the content, on an object of its own.
  static Games::Game15::LetterPaperGame& addGame(const Game15Content& content);
  // The stars template; once per process.
  static void registerTemplates();
};

}  // namespace scenes
