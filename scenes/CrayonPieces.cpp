/*
 * Makes the pieces of the crayon calculation scenes from placeholder sprites: digits, signs,
 * crayon rows, the answer place and the input controls. Digits and crayons follow one pattern, an
 * ObjectSequence whose children are the alternative pictures, so a child's index carries its
 * meaning. Each function creates its objects in the scene and returns the part a caller needs for
 * wiring up the game. Sorting orders are chosen across functions, so change them together.
 */
#include "scenes/CrayonPieces.h"

#include <array>

#include "platform/physics/BoxCollider2D.h"
#include "platform/render/PlaceholderSprites.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/MathKeypadContent.h"
#include "scenes/SceneKit.h"

namespace scenes {

using kit::part;
using platform::Color;
using platform::PlaceholderSprites;
using platform::SceneObject;
using platform::Vec3;
using VyrUtils::Visual::ObjectSequence;
using VyrUtils::Visual::ObjectSequenceNumberDisplay;

namespace {

const Color INK{0.15f, 0.15f, 0.35f, 1};

struct Look {
  const char* name;
  Color body;
  Color tip;
};
// Row order becomes the child index in each crayon's sequence: Red is 0, Orange is 3. LOOKS has to
// grow with the table, and a row missing from it would leave a null name.
const std::array<Look, CrayonPieces::LOOKS> CRAYON_LOOKS{{
    {"Red", {0.90f, 0.20f, 0.20f, 1}, {0.65f, 0.10f, 0.10f, 1}},
    {"Blue", {0.20f, 0.45f, 0.90f, 1}, {0.10f, 0.25f, 0.65f, 1}},
    {"Green", {0.25f, 0.70f, 0.30f, 1}, {0.10f, 0.45f, 0.15f, 1}},
    {"Orange", {0.98f, 0.60f, 0.15f, 1}, {0.75f, 0.40f, 0.05f, 1}},
}};

// A standing crayon: its body, a paper band and the sharpened tip on top.
void buildCrayonLook(SceneObject& look, const Look& colours) {
  part("Body", look, {0, 0, 0}, PlaceholderSprites::roundedRectangle(44, 100, 10, colours.body), 5);
  // One order above the body, so the band is drawn over it; its alpha of 0.85 lets a little of the
  // crayon's colour through.
  part("Band", look, {0, -0.1f, 0}, PlaceholderSprites::rectangle(44, 30, {1, 1, 1, 0.85f}), 6);
  part("Tip", look, {0, 0.64f, 0}, PlaceholderSprites::triangle(44, 30, colours.tip), 5);
}

}  // namespace

ObjectSequenceNumberDisplay& CrayonPieces::numberDisplay(const std::string& name, Vec3 at) {
  auto& root = SceneObject::create(name);
  root.transform().setPosition(at);
  auto& display = root.addComponent<ObjectSequenceNumberDisplay>();
  auto& digitObject = SceneObject::create("Digit", &root);
  auto& digit = digitObject.addComponent<ObjectSequence>();
  // Digits are added in ascending order so that child index and value agree: child 7 is the
  // picture of 7.
  for (int d = 0; d <= 9; ++d)
    digit.children.push_back(
        &part(std::to_string(d), digitObject, {0, 0, 0}, PlaceholderSprites::text(std::to_string(d), 100, INK), 5));
  // Only one sequence is added, so the display has a single digit place.
  display.numbers.push_back(&digit);
  return display;
}

SceneObject& CrayonPieces::sign(const std::string& text, Vec3 at) {
  auto& o = SceneObject::create("Sign");
  o.transform().setPosition(at);
  kit::sprite(o, PlaceholderSprites::text(text, 100, INK), 5);
  return o;
}

// Crayon i stands i times CRAYON_PITCH from the row's origin, so the first is exactly at `left`.
// The result keeps that order. With a count of 0 the row object is still created, but the returned
// list is empty.
CrayonPieces::CrayonRow CrayonPieces::crayonRow(const std::string& name, int count, Vec3 left) {
  auto& row = SceneObject::create(name);
  row.transform().setPosition(left);
  CrayonRow crayons;
  for (int i = 0; i < count; ++i) {
    auto& crayon = SceneObject::create(name + std::to_string(i), &row);
    crayon.transform().setLocalPosition({CRAYON_PITCH * static_cast<float>(i), 0, 0});
    auto& looks = crayon.addComponent<ObjectSequence>();
    // Every crayon gets all the looks as children, and none is hidden here; choosing one is left
    // to the sequence.
    for (const Look& look : CRAYON_LOOKS) {
      auto& child = SceneObject::create(look.name, &crayon);
      buildCrayonLook(child, look);
      looks.children.push_back(&child);
    }
    crayons.emplace_back(&looks);
  }
  return crayons;
}

SceneObject& CrayonPieces::rule(Vec3 at) {
  auto& o = SceneObject::create("Rule");
  o.transform().setPosition(at);
  kit::sprite(o, PlaceholderSprites::rectangle(700, 8, INK), 2);
  return o;
}

Games::Blinker& CrayonPieces::answerPlace(Vec3 at) {
  auto& o = SceneObject::create("AnswerPlace");
  o.transform().setPosition(at);
  // Order 1 puts the plate behind the digits, which use 5.
  kit::sprite(o, PlaceholderSprites::roundedRectangle(110, 130, 18, {1.0f, 0.85f, 0.35f, 1}), 1);
  auto& blinker = o.addComponent<Games::Blinker>();
  blinker.blinkColor = {1, 1, 1, 0.3f};
  blinker.blinkDuration = 0.4f;
  return blinker;
}

SceneObject& CrayonPieces::checkButton(Vec3 at) {
  auto& o = SceneObject::create(CHECK_BUTTON);
  o.transform().setPosition(at);
  kit::sprite(o, PlaceholderSprites::roundedRectangle(240, 110, 24, {0.30f, 0.75f, 0.35f, 1}), 10)
      .setSortingLayerName(MathKeypadContent::LAYER);
  o.addComponent<platform::BoxCollider2D>();
  // The label is a separate object with its own renderer, so it needs the keypad's layer set
  // again. Order 11 then places it above the plate's 10.
  part("Label", o, {0, 0, 0}, PlaceholderSprites::text("OK", 64, Color::white()), 11)
      .getComponent<platform::SpriteRenderer>()
      ->setSortingLayerName(MathKeypadContent::LAYER);
  return o;
}

// Nine counting labels plus a delete key. There is no confirm key among the specials; the separate
// check button is built by checkButton().
MathUtil::MathKeyboard& CrayonPieces::keypad() {
  MathKeypadContent::Keypad keypad;
  keypad.labels = MathKeypadContent::countingLabels(9);
  keypad.specials = {MathUtil::MathKeyType::DELETE};
  keypad.topLeft = {2.6f, 1.4f, 0};
  return MathKeypadContent::buildKeypad(nullptr, keypad);
}

}  // namespace scenes
