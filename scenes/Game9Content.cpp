/*
 * Builds the bench-finding scene in code: a camera, a backdrop, six coloured benches, a replay
 * button and three lives. The two templates have to be registered first, because build() asks the
 * template registry for the characters' prototype by name. build() gathers what it creates in a
 * Game9Content, and addGame() copies that content field by field into a new game component.
 * Benches, places, colours and clues are tied together by index alone, so a change of order in one
 * list has to be made in all four.
 */
#include "scenes/Game9Content.h"

#include <array>
#include <iterator>
#include <string>

#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/PlaceholderSprites.h"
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

// Bench colours in bench order, as the clues name them.
const std::array<Color, 6> BENCH_COLORS{Color{0.85f, 0.15f, 0.15f, 1}, Color{0.20f, 0.40f, 0.90f, 1},
                                        Color{0.20f, 0.65f, 0.25f, 1}, Color{0.95f, 0.85f, 0.15f, 1},
                                        Color{0.98f, 0.55f, 0.10f, 1}, Color{0.55f, 0.25f, 0.70f, 1}};
// Front row at the bottom, back row at the top, the middle row between.
const std::array<Vec3, 6> BENCH_PLACES{Vec3{-3.5f, -3.0f, 0}, Vec3{3.5f, -3.0f, 0},  Vec3{-3.0f, 2.2f, 0},
                                       Vec3{3.0f, 2.2f, 0},   Vec3{-3.2f, -0.4f, 0}, Vec3{3.2f, -0.4f, 0}};

// Four children, each a figure with a head; none can be tapped, so a tap goes to the bench below.
void buildCharacters(SceneObject& root) {
  // The sequence lists the figures in creation order, Copil1 first, so a child's index is its
  // number less one.
  auto& characters = root.addComponent<ObjectSequence>();
  const std::array<Color, 4> shirts{Color{0.10f, 0.55f, 0.75f, 1}, Color{0.90f, 0.35f, 0.55f, 1},
                                    Color{0.35f, 0.35f, 0.35f, 1}, Color{0.60f, 0.80f, 0.20f, 1}};
  for (size_t i = 0; i < shirts.size(); ++i) {
    auto& figure = SceneObject::create("Copil" + std::to_string(i + 1), &root);
    // Orders 12 and 13 put the head over the body, and both over a bench plate at 5 with its legs
    // at 4.
    part("Body", figure, {0, 0, 0}, PlaceholderSprites::roundedRectangle(56, 70, 20, shirts[i]), 12);
    part("Head", figure, {0, 0.55f, 0}, PlaceholderSprites::circle(46, {0.98f, 0.82f, 0.68f, 1}), 13);
    characters.children.push_back(&figure);
  }
}

// A bench is its plate plus a collider of 2.4 by 0.8, the plate's 240 by 80 divided by a hundred.
// Resize both together, or the area that takes taps no longer fits what is drawn. The legs have no
// collider of their own.
SceneObject& bench(const std::string& name, Vec3 at, Color color) {
  auto& o = SceneObject::create(name);
  o.transform().setLocalPosition(at);
  sprite(o, PlaceholderSprites::roundedRectangle(240, 80, 16, color), 5);
  part("Legs", o, {0, -0.5f, 0}, PlaceholderSprites::rectangle(180, 30, {0.35f, 0.25f, 0.15f, 1}), 4);
  o.addComponent<platform::BoxCollider2D>().setSize({2.4f, 0.8f});
  return o;
}

}  // namespace

void Game9Content::registerTemplates() {
  // The registered name is the same constant that build() looks up.
  platform::Templates::registerTemplate(CHARACTERS_TEMPLATE, buildCharacters);
  platform::Templates::registerTemplate(STARS_TEMPLATE, kit::buildStars);
}

Game9Content Game9Content::build() {
  kit::mainCamera({0.80f, 0.92f, 0.98f, 1});
  kit::spriteObject("Park", {0, -1.0f, 0}, PlaceholderSprites::rectangle(1600, 700, {0.55f, 0.80f, 0.45f, 1}), -10);

  Game9Content content;
  kit::feedback(content);
  content.clips = kit::clips(CLUES);
  auto& templates = platform::Templates::get();
  content.charactersTemplate = templates.prototypeComponent<ObjectSequence>(CHARACTERS_TEMPLATE);
  // BANKS sets the count, and index 2, for example, gives Banca3_1 the place (-3.0, 2.2) and the
  // green colour. The arrays are indexed without a bounds check, so a seventh name needs a seventh
  // place and colour too.
  for (size_t i = 0; i < std::size(BANKS); ++i)
    content.banks.push_back(&bench(BANKS[i], BENCH_PLACES[i], BENCH_COLORS[i]));

  content.relistenButton = &kit::relistenButton();
  content.lifeHUD = &kit::hearts(LIVES);
  return content;
}

Games::Game9::FindGoodBankGame& Game9Content::addGame(const Game9Content& content) {
  // The component exists before its fields are filled, so it can't count on them while it is being
  // constructed.
  auto& game = SceneObject::create("FindGoodBankGame").addComponent<Games::Game9::FindGoodBankGame>();
  game.goodFXClip = content.goodFXClip;
  game.badFXClip = content.badFXClip;
  game.starsFX = content.starsFX;
  game.charactersTemplate = content.charactersTemplate;
  game.clips = content.clips;
  game.banks = content.banks;
  game.relistenButton = content.relistenButton;
  game.toAsk = content.toAsk;
  game.lifeHUD = content.lifeHUD;
  return game;
}

}  // namespace scenes
