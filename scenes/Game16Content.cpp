/*
 * Sets up the neighbour-number scene: one figure in the middle, a marked place on either side of
 * it and a row of further figures below. build draws the shared pictures once, makes the figures
 * from them and records everything in a Game16Content, which addGame then copies into the game
 * component. The order of the lists matters, since figure 0 is the middle one and the right-hand
 * place comes before the left. The stars template is registered apart from this, ahead of build.
 */
#include "scenes/Game16Content.h"

#include <array>
#include <string>

#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/PlaceholderSprites.h"
#include "scenes/SceneKit.h"
#include "src/gamekit/ObjectResetter.h"

namespace scenes {

using kit::part;
using platform::Color;
using platform::PlaceholderSprites;
using platform::SceneObject;
using platform::Vec3;
using VyrUtils::Visual::ObjectSequence;

namespace {

// Drawn small and shown larger: big placeholder pictures are slow to draw.
constexpr float ART_SCALE = 2;
// Side of a figure's square collider. It is smaller than NEIGHBOR_GAP and ROW_GAP, so figures side
// by side don't overlap: 0.8 stays free beside the middle one and 1.4 between those in the row.
constexpr float FIGURE_SIZE = 1.6f;
const Vec3 MIDDLE{0, 1.3f, 0};
constexpr float NEIGHBOR_GAP = 2.4f;
constexpr float ROW_Y = -2.4f;
constexpr float ROW_GAP = 3.0f;

// Plain, answer and found; the number is drawn over each.
const std::array<Color, 3> LOOKS{{{0.98f, 0.80f, 0.25f, 1}, {1, 1, 1, 1}, {0.45f, 0.80f, 0.40f, 1}}};
const Color INK{0.25f, 0.15f, 0.05f, 1};
const Color STRIPE{0.30f, 0.20f, 0.05f, 1};

// Each picture drawn once and shared by the six figures.
struct Art {
  std::array<std::shared_ptr<platform::Sprite>, 3> looks;
  std::shared_ptr<platform::Sprite> stripe = PlaceholderSprites::rectangle(60, 8, STRIPE);
  kit::DigitSprites digits = kit::digitSprites(40, INK);

  Art() {
    for (size_t i = 0; i < LOOKS.size(); ++i) looks[i] = PlaceholderSprites::circle(80, LOOKS[i]);
  }
};

// Returns the sequence of looks, which sits on the figure's root object, so the caller reaches the
// whole figure through it.
ObjectSequence& figure(Art& art, int index, Vec3 at) {
  auto& o = SceneObject::create("Gofer" + std::to_string(index));
  o.transform().setLocalPosition(at);
  auto& looks = o.addComponent<ObjectSequence>();
  // Must keep the order of LOOKS, as both are read with the same index.
  static constexpr const char* NAMES[] = {"Plain", "Answer", "Found"};
  for (size_t i = 0; i < art.looks.size(); ++i) {
    auto& look = part(NAMES[i], o, {0, 0, 0}, art.looks[i], 5);
    look.transform().setLocalScale({ART_SCALE, ART_SCALE, 1});
    // As a child of the look, the stripe takes on its scale: -0.22 here ends up 0.44 below the
    // figure's centre.
    part("Stripe", look, {0, -0.22f, 0}, art.stripe, 6);
    looks.children.emplace_back(&look);
  }
  // The number hangs on the figure and not on a look, so one display serves all three looks. Order
  // 7 puts it over both circle (5) and stripe (6).
  auto& number = SceneObject::create("Number", &o);
  number.transform().setLocalScale({ART_SCALE, ART_SCALE, 1});
  kit::digitSequence(number, art.digits, 7, {0, 0.05f, 0});
  o.addComponent<platform::BoxCollider2D>().setSize({FIGURE_SIZE, FIGURE_SIZE});
  o.addComponent<VyrUtils::GameUtil::ObjectResetter>();
  return looks;
}

}  // namespace

void Game16Content::registerTemplates() { platform::Templates::registerTemplate(STARS_TEMPLATE, kit::buildStars); }

Game16Content Game16Content::build() {
  kit::mainCamera({0.80f, 0.92f, 0.98f, 1});
  Game16Content content;
  Art art;
  kit::feedback(content);

  // Gives neighborPositions[0] at x = 2.4 and neighborPositions[1] at x = -2.4.
  for (float side : {1.f, -1.f}) {
    auto& place = SceneObject::create(side > 0 ? "RightNeighbor" : "LeftNeighbor");
    place.transform().setLocalPosition(MIDDLE + Vec3{side * NEIGHBOR_GAP, 0, 0});
    content.neighborPositions.emplace_back(&place);
  }
  content.gofers.emplace_back(&figure(art, 0, MIDDLE));
  // Figures 1 to 5 stand at x = -6, -3, 0, 3 and 6; subtracting 3, the middle index, centres the
  // row.
  for (int i = 1; i < Games::Game16::BeeGoferNeighborNumberGame::FIGURES; ++i)
    content.gofers.emplace_back(&figure(art, i, {ROW_GAP * static_cast<float>(i - 3), ROW_Y, 0}));
  // Figure 0 shows n as it is; the others show their answers once the game lays them out.
  content.gofers[0]->setCurrentChildIndex(Games::Game16::BeeGoferNeighborNumberGame::PLAIN);
  content.lifeHUD = &kit::hearts(LIVES);
  return content;
}

Games::Game16::BeeGoferNeighborNumberGame& Game16Content::addGame(const Game16Content& content) {
  auto& game =
      SceneObject::create("BeeGoferNeighborNumberGame").addComponent<Games::Game16::BeeGoferNeighborNumberGame>();
  game.goodFXClip = content.goodFXClip;
  game.badFXClip = content.badFXClip;
  game.neighborPositions = content.neighborPositions;
  game.starsFX = content.starsFX;
  game.gofers = content.gofers;
  game.toAsk = content.toAsk;
  game.lifeHUD = content.lifeHUD;
  return game;
}

}  // namespace scenes
