/*
 * Builds the shape-pattern scene: a shelf of slots, the answers below it, a hidden question-mark
 * card, a robot and the lives. A slot or an answer is a choice on two levels, first a kind and
 * then a colour variant within it, with all the combinations present as objects. These share one
 * set of sprites, drawn on first use. build gathers references to the objects, and addGame passes
 * them to a new game component, so it comes second.
 */
#include "scenes/Game6Content.h"

#include <array>
#include <string>

#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/PlaceholderSprites.h"
#include "platform/render/Sprite.h"
#include "scenes/Mascots.h"
#include "scenes/SceneKit.h"

namespace scenes {

using kit::part;
using kit::sprite;
using platform::Color;
using platform::PlaceholderSprites;
using platform::SceneObject;
using platform::Vec3;
using VyrUtils::Visual::ObjectSequence;

namespace {

constexpr int SHAPE_PIXELS = 120;

// The position is the kind's number, which shapeSprite switches on, so both must keep one order.
// Raising KINDS without adding a name here still compiles and leaves a null name at the end.
const std::array<const char*, Game6Content::KINDS> KIND_NAMES{"Circle", "Square", "Triangle", "Star", "Heart"};
struct Variant {
  const char* name;
  Color color;
};
// The free functions here reach this table by its bare name, but inside Game6Content's member
// functions VARIANTS means the count, since class scope is searched first.
const std::array<Variant, Game6Content::VARIANTS> VARIANTS{{
    {"Red", {0.90f, 0.20f, 0.20f, 1}},
    {"Blue", {0.20f, 0.40f, 0.90f, 1}},
    {"Green", {0.20f, 0.70f, 0.30f, 1}},
    {"Yellow", {0.95f, 0.80f, 0.10f, 1}},
}};

using ShapeSprites =
    std::array<std::array<std::shared_ptr<platform::Sprite>, Game6Content::VARIANTS>, Game6Content::KINDS>;

// Kinds 0 to 3 have a case and 4, the heart, falls to default; so would a sixth kind until it gets
// its own case.
std::shared_ptr<platform::Sprite> shapeSprite(int kind, Color color) {
  switch (kind) {
    case 0: return PlaceholderSprites::circle(SHAPE_PIXELS, color);
    case 1: return PlaceholderSprites::roundedRectangle(SHAPE_PIXELS - 10, SHAPE_PIXELS - 10, 12, color);
    case 2: return PlaceholderSprites::triangle(SHAPE_PIXELS, SHAPE_PIXELS - 10, color);
    case 3: return PlaceholderSprites::star(SHAPE_PIXELS, color);
    default: return PlaceholderSprites::heart(SHAPE_PIXELS, color);
  }
}

// Drawing takes long next to a scene's building, and the pictures never change: drawn once and
// shared by every shape of every visit.
const ShapeSprites& shapeSprites() {
  // Draws 5 * 4 = 20 sprites at the first call. The 8 slots and 3 answers show them through 11 *
  // 20 = 220 objects, so changing a sprite in place would change it in all the shapes.
  static const ShapeSprites sprites = [] {
    ShapeSprites drawn;
    for (int kind = 0; kind < Game6Content::KINDS; ++kind)
      for (int variant = 0; variant < Game6Content::VARIANTS; ++variant)
        drawn[static_cast<size_t>(kind)][static_cast<size_t>(variant)] =
            shapeSprite(kind, VARIANTS[static_cast<size_t>(variant)].color);
    return drawn;
  }();
  return sprites;
}

// A shape of every kind, each kind's child carrying its colour variants as the saved sequence.
ObjectSequence& shape(const std::string& name, Vec3 at, const ShapeSprites& sprites, int order) {
  auto& root = SceneObject::create(name);
  root.transform().setLocalPosition(at);
  auto& kinds = root.addComponent<ObjectSequence>();
  kinds.NameOfComponentToSave = "ObjectSequence";
  for (int kind = 0; kind < Game6Content::KINDS; ++kind) {
    auto& kindObject = SceneObject::create(KIND_NAMES[static_cast<size_t>(kind)], &root);
    auto& variants = kindObject.addComponent<ObjectSequence>();
    for (int variant = 0; variant < Game6Content::VARIANTS; ++variant)
      variants.children.emplace_back(&part(VARIANTS[static_cast<size_t>(variant)].name, kindObject, {0, 0, 0},
                                           sprites[static_cast<size_t>(kind)][static_cast<size_t>(variant)], order));
    // The two lists grow together, so one index leads both to a kind's object and to the sequence
    // of its variants: the blue square is entry 1 of SavedComponents[1].
    kinds.children.emplace_back(&kindObject);
    kinds.SavedComponents.emplace_back(&variants);
  }
  return kinds;
}

// A robot head whose three faces differ in mouth and eyes: neutral, happy, sad.
ObjectSequence& buildRobo(Vec3 at) {
  auto& robo = SceneObject::create("Robo");
  robo.transform().setLocalPosition(at);
  part("Antenna", robo, {0, 1.15f, 0}, PlaceholderSprites::circle(30, {0.9f, 0.3f, 0.3f, 1}), 1);
  part("Head", robo, {0, 0, 0}, PlaceholderSprites::roundedRectangle(200, 190, 40, {0.62f, 0.68f, 0.75f, 1}), 2);
  return kit::faces(
      robo,
      {{
          {"Neutral", {0.15f, 0.2f, 0.3f, 1}, "—"},
          {"Happy", {0.1f, 0.6f, 0.2f, 1}, "◡"},
          {"Sad", {0.2f, 0.3f, 0.8f, 1}, "◠"},
      }},
      {.eyeX = 0.45f, .eyePixels = 40, .mouthY = -0.4f, .mouthPixels = 70, .ink = {0.15f, 0.2f, 0.3f, 1}});
}

SceneObject& buildQuestionMark() {
  auto& card = SceneObject::create("QuestionMark");
  sprite(card, PlaceholderSprites::roundedRectangle(SHAPE_PIXELS, SHAPE_PIXELS, 20, Color::white()), 5);
  part("Sign", card, {0, 0, 0}, PlaceholderSprites::text("?", 90, {0.2f, 0.2f, 0.45f, 1}), 6);
  card.setActive(false);
  return card;
}

}  // namespace

void Game6Content::registerTemplates() { platform::Templates::registerTemplate(STARS_TEMPLATE, kit::buildStars); }

Game6Content Game6Content::build() {
  kit::mainCamera({0.93f, 0.90f, 0.80f, 1});

  kit::spriteObject("Shelf", {0, 1.2f, 0},
                    PlaceholderSprites::roundedRectangle(1560, 190, 40, {0.85f, 0.75f, 0.55f, 1}), -10);

  Game6Content content;
  kit::feedback(content);

  const ShapeSprites& sprites = shapeSprites();
  // Eight slots 1.8 apart run from -6.3 to -6.3 + 1.8 * 7 = 6.3, centred on the shelf; the start
  // value has to change along with SLOTS.
  for (int i = 0; i < SLOTS; ++i)
    content.logicShapes.emplace_back(
        &shape("Slot" + std::to_string(i + 1), {-6.3f + 1.8f * static_cast<float>(i), 1.2f, 0}, sprites, 5));
  for (int i = 0; i < ANSWERS; ++i) {
    auto& answer =
        shape("Answer" + std::to_string(i + 1), {-2.6f + 2.6f * static_cast<float>(i), -2.6f, 0}, sprites, 5);
    // The collider sits on the root, so it stays the same whichever kind and variant shows. Its
    // 1.3 units reach a little past the shapes' 120 pixels, or 1.2 units.
    answer.sceneObject().addComponent<platform::BoxCollider2D>().setSize({1.3f, 1.3f});
    content.answerShapes.emplace_back(&answer);
  }
  content.qMark = &buildQuestionMark();
  content.robo = &buildRobo({-6.6f, -2.6f, 0});
  content.lifeHUD = &kit::hearts(LIVES);
  return content;
}

// A field added to Game6Content reaches the game only through a line of its own here.
Games::Game6::LogicShapeGame& Game6Content::addGame(const Game6Content& content) {
  auto& game = SceneObject::create("LogicShapeGame").addComponent<Games::Game6::LogicShapeGame>();
  game.goodFXClip = content.goodFXClip;
  game.badFXClip = content.badFXClip;
  game.starsFX = content.starsFX;
  game.logicShapes = content.logicShapes;
  game.robo = content.robo;
  game.qMark = content.qMark;
  game.answerShapes = content.answerShapes;
  game.lifeHUD = content.lifeHUD;
  game.toAsk = content.toAsk;
  return game;
}

}  // namespace scenes
