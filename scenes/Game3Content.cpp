/*
 * Builds the memory-shapes scene, six face-down cards in two rows, and hands them to a
 * MemoryShapeGame. A card carries all the shape kinds, with two pictures for each, under one
 * cover, so what it shows is a matter of choosing a kind and then a picture. The sprites are drawn
 * once in CardSprites and shared by the cards. registerTemplates has to run before build, which
 * looks up the stars by their template name.
 */
#include "scenes/Game3Content.h"

#include <array>
#include <string>
#include <type_traits>

#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/PlaceholderSprites.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/SceneKit.h"

namespace scenes {

using Games::Game3::ClickableShape;
using kit::part;
using platform::Color;
using platform::PlaceholderSprites;
using platform::SceneObject;
using platform::Sprite;
using platform::Vec3;
using VyrUtils::Visual::ObjectSequence;

namespace {

// A shape kind: its word, and its two pictures told apart by colour and size.
const auto& KINDS = kit::NAMED_SHAPES;
// CardSprites sizes its table by CARDS but fills it by KINDS.size(), so a longer list of kinds
// would write past the end. KINDS is a reference, and tuple_size needs the plain array type, hence
// remove_cvref_t.
static_assert(std::tuple_size_v<std::remove_cvref_t<decltype(KINDS)>> == Game3Content::CARDS);
// Picture 0 of a kind is red and 130 pixels, picture 1 blue and 100; the two arrays are read with
// the same index.
const std::array<Color, 2> PICTURE_COLORS{{{0.90f, 0.30f, 0.25f, 1}, {0.20f, 0.50f, 0.90f, 1}}};
const std::array<int, 2> PICTURE_SIZES{130, 100};

// The sprites every card shares, drawn once for the scene.
struct CardSprites {
  std::shared_ptr<Sprite> face = PlaceholderSprites::roundedRectangle(240, 300, 30, Color::white());
  std::shared_ptr<Sprite> cover = PlaceholderSprites::roundedRectangle(250, 310, 30, {0.35f, 0.45f, 0.80f, 1});
  std::array<std::array<std::shared_ptr<Sprite>, 2>, Game3Content::CARDS> pictures;
  CardSprites() {
    for (size_t k = 0; k < KINDS.size(); ++k)
      for (size_t i = 0; i < 2; ++i) pictures[k][i] = KINDS[k].draw(PICTURE_SIZES[i], PICTURE_COLORS[i]);
  }
};

// A card face down: its face, every kind with two pictures, and the cover over them.
ClickableShape& buildCard(const std::string& name, Vec3 at, const CardSprites& sprites) {
  auto& root = SceneObject::create(name);
  root.transform().setLocalPosition(at);
  auto& card = root.addComponent<ClickableShape>();
  // The clickable area equals the 240 by 300 pixel face, at 100 pixels to a unit.
  root.addComponent<platform::BoxCollider2D>().setSize({2.4f, 3.0f});
  part("Face", root, {}, sprites.face, 1);

  auto& set = SceneObject::create("Shapes", &root);
  auto& shapeSet = set.addComponent<ObjectSequence>();
  shapeSet.NameOfComponentToSave = "ObjectSequence";
  // The nesting is "Shapes", then a kind, then its two pictures, with a sequence on each of the
  // upper two levels. Nothing is switched off here, so until the cover goes it alone hides all
  // twelve pictures.
  for (size_t k = 0; k < KINDS.size(); ++k) {
    const kit::NamedShape& kind = KINDS[k];
    auto& kindObject = SceneObject::create(kind.name, &set);
    auto& pictures = kindObject.addComponent<ObjectSequence>();
    for (int i = 0; i < 2; ++i) {
      const auto n = static_cast<size_t>(i);
      // Named <kind>_<n><word>: the word is what the card says.
      pictures.children.push_back(&part(std::string(kind.name) + "_" + std::to_string(i) + kind.name, kindObject, {},
                                        sprites.pictures[k][n], 3));
    }
    shapeSet.children.push_back(&kindObject);
    shapeSet.SavedComponents.push_back(&pictures);
  }
  card.shapeSet = &shapeSet;

  // Order 10 puts the cover above the pictures at 3, and its extra 5 pixels on each side keep the
  // edge of the face from showing.
  auto& cover = part("Front", root, {}, sprites.cover, 10);
  card.shapeFront = cover.getComponent<platform::SpriteRenderer>();
  return card;
}

}  // namespace

void Game3Content::registerTemplates() { platform::Templates::registerTemplate(STARS_TEMPLATE, kit::buildStars); }

Game3Content Game3Content::build() {
  kit::mainCamera({0.96f, 0.90f, 0.78f, 1});

  Game3Content content;
  content.starsFX = kit::starsFX(STARS_TEMPLATE);
  content.matchClip = platform::AudioClip::load(MATCH_CLIP);
  content.allWords = kit::clips(WORDS);
  // Three columns of two, a card's width apart.
  const CardSprites sprites;
  // The remainder picks the column and i < 3 the row: "Card5" has i = 4 and lands at x 0, y -2.
  // There is no third row, so a seventh card would fall exactly on "Card4".
  for (int i = 0; i < CARDS; ++i)
    content.shapes.push_back(&buildCard("Card" + std::to_string(i + 1),
                                        {-4.0f + 4.0f * static_cast<float>(i % 3), i < 3 ? 1.8f : -2.0f, 0}, sprites));
  return content;
}

Games::Game3::MemoryShapeGame& Game3Content::addGame(const Game3Content& content) {
  auto& game = SceneObject::create("MemoryShapeGame").addComponent<Games::Game3::MemoryShapeGame>();
  game.starsFX = content.starsFX;
  game.shapes = content.shapes;
  game.matchClip = content.matchClip;
  game.allWords = content.allWords;
  game.rounds = content.rounds;
  return game;
}

}  // namespace scenes
