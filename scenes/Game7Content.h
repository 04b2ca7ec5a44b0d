#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "src/gamekit/LifeHUD.h"
#include "src/games/game07/MipoImageLetterGame.h"
#include "src/visual/ObjectSequence.h"
#include "src/visual/ParticleSystemCleaner.h"

namespace scenes {

// What the picture-letter scene hands its game component, as the editor would have set it.
struct Game7Content {
  static constexpr const char* SCENE = "zavad4game7";
  static constexpr const char* STARS_TEMPLATE = "Game7Stars";
  static constexpr const char* IMAGE_TEMPLATE = "Game7Pictures";
  static constexpr const char* GOOD_FX = "Sounds/Game7/goodFX";
  static constexpr const char* BAD_FX = "Sounds/Game7/badFX";
  // Each spoken name is this folder followed by the word.
  static constexpr const char* VOICE_FOLDER = "Sounds/Game7/Words/";
  static constexpr int CIRCLES = 4;
  static constexpr int LIVES = 3;

  // The pictures in their order, named as the letters are written; those at 15, 31, 32 and 34
  // begin with the two-letter groups. The spoken clips carry the same names.
  static constexpr std::array<const char*, 35> WORDS{
      "Arici",     "Banană",  "Casă",      "Dinozaur", "Elefant", "Floare", "Gâscă",   "Hipopotam", "Iepure",
      "Înghețată", "Jucărie", "Lămâie",    "Minge",    "Nucă",    "Oaie",   "Ceas",    "Pisică",    "Rață",
      "Soare",     "Șarpe",   "Trandafir", "Țestoasă", "Umbrelă", "Vapor",  "Zebră",   "Avion",     "Broască",
      "Lebădă",    "Morcov",  "Pește",     "Rachetă",  "Cireașă", "Girafă", "Telefon", "Geantă"};
  // The letters of every circle, in order: every answer of the pictures.
  static constexpr std::array<const char*, 28> LETTERS{"A",  "B", "C", "Ce", "Ci", "D", "E", "F", "G", "Ge",
                                                       "Gi", "H", "I", "Î",  "J",  "L", "M", "N", "O", "P",
                                                       "R",  "S", "Ș", "T",  "Ț",  "U", "V", "Z"};
  static constexpr std::array<const char*, 5> COLOURS{"Red", "Blue", "Green", "Orange", "Purple"};

  std::vector<std::shared_ptr<platform::AudioClip>> Clips;
  std::shared_ptr<platform::AudioClip> goodFXClip;
  std::shared_ptr<platform::AudioClip> badFXClip;
  // Prototypes: never active, only copied.
  platform::Ref<VyrUtils::Visual::ParticleSystemCleaner> starsFX;
  platform::Ref<VyrUtils::Visual::ObjectSequence> imageTemplate;
  platform::Ref<platform::SceneObject> spawnPosition;
  platform::Ref<platform::SceneObject> relistenButton;
  // "Circle1"… left to right.
  std::vector<platform::Ref<platform::SceneObject>> answerCircle;
  platform::Ref<VyrUtils::Visual::ObjectSequence> mipo;
  platform::Ref<VyrUtils::GameUtil::LifeHUD> lifeHUD;
  int toAsk = 5;

  // The resource paths of the spoken names, in the order of the pictures.
  static std::vector<std::string> spokenClips();
  // Builds the scene's objects in the scene being loaded.
  static Game7Content build();
  // The game component, set up from the content, on an object of its own.
  static Games::Game7::MipoImageLetterGame& addGame(const Game7Content& content);
  static void registerTemplates();
};

}  // namespace scenes
