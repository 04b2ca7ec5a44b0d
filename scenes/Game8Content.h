#pragma once

#include "scenes/CrayonCalcContent.h"
#include "scenes/CrayonPieces.h"
#include "src/games/game08/CrayonsCalcGame.h"

namespace scenes {

// What the crayon calculation scene hands its game component, as the editor would have set it.
struct Game8Content : CrayonCalcContent {
  static constexpr const char* SCENE = "zavad4game8";
  static constexpr const char* STARS_TEMPLATE = "Game8Stars";
  static constexpr const char* GOOD_FX = "Sounds/Game8/goodFX";
  static constexpr const char* BAD_FX = "Sounds/Game8/badFX";
  static constexpr int FIRST_ROW = 5;
  static constexpr int SECOND_ROW = 4;
  static constexpr int RESULT_ROW = 9;

  CrayonPieces::CrayonRow secondCrayonsArray;

  // Builds the scene's objects in the scene being loaded.
  static Game8Content build();
  // The game component, set up from the content, on an object of its own.
  static Games::Game8::CrayonsCalcGame& addGame(const Game8Content& content);
  // The stars template; once per process.
  static void registerTemplates();
};

}  // namespace scenes
