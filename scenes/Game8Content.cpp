#include "scenes/Game8Content.h"

#include "platform/core/Templates.h"
#include "scenes/SceneKit.h"

namespace scenes {

void Game8Content::registerTemplates() { platform::Templates::registerTemplate(STARS_TEMPLATE, kit::buildStars); }

Game8Content Game8Content::build() {
  Game8Content content;
  // The sum across the top: first + second = answer.
  content.buildCalculation({{0.96f, 0.93f, 0.85f, 1}, GOOD_FX, BAD_FX, STARS_TEMPLATE, "+"});

  // The two terms as crayons, and under a rule the row the result fills.
  content.firstCrayonsArray = CrayonPieces::crayonRow("FirstCrayon", FIRST_ROW, {-8.2f, 1.9f, 0});
  content.secondCrayonsArray = CrayonPieces::crayonRow("SecondCrayon", SECOND_ROW, {-8.2f, 0.1f, 0});
  CrayonPieces::rule({-5.2f, -1.2f, 0});
  content.resultCrayonsArray = CrayonPieces::crayonRow("ResultCrayon", RESULT_ROW, {-8.2f, -2.7f, 0});

  content.buildControls();
  auto& generator = *content.simpleCalc;
  generator.useAddition = true;
  generator.firstTermRange = {1, 5};
  generator.secondTermRange = {1, 4};
  generator.resultRange = {1, 9};
  return content;
}

Games::Game8::CrayonsCalcGame& Game8Content::addGame(const Game8Content& content) {
  auto& game = content.addCalcGame<Games::Game8::CrayonsCalcGame>("CrayonsCalcGame");
  game.secondCrayonsArray = content.secondCrayonsArray;
  return game;
}

}  // namespace scenes
