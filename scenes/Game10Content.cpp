#include "scenes/Game10Content.h"

#include "platform/render/PlaceholderSprites.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/SceneKit.h"

namespace scenes {

using platform::Color;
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
  kit::mainCamera({0.90f, 0.95f, 0.90f, 1});

  Game10Content content;
  content.goodFXClip = platform::AudioClip::load(GOOD_FX);
  content.badFXClip = platform::AudioClip::load(BAD_FX);
  content.starsFX =
      platform::Templates::get().prototypeComponent<VyrUtils::Visual::ParticleSystemCleaner>(STARS_TEMPLATE);

  // The subtraction across the top: first − second = answer.
  content.firstTerm = &CrayonPieces::numberDisplay("FirstTerm", {-5.0f, 3.7f, 0});
  CrayonPieces::sign("−", {-4.0f, 3.7f, 0});
  content.secondTerm = &CrayonPieces::numberDisplay("SecondTerm", {-3.0f, 3.7f, 0});
  CrayonPieces::sign("=", {-2.0f, 3.7f, 0});
  content.blinker = &CrayonPieces::answerPlace({-1.0f, 3.7f, 0});
  content.resultTerm = &CrayonPieces::numberDisplay("ResultTerm", {-1.0f, 3.7f, 0});

  // The first term as crayons, some crossed out, and under a rule the row the result fills.
  content.firstCrayonsArray = CrayonPieces::crayonRow("FirstCrayon", FIRST_ROW, {-8.2f, 1.4f, 0});
  auto& rule = SceneObject::create("Rule");
  rule.transform().setPosition({-5.2f, -0.5f, 0});
  kit::sprite(rule, PlaceholderSprites::rectangle(700, 8, {0.15f, 0.15f, 0.35f, 1}), 2);
  content.resultCrayonsArray = CrayonPieces::crayonRow("ResultCrayon", RESULT_ROW, {-8.2f, -2.2f, 0});

  content.keyboard = &CrayonPieces::keypad();
  content.checkButton = &CrayonPieces::checkButton({5.85f, -1.2f, 0});

  auto& generator = SceneObject::create("CalcGenerator").addComponent<MathUtil::SimpleCalcGenerator>();
  generator.useAddition = false;
  generator.useSubstraction = true;
  generator.firstTermRange = {3, 9};
  generator.secondTermRange = {1, 3};
  generator.resultRange = {1, 8};
  content.simpleCalc = &generator;

  content.lifeHUD = &kit::hearts(CrayonPieces::LIVES);
  return content;
}

Games::Game10::ObjectSubstractionCalcGame& Game10Content::addGame(const Game10Content& content) {
  auto& game =
      SceneObject::create("ObjectSubstractionCalcGame").addComponent<Games::Game10::ObjectSubstractionCalcGame>();
  game.goodFXClip = content.goodFXClip;
  game.badFXClip = content.badFXClip;
  game._blinker = content.blinker;
  game.line = content.line;
  game.starsFX = content.starsFX;
  game.firstTerm = content.firstTerm;
  game.secondTerm = content.secondTerm;
  game.resultTerm = content.resultTerm;
  game.firstCrayonsArray = content.firstCrayonsArray;
  game.resultCrayonsArray = content.resultCrayonsArray;
  game.checkButton = content.checkButton;
  game.toAsk = content.toAsk;
  game.keyboard = content.keyboard;
  game.simpleCalc = content.simpleCalc;
  game.lifeHUD = content.lifeHUD;
  return game;
}

}  // namespace scenes
