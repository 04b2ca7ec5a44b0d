/*
 * Builds the keypad and the typed-number display of the calculation games from placeholder
 * sprites. The keypad builder lays out number keys in a grid, puts special keys below them and
 * records each key in the keyboard component, in a list for numbers and in a named slot for each
 * special kind. The display builder takes such a keyboard, hands it to a typer and fills the
 * typer's digit and caret lists, one entry in each per place. Sprites go through one local helper,
 * so all of them land on the same sorting layer.
 */
#include "scenes/MathKeypadContent.h"

#include <memory>

#include "platform/core/Object.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/PlaceholderSprites.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/SceneKit.h"
#include "src/gamekit/Blinker.h"
#include "src/visual/ObjectSequence.h"

namespace scenes {

using MathUtil::MathKeyType;
using platform::Color;
using platform::PlaceholderSprites;
using platform::SceneObject;
using platform::SpriteRenderer;
using platform::Vec3;

namespace {

const Color KEY_COLOR{1, 1, 1, 1};
const Color SPECIAL_COLOR{1.0f, 0.93f, 0.70f, 1};
const Color LABEL_COLOR{0.2f, 0.2f, 0.4f, 1};
const Color PLACE_COLOR{1, 1, 1, 0.85f};
const Color DIGIT_COLOR{0.15f, 0.15f, 0.35f, 1};
const Color CARET_COLOR{0.9f, 0.35f, 0.1f, 1};

// A kit part on the keypad's layer.
SceneObject& part(const std::string& name, SceneObject& parent, Vec3 at, std::shared_ptr<platform::Sprite> s,
                  int order) {
  // The renderer is used without a check, so this relies on kit::part having put a SpriteRenderer
  // on the object.
  auto& o = kit::part(name, parent, at, std::move(s), order);
  o.getComponent<SpriteRenderer>()->setSortingLayerName(MathKeypadContent::LAYER);
  return o;
}

// The key's background has order 10 and its label 11, so the text stays on top. At 100 pixels to a
// unit a key is 1.1 units wide, which leaves a gap of 0.2 at a KEY_PITCH of 1.3.
SceneObject& key(SceneObject& keypad, const std::string& name, const std::string& text, Vec3 at, Color color) {
  auto& k = part(name, keypad, at, PlaceholderSprites::roundedRectangle(110, 110, 24, color), 10);
  k.addComponent<platform::BoxCollider2D>();
  part("Label", k, {0, 0, 0}, PlaceholderSprites::text(text, 64, LABEL_COLOR), 11);
  return k;
}

// Gives the address of the keyboard's field for a special key, so the caller can assign it. Number
// keys live in the numberKeys list and have no such field, hence null for NUMBER.
platform::Ref<SceneObject>* slotOf(MathUtil::MathKeyboard& keyboard, MathKeyType type) {
  switch (type) {
    case MathKeyType::DELETE: return &keyboard.DeleteKey;
    case MathKeyType::ADD: return &keyboard.AddKey;
    case MathKeyType::SUBTRACT: return &keyboard.SubKey;
    case MathKeyType::MULTIPLY: return &keyboard.MultiplyKey;
    case MathKeyType::DIVIDE: return &keyboard.DivideKey;
    case MathKeyType::EQUAL: return &keyboard.EqualKey;
    case MathKeyType::NUMBER: return nullptr;
  }
  // Reached just for a value outside the enumerators; the caller skips it like NUMBER.
  return nullptr;
}

}  // namespace

std::vector<std::string> MathKeypadContent::digitLabels() {
  std::vector<std::string> labels;
  for (int d = 0; d <= 9; ++d) labels.push_back(std::to_string(d));
  return labels;
}

// A `last` below 1 gives an empty list.
std::vector<std::string> MathKeypadContent::countingLabels(int last) {
  std::vector<std::string> labels;
  for (int n = 1; n <= last; ++n) labels.push_back(std::to_string(n));
  return labels;
}

const char* MathKeypadContent::label(MathKeyType type) {
  switch (type) {
    case MathKeyType::DELETE: return "←";
    case MathKeyType::ADD: return "+";
    case MathKeyType::SUBTRACT: return "−";
    case MathKeyType::MULTIPLY: return "×";
    case MathKeyType::DIVIDE: return "÷";
    case MathKeyType::EQUAL: return "=";
    case MathKeyType::NUMBER: break;
  }
  return "";
}

const char* MathKeypadContent::keyName(MathKeyType type) {
  switch (type) {
    case MathKeyType::DELETE: return "KeyDelete";
    case MathKeyType::ADD: return "KeyAdd";
    case MathKeyType::SUBTRACT: return "KeySubtract";
    case MathKeyType::MULTIPLY: return "KeyMultiply";
    case MathKeyType::DIVIDE: return "KeyDivide";
    case MathKeyType::EQUAL: return "KeyEqual";
    case MathKeyType::NUMBER: break;
  }
  return "";
}

// Number keys come first because their count decides how far down the special keys start.
MathUtil::MathKeyboard& MathKeypadContent::buildKeypad(SceneObject* parent, const Keypad& keypad) {
  auto& root = SceneObject::create("Keypad", parent);
  root.transform().setLocalPosition(keypad.topLeft);
  auto& keyboard = root.addComponent<MathUtil::MathKeyboard>();
  // The cell arithmetic divides by the column count, so zero or a negative count becomes a single
  // column.
  const int columns = keypad.columns > 0 ? keypad.columns : 1;
  // Turns a running index into a place in the grid, with y going down. With 5 columns, index 7 is
  // column 2 of row 1, at x 2.6 and y -1.3.
  const auto cell = [](int index, int columnCount) {
    return Vec3{KEY_PITCH * static_cast<float>(index % columnCount),
                -KEY_PITCH * static_cast<float>(index / columnCount), 0};
  };
  for (size_t i = 0; i < keypad.labels.size(); ++i) {
    const std::string& text = keypad.labels[i];
    keyboard.numberKeys.push_back(&key(root, "Key" + text, text, cell(static_cast<int>(i), columns), KEY_COLOR));
  }
  // Division rounded up, so a part-filled row counts as a whole one: 12 labels in 5 columns give
  // (12 + 4) / 5 = 3 rows. With no labels it is 0 and the special keys start at the top.
  const int rows = (static_cast<int>(keypad.labels.size()) + columns - 1) / columns;
  int placed = 0;
  for (MathKeyType type : keypad.specials) {
    platform::Ref<SceneObject>* slot = slotOf(keyboard, type);
    if (!slot) continue;
    // `placed` counts just the keys really made, so a skipped kind leaves no gap. More special
    // keys than columns wrap onto a further row.
    Vec3 at = cell(placed++, columns);
    at.y -= KEY_PITCH * static_cast<float>(rows);
    *slot = &key(root, keyName(type), label(type), at, SPECIAL_COLOR);
  }
  return keyboard;
}

MathUtil::MathNumberTyper& MathKeypadContent::buildTyper(SceneObject* parent, int places, Vec3 left,
                                                         MathUtil::MathKeyboard* keyboard) {
  auto& root = SceneObject::create("Typer", parent);
  root.transform().setLocalPosition(left);
  auto& typer = root.addComponent<MathUtil::MathNumberTyper>();
  typer.keyboard = keyboard;
  typer.useBlinkers = true;
  for (int p = 0; p < places; ++p) {
    // Places are PLACE_PITCH apart: place 2 sits at x 2.2.
    auto& place = part("Place" + std::to_string(p), root, {PLACE_PITCH * static_cast<float>(p), 0, 0},
                       PlaceholderSprites::roundedRectangle(96, 120, 16, PLACE_COLOR), 10);

    auto& digitObject = SceneObject::create("Digit", &place);
    auto& digit = digitObject.addComponent<VyrUtils::Visual::ObjectSequence>();
    // Children 0 to 9 are the digits themselves, so a digit's value is also its index in the
    // sequence. Keep them first and in order.
    for (int d = 0; d <= 9; ++d)
      digit.children.push_back(&part(std::to_string(d), digitObject, {0, 0, 0},
                                     PlaceholderSprites::text(std::to_string(d), 90, DIGIT_COLOR), 11));
    // An object without a sprite as child 10, so that selecting it shows a blank place.
    // NoValueIndex has to name this child for the display to start empty.
    digit.children.push_back(&SceneObject::create("Empty", &digitObject));
    digit.setCurrentChildIndex(typer.NoValueIndex);
    typer.digits.push_back(&digit);

    // The place is 1.2 units tall and ends 0.6 below its centre; the bar, 0.1 tall and centred at
    // -0.72, starts just under that.
    auto& caretObject = part("Caret", place, {0, -0.72f, 0}, PlaceholderSprites::rectangle(80, 10, CARET_COLOR), 12);
    auto& caret = caretObject.addComponent<Games::Blinker>();
    // Only the caret of the place typed next shows, blinking out to nothing.
    caret.hideAfterDisplay = true;
    caret.blinkColor = Color{1, 1, 1, 0};
    caret.blinkDuration = 0.4f;
    // Appended in the same pass as the digit above, so entry p of both lists belongs to the same
    // place.
    typer.carretBlinkers.push_back(&caret);
  }
  return typer;
}

}  // namespace scenes
