/*
 * Builds the dinosaur-marks scene from placeholder shapes and hands the result to its game
 * component. registerTemplates has to run first, because build asks the template store for the
 * mark prototype by name. build then creates the ground, the dinosaur, the number buttons and the
 * hearts and gathers references to what the game needs in a Game1Content, which addGame copies
 * into a new DinoMarkGame. The dinosaur and the mark are both filled through sequenceOfKinds, so
 * one index picks the same kind in either.
 */
#include "scenes/Game1Content.h"

#include <array>
#include <functional>

#include "platform/core/Templates.h"
#include "platform/render/PlaceholderSprites.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/SceneKit.h"

namespace scenes {

using kit::part;
using kit::sprite;
using platform::Color;
using platform::PlaceholderSprites;
using platform::SceneObject;
using platform::SpriteRenderer;
using platform::Vec3;
using VyrUtils::Visual::ObjectSequence;

namespace {

// One colour and one mark shape per dinosaur kind, so a mark tells which dinosaur it belongs to.
struct Kind {
  const char* name;
  Color body;
  Color mark;
};
// The position in this array is the kind number: markSprite chooses its shape by it, and
// sequenceOfKinds lists children in this order. Moving a row without changing markSprite would
// pair its colours with another shape.
const std::array<Kind, Game1Content::KINDS> KINDS{{
    {"Green", {0.35f, 0.70f, 0.30f, 1}, {0.15f, 0.45f, 0.10f, 1}},
    {"Orange", {0.95f, 0.60f, 0.20f, 1}, {0.70f, 0.30f, 0.05f, 1}},
    {"Purple", {0.60f, 0.40f, 0.80f, 1}, {0.95f, 0.85f, 0.25f, 1}},
}};

// Kind 0 gives a circle, 1 a triangle and any other number a star, so a fourth kind would look
// like the third until it had a case of its own.
std::shared_ptr<platform::Sprite> markSprite(int kind, Color color) {
  switch (kind) {
    case 0: return PlaceholderSprites::circle(70, color);
    case 1: return PlaceholderSprites::triangle(80, 70, color);
    default: return PlaceholderSprites::star(80, color);
  }
}

// A body, a head, an eye, legs and a tail, with the kind's marks on the back.
void buildDinosaur(SceneObject& kindObject, int kind) {
  const Kind& k = KINDS[static_cast<size_t>(kind)];
  part("Tail", kindObject, {-1.7f, -0.3f, 0}, PlaceholderSprites::triangle(120, 160, k.body), 1)
      .transform()
      .setLocalRotation(platform::Quat::euler(0, 0, 100));
  part("Body", kindObject, {0, 0, 0}, PlaceholderSprites::roundedRectangle(280, 170, 70, k.body), 2);
  part("Neck", kindObject, {1.1f, 0.9f, 0}, PlaceholderSprites::roundedRectangle(70, 150, 30, k.body), 2);
  part("Head", kindObject, {1.45f, 1.7f, 0}, PlaceholderSprites::circle(110, k.body), 3);
  part("Eye", kindObject, {1.6f, 1.8f, 0}, PlaceholderSprites::circle(24, Color::black()), 4);
  part("FrontLeg", kindObject, {0.8f, -1.1f, 0}, PlaceholderSprites::roundedRectangle(50, 90, 20, k.body), 1);
  part("BackLeg", kindObject, {-0.8f, -1.1f, 0}, PlaceholderSprites::roundedRectangle(50, 90, 20, k.body), 1);
  // The marks sit at x -0.8, 0 and 0.8, at order 3 so that they draw over the body at order 2.
  // Scaled to 0.6, the 70-pixel circle of kind 0 shows 42 pixels wide.
  for (int i = 0; i < 3; ++i)
    part("Mark", kindObject, {-0.8f + 0.8f * static_cast<float>(i), 0.45f, 0}, markSprite(kind, k.mark), 3)
        .transform()
        .setLocalScale({0.6f, 0.6f, 1});
}

// Creates a child per kind, lets `fill` draw it and then appends it, so children[2] is "Purple".
// No child is switched off here.
ObjectSequence& sequenceOfKinds(SceneObject& root, const std::function<void(SceneObject&, int)>& fill) {
  auto& sequence = root.addComponent<ObjectSequence>();
  for (int kind = 0; kind < Game1Content::KINDS; ++kind) {
    auto& child = SceneObject::create(KINDS[static_cast<size_t>(kind)].name, &root);
    fill(child, kind);
    sequence.children.push_back(&child);
  }
  return sequence;
}

void buildMark(SceneObject& root) {
  sequenceOfKinds(root, [](SceneObject& child, int kind) {
    sprite(child, markSprite(kind, KINDS[static_cast<size_t>(kind)].mark), 5);
  });
}

}  // namespace

void Game1Content::registerTemplates() {
  platform::Templates::registerTemplate(MARK_TEMPLATE, buildMark);
  platform::Templates::registerTemplate(STARS_TEMPLATE, kit::buildStars);
}

Game1Content Game1Content::build() {
  kit::mainCamera({0.80f, 0.92f, 0.98f, 1});

  kit::spriteObject("Ground", {0, -4.2f, 0}, PlaceholderSprites::rectangle(1800, 180, {0.55f, 0.80f, 0.40f, 1}), -10);

  Game1Content content;
  // No other line in build sets the two effect clips or the stars that addGame copies, so they
  // depend on this call.
  kit::feedback(content);
  content.markTemplate = platform::Templates::get().prototypeComponent<ObjectSequence>(MARK_TEMPLATE);

  auto& dinoObject = SceneObject::create("Dino");
  dinoObject.transform().setLocalPosition({-5.2f, 0.3f, 0});
  content.dino = &sequenceOfKinds(dinoObject, buildDinosaur);

  // Four columns of three to the right of the dinosaur, wide enough apart that marks never touch.
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 4; ++column)
      content.markPositions.push_back({-0.9f + 2.1f * static_cast<float>(column) + (row % 2 == 0 ? 0.f : 0.6f),
                                       3.2f - 1.9f * static_cast<float>(row), 0});

  content.buttons = kit::numberButtons(FIRST_BUTTON, LAST_BUTTON, {-7.65f, -4.2f, 0});
  content.lifeHUD = &kit::hearts(LIVES);
  return content;
}

// Copies references rather than objects: the game works on the very dinosaur, buttons and hearts
// that build made, so the content must come from the same scene.
Games::Game1::DinoMarkGame& Game1Content::addGame(const Game1Content& content) {
  auto& game = SceneObject::create("DinoMarkGame").addComponent<Games::Game1::DinoMarkGame>();
  game.goodFXClip = content.goodFXClip;
  game.badFXClip = content.badFXClip;
  game.starsFX = content.starsFX;
  game.markPositions = content.markPositions;
  game.markTemplate = content.markTemplate;
  game.dino = content.dino;
  game.buttons = content.buttons;
  game.lifeHUD = content.lifeHUD;
  game.toAsk = content.toAsk;
  return game;
}

}  // namespace scenes
