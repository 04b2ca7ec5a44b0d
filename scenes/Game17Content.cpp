/*
 * Builds a meadow with a row of flowers and a bee above them, and passes it to a new
 * FlowerBeeShapeGame. Each flower holds two independent sequences, one of petal looks and one of
 * shapes, so either can change without the other. build creates the objects from one shared set of
 * pictures and collects them in a Game17Content, which addGame copies into the component. No
 * templates are registered for this scene.
 */
#include "scenes/Game17Content.h"

#include <array>
#include <string>
#include <type_traits>

#include "platform/physics/BoxCollider2D.h"
#include "platform/render/PlaceholderSprites.h"
#include "scenes/SceneKit.h"
#include "src/visual/ObjectSequence.h"

namespace scenes {

using kit::part;
using platform::Color;
using platform::PlaceholderSprites;
using platform::SceneObject;
using platform::Sprite;
using platform::Vec3;
using VyrUtils::Visual::ObjectSequence;

namespace {

// Drawn small and shown larger: big placeholder pictures are slow to draw.
constexpr float ART_SCALE = 2;
constexpr float ROW_Y = -1.6f;
constexpr float FLOWER_GAP = 2.6f;
const Color INK{0.20f, 0.15f, 0.30f, 1};

const auto& SHAPES = kit::NAMED_SHAPES;
// Art keeps its shapes in an array of FLOWERS entries but flower() loops over SHAPES, so the two
// sizes must agree; a mismatch stops the build. The reference and const are stripped because
// tuple_size has no value for a reference type.
static_assert(std::tuple_size_v<std::remove_cvref_t<decltype(SHAPES)>> == Game17Content::FLOWERS);
const std::array<Color, Game17Content::LOOKS> PETALS{
    {{0.95f, 0.45f, 0.60f, 1}, {0.98f, 0.75f, 0.20f, 1}, {0.60f, 0.50f, 0.90f, 1}, {0.95f, 0.55f, 0.25f, 1}}};

// Each picture drawn once and shared by the six flowers.
struct Art {
  std::array<std::shared_ptr<Sprite>, Game17Content::LOOKS> looks;
  std::array<std::shared_ptr<Sprite>, Game17Content::FLOWERS> shapes;
  std::shared_ptr<Sprite> stem = PlaceholderSprites::rectangle(8, 60, {0.30f, 0.65f, 0.25f, 1});

