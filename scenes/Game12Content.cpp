/*
 * Builds a balance with two pans, a row of glasses on a table, a check button and the hearts. The
 * pans are children of the beam and their glass places are children of the pans, so all of them
 * follow when the beam turns. Each pan place is a full glass that starts inactive, so filling a
 * pan means activating places rather than creating objects. build() collects the references and
 * addGame() copies them into the game component.
 */
#include "scenes/Game12Content.h"

#include <string>

#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/PlaceholderSprites.h"
#include "scenes/SceneKit.h"

namespace scenes {

using kit::part;
using kit::sprite;
using platform::Color;
using platform::PlaceholderSprites;
using platform::SceneObject;
using platform::Vec3;

namespace {

const Color GLASS{0.55f, 0.80f, 0.95f, 1};
const Color WOOD{0.55f, 0.35f, 0.20f, 1};

// Serves both the pan places and the supply. With a null parent the local position is also the
// world position; with a pan as parent it is relative to the plate.
SceneObject& glass(const std::string& name, SceneObject* parent, Vec3 at) {
  auto& o = SceneObject::create(name, parent);
  o.transform().setLocalPosition(at);
  sprite(o, PlaceholderSprites::roundedRectangle(50, 66, 10, GLASS), 6);
  part("Water", o, {0, -0.12f, 0}, PlaceholderSprites::roundedRectangle(40, 30, 8, {0.25f, 0.55f, 0.90f, 1}), 7);
  o.addComponent<platform::BoxCollider2D>();
  return o;
}

// A pan hanging from one end of the beam, with two rows of three places above its plate, all
// empty at load.
std::vector<platform::Ref<SceneObject>> pan(const std::string& side, SceneObject& beam, float x) {
  auto& plate = part(side + "Pan", beam, {x, 0.1f, 0}, PlaceholderSprites::roundedRectangle(230, 20, 8, WOOD), 3);
  std::vector<platform::Ref<SceneObject>> places;
  // Places run left to right along the lower row, then the upper one: i = 4 is row 1, column 1, at
  // x = 0 and y = 0.45 + 0.72 = 1.17. The returned list keeps this order.
  for (int i = 0; i < Game12Content::PAN_PLACES; ++i) {
    const int row = i / 3, column = i % 3;
    auto& place = glass(side + "Glass" + std::to_string(i + 1), &plate,
                        {-0.7f + 0.7f * static_cast<float>(column), 0.45f + 0.72f * static_cast<float>(row), 0});
    place.setActive(false);
    places.emplace_back(&place);
  }
  return places;
}

}  // namespace

void Game12Content::registerTemplates() { platform::Templates::registerTemplate(STARS_TEMPLATE, kit::buildStars); }

Game12Content Game12Content::build() {
  kit::mainCamera({0.98f, 0.94f, 0.82f, 1});
  kit::spriteObject("Table", {0, -4.2f, 0}, PlaceholderSprites::rectangle(1800, 180, {0.80f, 0.65f, 0.45f, 1}), -10);

  auto& stand = kit::spriteObject("Stand", {0, -0.8f, 0}, PlaceholderSprites::triangle(170, 360, WOOD), 1);
  part("Foot", stand, {0, -1.75f, 0}, PlaceholderSprites::roundedRectangle(300, 30, 10, WOOD), 1);

  Game12Content content;
  kit::feedback(content);

  auto& beam = kit::spriteObject("Beam", {0, 1.0f, 0}, PlaceholderSprites::roundedRectangle(780, 26, 12, WOOD), 2);
  auto& body = beam.addComponent<platform::Rigidbody2D>();
  // Kinematic, so gravity and collisions do not move the beam; its motion has to come from code.
  body.setBodyType(platform::RigidbodyType2D::KINEMATIC);
  auto& balance = beam.addComponent<Games::Game12::Balance>();
  balance.balanceRb = &body;
  // The pans mirror each other at 3.4 units, inside the beam's half length of 3.9.
  balance.leftGlasses = pan("Left", beam, -3.4f);
  balance.rightGlasses = pan("Right", beam, 3.4f);
  content.balance = &balance;

  // Six glasses spaced 1.2 apart run from x = −4.5 to 1.5, which leaves the right side free for
  // the button at 5.6.
  for (int i = 0; i < SUPPLY; ++i)
    content.glasses.emplace_back(
        &glass("Glass" + std::to_string(i + 1), nullptr, {-4.5f + 1.2f * static_cast<float>(i), -3.3f, 0}));
  content.checkButton =
      &kit::outlinedButton("CheckButton", {5.6f, -3.2f, 0}, {0.20f, 0.70f, 0.30f, 1}, "✓", "Mark", 90);
  content.lifeHUD = &kit::hearts(LIVES);
  return content;
}

// Copies references to the objects of build(), so it must follow that call in the same scene. The
// pan places are not copied separately; they are reached through `balance`.
Games::Game12::BalanceGlassCountGame& Game12Content::addGame(const Game12Content& content) {
  auto& game = SceneObject::create("BalanceGlassCountGame").addComponent<Games::Game12::BalanceGlassCountGame>();
  game.goodFXClip = content.goodFXClip;
  game.badFXClip = content.badFXClip;
  game.starsFX = content.starsFX;
  game.checkButton = content.checkButton;
  game.balance = content.balance;
  game.glasses = content.glasses;
  game.lifeHUD = content.lifeHUD;
  game.toAsk = content.toAsk;
  return game;
}

}  // namespace scenes
