/*
 * Builds an addition board and a subtraction board that share one row of digits and signs at the
 * top, with the answer buttons below. Both boards point at the same term displays and operator
 * signs, so the two cannot show different sums at once. Fruits, operators and the result digit
 * start inactive, and the calculation and game components are handed references through which to
 * show them. An Art value local to build() draws each picture once and shares it among the objects
 * that use it. addGame() then copies the references into the game component.
 */
#include "scenes/Game13Content.h"

#include <array>
#include <map>
#include <string>
#include <utility>

#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/PlaceholderSprites.h"
#include "scenes/SceneKit.h"
#include "src/gamekit/NumberRange.h"
#include "src/gamekit/ObjectResetter.h"
#include "src/gamekit/SimpleCalcGenerator.h"

namespace scenes {

using kit::part;
using kit::sprite;
using platform::Color;
using platform::PlaceholderSprites;
using platform::Ref;
using platform::SceneObject;
using platform::Vec3;
using VyrUtils::GameUtil::NumberRange;
using VyrUtils::Visual::ObjectSequence;

namespace {

const Color INK{0.2f, 0.2f, 0.4f, 1};
constexpr int ADDITION_TERM = 5;
constexpr int FRUITS = 9;
// Both boards use these two heights, the calculation's fruits above and the result's fruits below,
// so they occupy the same area of the screen.
constexpr float FRUIT_ROW_Y = 1.2f;
constexpr float RESULT_ROW_Y = -0.9f;

// Kind 3 and anything above it gives the plum, so a further look needs its own case to be told
// apart.
std::shared_ptr<platform::Sprite> drawLook(int kind) {
  switch (kind) {
    case 0: return PlaceholderSprites::circle(80, {0.90f, 0.15f, 0.15f, 1});          // apple
    case 1: return PlaceholderSprites::circle(76, {1.00f, 0.60f, 0.10f, 1});          // orange
    case 2: return PlaceholderSprites::triangle(70, 90, {0.65f, 0.80f, 0.20f, 1});    // pear
    default: return PlaceholderSprites::star(84, {0.55f, 0.25f, 0.65f, 1}, 6, 0.6f);  // plum
  }
}

// Each picture drawn once per scene and shared by every fruit and button showing it: the scene
// holds some two hundred of them.
struct Art {
  std::array<std::shared_ptr<platform::Sprite>, Game13Content::LOOKS> looks;
  std::shared_ptr<platform::Sprite> cross;
  // Keyed by pixel size: 110 for the terms and 90 for the answer buttons. The colour is not in the
  // key, as all digits use INK.
  std::map<int, kit::DigitSprites> digits;

