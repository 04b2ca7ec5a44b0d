#include "scenes/Game10Content.h"

#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/render/PlaceholderSprites.h"
#include "scenes/SceneKit.h"

namespace scenes {

using platform::PlaceholderSprites;
using platform::SceneObject;

namespace {

// A slanted bar over the crayon it is placed on; slanted on a child, so the game's own rotation
// given to the copy leaves the slant as it is.
void buildLine(SceneObject& root) {
  kit::part("Bar", root, {0, 0.15f, 0}, PlaceholderSprites::roundedRectangle(110, 14, 7, {0.15f, 0.15f, 0.2f, 1}), 8)
      .transform()
      .setLocalRotation(platform::Quat::euler(0, 0, 60));
}

}  // namespace

void Game10Content::registerTemplates() {
  platform::Templates::registerTemplate(STARS_TEMPLATE, kit::buildStars);
  platform::Templates::registerTemplate(LINE_TEMPLATE, buildLine);
}

Game10Content Game10Content::build() {
  Game10Content content;
  // The subtraction across the top: first − second = answer.
  content.buildCalculation({{0.90f, 0.95f, 0.90f, 1}, GOOD_FX, BAD_FX, STARS_TEMPLATE, "−"});

  // The first term as crayons, some crossed out, and under a rule the row the result fills.
  content.firstCrayonsArray = CrayonPieces::crayonRow("FirstCrayon", FIRST_ROW, {-8.2f, 1.4f, 0});
  CrayonPieces::rule({-5.2f, -0.5f, 0});
  content.resultCrayonsArray = CrayonPieces::crayonRow("ResultCrayon", RESULT_ROW, {-8.2f, -2.2f, 0});

  content.buildControls();
  auto& generator = *content.simpleCalc;
  generator.useAddition = false;
  generator.useSubstraction = true;
  generator.firstTermRange = {3, 9};
  generator.secondTermRange = {1, 3};
  generator.resultRange = {1, 8};
  return content;
}

Games::Game10::ObjectSubstractionCalcGame& Game10Content::addGame(const Game10Content& content) {
  auto& game = content.addCalcGame<Games::Game10::ObjectSubstractionCalcGame>("ObjectSubstractionCalcGame");
  game.line = content.line;
  return game;
}

}  // namespace scenes
