#pragma once

#include "platform/core/Templates.h"
#include "scenes/CrayonCalcContent.h"
#include "scenes/CrayonPieces.h"
#include "src/games/game10/ObjectSubstractionCalcGame.h"

namespace scenes {

// What the crossed-out subtraction scene hands its game component, as the editor would have set it.
struct Game10Content : CrayonCalcContent {
  static constexpr const char* SCENE = "zavad4game10";
  static constexpr const char* STARS_TEMPLATE = "Game10Stars";
  static constexpr const char* LINE_TEMPLATE = "Game10Line";
  static constexpr const char* GOOD_FX = "Sounds/Game10/goodFX";
  static constexpr const char* BAD_FX = "Sounds/Game10/badFX";
  static constexpr int FIRST_ROW = 9;
  static constexpr int RESULT_ROW = 8;

  platform::Template line{LINE_TEMPLATE};

  // Builds the scene's objects in the scene being loaded.
  static Game10Content build();
  // The game component, set up from the content, on an object of its own.
  static Games::Game10::ObjectSubstractionCalcGame& addGame(const Game10Content& content);
  // The stars and the line that crosses out a crayon; once per process.
  static void registerTemplates();
};

}  // namespace scenes