  Art() {
    for (size_t i = 0; i < looks.size(); ++i) looks[i] = PlaceholderSprites::star(56, PETALS[i], 8, 0.7f);
    for (size_t i = 0; i < shapes.size(); ++i) shapes[i] = SHAPES[i].draw(22, INK);
  }
};

// The index counts from 0 but the name from 1, so index 0 makes "Flower1".
SceneObject& flower(Art& art, int index, Vec3 at) {
  auto& o = SceneObject::create("Flower" + std::to_string(index + 1));
  o.transform().setLocalPosition(at);
  // The scale is set on the root, so it also doubles offsets and colliders below it: the stem's
  // -0.55 ends up 1.1 under the centre.
  o.transform().setLocalScale({ART_SCALE, ART_SCALE, 1});
  auto& lookObject = SceneObject::create("Looks", &o);
  auto& looks = lookObject.addComponent<ObjectSequence>();
  for (int i = 0; i < Game17Content::LOOKS; ++i) {
    auto& look = part("Look" + std::to_string(i), lookObject, {0, 0, 0}, art.looks[static_cast<size_t>(i)], 5);
    // Each look brings its own collider; the flower's root has none.
    look.addComponent<platform::BoxCollider2D>();
    looks.children.emplace_back(&look);
  }
  // Every flower gets all the shapes, in SHAPES order, so a shape index means the same on each.
  // Created after "Looks", which keeps the child order that the Flowers field describes.
  auto& shapeObject = SceneObject::create("Shapes", &o);
  auto& shapes = shapeObject.addComponent<ObjectSequence>();
  for (size_t i = 0; i < SHAPES.size(); ++i)
    shapes.children.emplace_back(&part(SHAPES[i].name, shapeObject, {0, 0, 0}, art.shapes[i], 6));
  part("Stem", o, {0, -0.55f, 0}, art.stem, 4);
  return o;
}

// A bee facing left: its head on the left, its sting on the right.
SceneObject& bee() {
  // Its orders, 11 to 13, lie above the flowers' 4 to 6, so the bee is drawn in front of them. The
  // wing at 11 goes behind the body at 12, the stripes and head in front of it.
  auto& o = SceneObject::create("Bee");
  o.transform().setLocalPosition({0, 3.0f, 0});
  part("Body", o, {0, 0, 0}, PlaceholderSprites::roundedRectangle(90, 56, 28, {0.98f, 0.82f, 0.15f, 1}), 12);
  for (float x : {-0.1f, 0.15f})
    part("Stripe", o, {x, 0, 0}, PlaceholderSprites::rectangle(10, 54, {0.15f, 0.10f, 0.05f, 1}), 13);
  part("Wing", o, {0.05f, 0.38f, 0}, PlaceholderSprites::circle(36, {0.85f, 0.95f, 1.0f, 0.9f}), 11);
  part("Head", o, {-0.52f, 0.02f, 0}, PlaceholderSprites::circle(34, {0.15f, 0.10f, 0.05f, 1}), 13);
  // The quarter turn clockwise points the triangle to the right, away from the head.
  part("Sting", o, {0.52f, 0, 0}, PlaceholderSprites::triangle(14, 14, {0.15f, 0.10f, 0.05f, 1}), 12)
      .transform()
      .setLocalRotation(platform::Quat::euler(0, 0, -90));
  return o;
}

}  // namespace

Game17Content Game17Content::build() {
  kit::mainCamera({0.78f, 0.93f, 0.85f, 1});
  // A small picture stretched tenfold, with an order low enough to stay behind everything else
  // here.
  kit::spriteObject("Meadow", {0, -4.0f, 0}, PlaceholderSprites::rectangle(180, 20, {0.50f, 0.78f, 0.40f, 1}), -10)
      .transform()
      .setLocalScale({10, 10, 1});

  Game17Content content;
  Art art;
  content.goodFXClip = platform::AudioClip::load(GOOD_FX);
  content.badFXClip = platform::AudioClip::load(BAD_FX);
  content.Clips = kit::clips(CLIPS);
  // 2.5 is the middle of the indexes 0 to 5, so the row is centred: x = -6.5, -3.9, -1.3, 1.3,
  // 3.9, 6.5. It has to change along with FLOWERS.
  for (int i = 0; i < FLOWERS; ++i)
    content.Flowers.emplace_back(&flower(art, i, {FLOWER_GAP * (static_cast<float>(i) - 2.5f), ROW_Y, 0}));
  content.Bee = &bee();

  content.relisteButton = &kit::relistenButton();
  content.lifeHUD = &kit::hearts(LIVES);
  return content;
}

Games::Game17::FlowerBeeShapeGame& Game17Content::addGame(const Game17Content& content) {
  auto& game = SceneObject::create("FlowerBeeShapeGame").addComponent<Games::Game17::FlowerBeeShapeGame>();
  game.goodFXClip = content.goodFXClip;
  game.badFXClip = content.badFXClip;
  game.Clips = content.Clips;
  game.Bee = content.Bee;
  game.Flowers = content.Flowers;
  game.relisteButton = content.relisteButton;
  // build leaves distance and time alone, so the defaults of 1 and 0.3 in Game17Content arrive
  // here.
  game.distance = content.distance;
  game.time = content.time;
  game.lifeHUD = content.lifeHUD;
  game.toAsk = content.toAsk;
  return game;
}

}  // namespace scenes