  // Drawn at the first request and reused afterwards. `kind` must be from 0 to LOOKS − 1, since
  // the array access is not checked. The shared pointer is returned by value, so whoever keeps it
  // keeps the sprite after Art is gone.
  std::shared_ptr<platform::Sprite> look(int kind) {
    auto& s = looks[static_cast<size_t>(kind)];
    if (!s) s = drawLook(kind);
    return s;
  }
  std::shared_ptr<platform::Sprite> crossMark() {
    if (!cross) cross = PlaceholderSprites::text("X", 90, {0.15f, 0.10f, 0.10f, 1});
    return cross;
  }
  // The reference points into the map. Adding another size does not move existing map entries, so
  // it stays valid for as long as the Art value lives.
  const kit::DigitSprites& digitsOf(int pixels) {
    auto found = digits.find(pixels);
    if (found == digits.end()) found = digits.emplace(pixels, kit::digitSprites(pixels, INK)).first;
    return found->second;
  }
};

// A fruit place: one child per look, each with a cross as its first child where `crossed`.
Ref<ObjectSequence> fruit(Art& art, const std::string& name, SceneObject& parent, Vec3 at, bool crossed) {
  auto& place = SceneObject::create(name, &parent);
  place.transform().setLocalPosition(at);
  auto& sequence = place.addComponent<ObjectSequence>();
  for (int kind = 0; kind < Game13Content::LOOKS; ++kind) {
    // Children are added in order of kind, so the sequence index is the kind.
    auto& child = SceneObject::create("Look" + std::to_string(kind), &place);
    sprite(child, art.look(kind), 5);
    // Each look has its own cross because an inactive look hides its children too; one cross on a
    // single look would vanish with it.
    if (crossed) part("Cross", child, {0, 0, 0}, art.crossMark(), 6).setActive(false);
    sequence.children.emplace_back(&child);
  }
  // Switches off the place as a whole, so its looks stay hidden until the place itself is
  // activated.
  place.setActive(false);
  return &sequence;
}

// Fruits are 1.25 apart, centre to centre: nine from x0 = −5.0 end at −5.0 + 8 × 1.25 = 5.0,
// centred on the screen. The names count from 1.
std::vector<Ref<ObjectSequence>> fruitRow(Art& art, const std::string& name, SceneObject& board, int count, float x0,
                                          float y, bool crossed) {
  std::vector<Ref<ObjectSequence>> row;
  for (int i = 0; i < count; ++i)
    row.push_back(fruit(art, name + std::to_string(i + 1), board, {x0 + 1.25f * static_cast<float>(i), y, 0}, crossed));
  return row;
}

// Created without a parent, so `at` is a world position. Layer 12 puts the digits in front of the
// answer highlight at 10.
ObjectSequence& digitsAt(Art& art, const std::string& name, Vec3 at) {
  auto& o = SceneObject::create(name);
  o.transform().setLocalPosition(at);
  return kit::digitSequence(o, art.digitsOf(110), 12);
}

// Exactly one of the two operations is switched on, so a board never mixes them.
MathUtil::SimpleCalcGenerator& generator(SceneObject& board, bool addition, NumberRange first, NumberRange second,
                                         NumberRange result) {
  auto& g = board.addComponent<MathUtil::SimpleCalcGenerator>();
  g.useAddition = addition;
  g.useSubstraction = !addition;
  g.firstTermRange = first;
  g.secondTermRange = second;
  g.resultRange = result;
  return g;
}

}  // namespace

void Game13Content::registerTemplates() { platform::Templates::registerTemplate(STARS_TEMPLATE, kit::buildStars); }

Game13Content Game13Content::build() {
  kit::mainCamera({0.86f, 0.95f, 0.82f, 1});
  Game13Content content;
  // Needed only while the scene is being built; the sprites live on through the objects holding
  // them.
  Art art;
  kit::feedback(content);

  // One row of digits and signs for both boards: "a ± b = ?".
  auto& first = digitsAt(art, "FirstTerm", {-3.2f, 3.4f, 0});
  auto& signs = SceneObject::create("Operators");
  signs.transform().setLocalPosition({-1.6f, 3.4f, 0});
  // Index 0 is plus and index 1 is minus.
  std::vector<Ref<SceneObject>> operators{
      &part("Plus", signs, {0, 0, 0}, PlaceholderSprites::text("+", 110, INK), 12),
      &part("Minus", signs, {0, 0, 0}, PlaceholderSprites::text("−", 110, INK), 12)};
  for (auto& sign : operators) sign->setActive(false);
  auto& second = digitsAt(art, "SecondTerm", {0, 3.4f, 0});
  // A child of `signs` but not in `operators`, so it stays visible when those are switched off.
  // Its local 3.2 lands at world x = 1.6, midway between the second term at 0 and the result at
  // 3.2.
  part("Equals", signs, {3.2f, 0, 0}, PlaceholderSprites::text("=", 110, INK), 12);
  auto& blinkerObject = kit::spriteObject("ResultBlinker", {3.2f, 3.4f, 0},
                                          PlaceholderSprites::roundedRectangle(120, 140, 24, {1, 0.85f, 0.30f, 1}), 10);
  auto& blinker = blinkerObject.addComponent<Games::Blinker>();
  blinker.fullColor = {1, 0.85f, 0.30f, 1};
  // Same colour as the full state with lower alpha, so the blink fades rather than changes hue.
  blinker.blinkColor = {1, 0.85f, 0.30f, 0.35f};
  blinker.blink = true;
  content.blinker = &blinker;
  auto& result = digitsAt(art, "ResultTerm", {3.2f, 3.4f, 0});
  // Leaves the blinking highlight alone at the answer place, where the result digit shares its
  // position.
  result.sceneObject().setActive(false);

  // Gives a board the shared top row; what remains to be set is its own fruits and generator. It
  // captures locals by reference, so it must not outlive this call.
  auto share = [&](Games::Game13::FruitCalc& board) {
    board.firstTerm = &first;
    board.secondTerm = &second;
    board.resultTerm = &result;
    board.operators = operators;
  };

  auto& additionBoard = SceneObject::create("AdditionBoard");
  auto& addition = additionBoard.addComponent<Games::Game13::AdditionCalc>();
  share(addition);
  // The left five end at −6.6 + 4 × 1.25 = −1.6 and the right five start at 1.6, so the plus at 0
  // sits in the middle of the gap.
  addition.leftTermFruits = fruitRow(art, "Left", additionBoard, ADDITION_TERM, -6.6f, FRUIT_ROW_Y, false);
  addition.plus = &part("Plus", additionBoard, {0, FRUIT_ROW_Y, 0}, PlaceholderSprites::text("+", 100, INK), 12);
  addition.plus->setActive(false);
  addition.rightTermFruits = fruitRow(art, "Right", additionBoard, ADDITION_TERM, 1.6f, FRUIT_ROW_Y, false);
  addition.resultFruits = fruitRow(art, "Result", additionBoard, FRUITS, -5.0f, RESULT_ROW_Y, false);
  // The ranges must fit the rows: terms up to 5 and 4 fit the five places on each side, and the
  // largest sum, 5 + 4 = 9, fills all nine result places.
  addition.calcGenerator = &generator(additionBoard, true, NumberRange(1, 5), NumberRange(1, 4), NumberRange(1, 9));
  content.addition = &addition;

  auto& subtractionBoard = SceneObject::create("SubstractionBoard");
  auto& subtraction = subtractionBoard.addComponent<Games::Game13::SubstractionCalc>();
  share(subtraction);
  // The one row built with crosses, since here fruits are taken away from the first term.
  subtraction.fruits = fruitRow(art, "Fruit", subtractionBoard, FRUITS, -5.0f, FRUIT_ROW_Y, true);
  subtraction.resultFruits = fruitRow(art, "Result", subtractionBoard, FRUITS, -5.0f, RESULT_ROW_Y, false);
  // The first term goes up to 9, the length of the fruit row, and results stay from 2 − 1 = 1 to 9
  // − 1 = 8, so zero and negative results are outside the range.
  subtraction.calcGenerator =
      &generator(subtractionBoard, false, NumberRange(2, 9), NumberRange(1, 8), NumberRange(1, 8));
  content.subtraction = &subtraction;

  for (int i = 0; i < Games::Game13::FruitCalcGame::ANSWER_BUTTONS; ++i) {
    auto& button = kit::spriteObject("Answer" + std::to_string(i + 1), {-3.0f + 3.0f * static_cast<float>(i), -3.3f, 0},
                                     PlaceholderSprites::roundedRectangle(150, 150, 30, Color::white()), 10);
    button.addComponent<platform::BoxCollider2D>();
    button.addComponent<VyrUtils::GameUtil::ObjectResetter>();
    // The digit sequence sits on the button object itself, so this one reference leads to both the
    // number and the clickable object. Layer 11 draws the digits just above the plate at 10.
    content.AnswerButtons.emplace_back(&kit::digitSequence(button, art.digitsOf(90), 11));
  }
  content.lifeHUD = &kit::hearts(LIVES);
  return content;
}

Games::Game13::FruitCalcGame& Game13Content::addGame(const Game13Content& content) {
  auto& game = SceneObject::create("FruitCalcGame").addComponent<Games::Game13::FruitCalcGame>();
  game.goodFXClip = content.goodFXClip;
  game.badFXClip = content.badFXClip;
  game.starsFX = content.starsFX;
  game.blinker = content.blinker;
  game.AnswerButtons = content.AnswerButtons;
  // Addition is entry 0 and subtraction entry 1. Both must have been set by build(), as the
  // pointers are taken without a check.
  game.fruitCalcs = {content.addition.get(), content.subtraction.get()};
  game.lifeHUD = content.lifeHUD;
  game.toAsk = content.toAsk;
  return game;
}

}  // namespace scenes
