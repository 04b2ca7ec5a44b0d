/*
 * Builds the robot scene from placeholder sprites: a robot with a row of numbered bulbs on its
 * chest, answer bulbs below and the lives. The helpers create objects in the scene and return
 * references, which build collects in a content struct. addGame then hands these to a new game
 * component, so it comes after build. A bulb's lights and digits and the robot's faces are lists
 * in which an entry's position carries its meaning.
 */
#include "scenes/Game5Content.h"

#include <string>
#include <utility>

#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/PlaceholderSprites.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/SceneKit.h"
#include "src/gamekit/ObjectResetter.h"

namespace scenes {

using Games::Game5::RoboLightBulb;
using kit::part;
using kit::sprite;
using platform::Color;
using platform::PlaceholderSprites;
using platform::SceneObject;
using platform::Vec3;
using VyrUtils::Visual::ObjectSequence;

namespace {

const Color METAL{0.55f, 0.62f, 0.72f, 1};
const Color DARK_METAL{0.35f, 0.40f, 0.50f, 1};

// Drawn small and shown `scale` times larger: a big placeholder sprite costs its every pixel.
SceneObject& scaled(const std::string& name, SceneObject& parent, Vec3 at, std::shared_ptr<platform::Sprite> s,
                    float scale, int order) {
  auto& o = part(name, parent, at, std::move(s), order);
  o.transform().setLocalScale({scale, scale, 1});
  return o;
}

// Fills `size` world units by stretching an 8-pixel square, at 100 pixels to the unit: the chest,
// 11.6 wide, gets a scale of 11.6 * 100 / 8 = 145. A child put under a block would be stretched as
// well.
SceneObject& block(const std::string& name, SceneObject& parent, Vec3 at, platform::Vec2 size, Color color, int order) {
  constexpr int PIXELS = 8;
  auto& o = part(name, parent, at, PlaceholderSprites::rectangle(PIXELS, PIXELS, color), order);
  o.transform().setLocalScale({size.x * 100 / PIXELS, size.y * 100 / PIXELS, 1});
  return o;
}

// A bulb lit yellow or dark grey, its number on top; `order` is the bulb's place in drawing order.
RoboLightBulb& buildBulb(const std::string& name, Vec3 at, int order) {
  auto& root = SceneObject::create(name);
  root.transform().setPosition(at);
  auto& bulb = root.addComponent<RoboLightBulb>();

  auto& light = SceneObject::create("Light", &root);
  // Entry 0 is the lit picture and entry 1 the dark one; swapped, they would turn the bulb's state
  // around.
  auto& lights = light.addComponent<ObjectSequence>();
  lights.children.emplace_back(
      &scaled("Lit", light, {0, 0, 0}, PlaceholderSprites::circle(60, {1.0f, 0.86f, 0.20f, 1}), 2, order));
  // Grey in the picture and white in the renderer, so the blink can fade it.
  lights.children.emplace_back(
      &scaled("Dark", light, {0, 0, 0}, PlaceholderSprites::circle(60, {0.30f, 0.30f, 0.34f, 1}), 2, order));
  bulb.lightBulb = &lights;

  auto& number = SceneObject::create("Number", &root);
  auto& digits = number.addComponent<ObjectSequence>();
  // Digit n sits at index n, so a bulb's value doubles as its index, from 0 to 9.
  for (int n = 0; n < Game5Content::DIGITS; ++n)
    digits.children.emplace_back(&part(std::to_string(n), number, {0, 0, 0},
                                       PlaceholderSprites::text(std::to_string(n), 70, {0.25f, 0.20f, 0.10f, 1}),
                                       order + 1));
  bulb.Number = &digits;
  return bulb;
}

// Neutral, happy and sad mouths under the same two eyes.
ObjectSequence& buildHead(Vec3 at) {
  auto& head = SceneObject::create("Robo");
  head.transform().setPosition(at);
  block("Face", head, {0, 0, 0}, {2.6f, 1.8f}, METAL, -4);
  block("Antenna", head, {0, 1.2f, 0}, {0.12f, 0.6f}, DARK_METAL, -4);
  scaled("Tip", head, {0, 1.55f, 0}, PlaceholderSprites::circle(20, {0.9f, 0.2f, 0.2f, 1}), 2, -4);
  for (float x : {-0.6f, 0.6f})
    scaled("Eye", head, {x, 0.35f, 0}, PlaceholderSprites::circle(20, {0.15f, 0.85f, 0.95f, 1}), 2, -3);
  // The sequence lists just the three mouth holders. Face, antenna and eyes hang under the same
  // head but stay out of the list, as they belong to all three expressions.
  auto& faces = head.addComponent<ObjectSequence>();
  auto& neutral = SceneObject::create("Neutral", &head);
  block("Mouth", neutral, {0, -0.45f, 0}, {1.2f, 0.18f}, DARK_METAL, -3);
  auto& happy = SceneObject::create("Happy", &head);
  scaled("Mouth", happy, {0, -0.45f, 0}, PlaceholderSprites::triangle(60, 25, DARK_METAL), 2, -3)
      .transform()
      .setLocalRotation(platform::Quat::euler(0, 0, 180));
  auto& sad = SceneObject::create("Sad", &head);
  scaled("Mouth", sad, {0, -0.5f, 0}, PlaceholderSprites::triangle(60, 25, DARK_METAL), 2, -3);
  faces.children = {&neutral, &happy, &sad};
  return faces;
}

}  // namespace

void Game5Content::registerTemplates() { platform::Templates::registerTemplate(STARS_TEMPLATE, kit::buildStars); }

Game5Content Game5Content::build() {
  kit::mainCamera({0.93f, 0.90f, 0.82f, 1});

  Game5Content content;
  kit::feedback(content);

  content.robo = &buildHead({0, 3.2f, 0});
  auto& body = SceneObject::create("Body");
  block("Chest", body, {0, 0.6f, 0}, {11.6f, 2.8f}, METAL, -5);
  block("Neck", body, {0, 2.1f, 0}, {0.8f, 0.4f}, DARK_METAL, -5);
  for (float x : {-6.5f, 6.5f}) block("Arm", body, {x, 0.4f, 0}, {1.0f, 2.2f}, DARK_METAL, -5);

  constexpr float SPACING = 1.8f;
  // Centres the row on x = 0: (6 - 1) / 2.0f is 2.5, so the bulbs stand from 1.8 * -2.5 = -4.5 to
  // 4.5. Dividing by an integer 2 would give 2 and push the row 0.9 to the right.
  for (int i = 0; i < ROW; ++i)
    content.lightBulbs.emplace_back(
        &buildBulb("Bulb" + std::to_string(i + 1), {SPACING * (static_cast<float>(i) - (ROW - 1) / 2.0f), 0.6f, 0}, 2));
  // i - 1 centres exactly three answers, at -3, 0 and 3; another count needs another offset.
  // Drawing orders 6 and 7 put them above the row's 2 and 3 where they overlap.
  for (int i = 0; i < ANSWERS; ++i) {
    auto& answer = buildBulb("Answer" + std::to_string(i + 1), {3.0f * static_cast<float>(i - 1), -3.0f, 0}, 6);
    answer.sceneObject().addComponent<platform::BoxCollider2D>().setSize({1.2f, 1.2f});
    answer.sceneObject().addComponent<VyrUtils::GameUtil::ObjectResetter>();
    content.answerLightBulbs.emplace_back(&answer);
  }
  content.lifeHUD = &kit::hearts(LIVES);
  return content;
}

// The fields are set after addComponent returns, so whatever the component does while being added
// can't use them yet.
Games::Game5::RoboNumberSortGame& Game5Content::addGame(const Game5Content& content) {
  auto& game = SceneObject::create("RoboNumberSortGame").addComponent<Games::Game5::RoboNumberSortGame>();
  game.goodFXClip = content.goodFXClip;
  game.badFXClip = content.badFXClip;
  game.starsFX = content.starsFX;
  game.lightBulbs = content.lightBulbs;
  game.answerLightBulbs = content.answerLightBulbs;
  game.robo = content.robo;
  game.lifeHUD = content.lifeHUD;
  game.toAsk = content.toAsk;
  return game;
}

}  // namespace scenes
