#include "scenes/Game14Content.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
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

constexpr float SCOOP_STEP = 0.8f;
constexpr float SCOOP_RADIUS = 0.42f;

// The pictures: how many things of which kind, named as the game reads them.
struct Picture {
  int count;
  const char* clip;
};
constexpr std::array<Picture, 6> PICTURES{
    {{3, "mere"}, {2, "pere"}, {4, "prune"}, {1, "banane"}, {2, "nuci"}, {4, "gutui"}}};

std::shared_ptr<platform::Sprite> drawThing(const std::string& kind) {
  if (kind == "mere") return PlaceholderSprites::circle(60, {0.90f, 0.15f, 0.15f, 1});
  if (kind == "pere") return PlaceholderSprites::triangle(54, 66, {0.65f, 0.80f, 0.20f, 1});
  if (kind == "prune") return PlaceholderSprites::circle(52, {0.45f, 0.20f, 0.60f, 1});
  if (kind == "banane") return PlaceholderSprites::roundedRectangle(70, 30, 14, {0.98f, 0.85f, 0.20f, 1});
  if (kind == "nuci") return PlaceholderSprites::circle(44, {0.55f, 0.38f, 0.20f, 1});
  return PlaceholderSprites::star(60, {0.95f, 0.70f, 0.20f, 1}, 6, 0.6f);
}

// Every picture on one board: the things two by two, drawn small and scaled up.
void buildObjects(SceneObject& root) {
  root.transform().setLocalPosition({-4.6f, 0.6f, 0});
  auto& pictures = root.addComponent<ObjectSequence>();
  const auto board = PlaceholderSprites::roundedRectangle(180, 180, 20, Color::white());
  for (const Picture& p : PICTURES) {
    auto& picture = SceneObject::create(std::to_string(p.count) + "_" + p.clip, &root);
    auto& frame = part("Board", picture, {0, 0, 0}, board, 1);
    frame.transform().setLocalScale({2, 2, 1});
    const auto thing = drawThing(p.clip);
    for (int i = 0; i < p.count; ++i) {
      const float x = i % 2 == 0 ? -0.8f : 0.8f, y = i / 2 == 0 ? 0.8f : -0.8f;
      part("Thing" + std::to_string(i + 1), picture, {x, y, 0}, thing, 2).transform().setLocalScale({2, 2, 1});
    }
    pictures.children.emplace_back(&picture);
  }
}

std::vector<platform::Vec2> outline(float radius) {
  std::vector<platform::Vec2> points;
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 4;
    points.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  return points;
}

// The cone and above it the ice cream: state s holds s scoops, each a sequence of the colours.
ObjectSequence& buildGlobe(Vec3 at) {
  const std::array<Color, Game14Content::COLORS> colors{{{0.98f, 0.75f, 0.80f, 1},
                                                         {0.55f, 0.35f, 0.20f, 1},
                                                         {0.98f, 0.95f, 0.80f, 1},
                                                         {0.60f, 0.85f, 0.45f, 1},
                                                         {0.55f, 0.70f, 0.98f, 1}}};
  std::array<std::shared_ptr<platform::Sprite>, Game14Content::COLORS> scoops;
  for (size_t c = 0; c < colors.size(); ++c) scoops[c] = PlaceholderSprites::circle(45, colors[c]);

  auto& globeObject = SceneObject::create("Globe");
  globeObject.transform().setLocalPosition(at);
  auto& globe = globeObject.addComponent<ObjectSequence>();
  for (int s = 0; s <= Game14Content::SCOOPS; ++s) {
    auto& state = SceneObject::create("Scoops" + std::to_string(s), &globeObject);
    for (int k = 0; k < s; ++k) {
      auto& scoop = SceneObject::create("Scoop" + std::to_string(k + 1), &state);
      scoop.transform().setLocalPosition({0, SCOOP_RADIUS + SCOOP_STEP * static_cast<float>(k), 0});
      auto& colorsOfScoop = scoop.addComponent<ObjectSequence>();
      for (size_t c = 0; c < scoops.size(); ++c) {
        auto& look = part("Color" + std::to_string(c), scoop, {0, 0, 0}, scoops[c], 5 + k);
        look.transform().setLocalScale({2, 2, 1});
        colorsOfScoop.children.emplace_back(&look);
      }
      scoop.addComponent<platform::PolygonCollider2D>().setPoints(outline(SCOOP_RADIUS));
    }
    globe.children.emplace_back(&state);
  }
  return globe;
}

// A round button with its sign, taken at its outline; the game adds its pointer component.
SceneObject& roundButton(const std::string& name, Vec3 at, Color color, const std::string& sign) {
  auto& o = SceneObject::create(name);
  o.transform().setLocalPosition(at);
  sprite(o, PlaceholderSprites::circle(130, color), 10);
  part("Sign", o, {0, 0, 0}, PlaceholderSprites::text(sign, 80, Color::white()), 11);
  o.addComponent<platform::PolygonCollider2D>().setPoints(outline(0.65f));
  return o;
}

// The mouse's head; its mouth is neutral, happy or sad.
ObjectSequence& buildMouse(Vec3 at) {
  const Color fur{0.62f, 0.62f, 0.66f, 1};
  auto& head = SceneObject::create("Mouse");
  head.transform().setLocalPosition(at);
  sprite(head, PlaceholderSprites::circle(220, fur), 1);
  part("LeftEar", head, {-0.9f, 0.95f, 0}, PlaceholderSprites::circle(110, fur), 0);
  part("RightEar", head, {0.9f, 0.95f, 0}, PlaceholderSprites::circle(110, fur), 0);
  part("LeftEye", head, {-0.4f, 0.3f, 0}, PlaceholderSprites::circle(24, Color::black()), 2);
  part("RightEye", head, {0.4f, 0.3f, 0}, PlaceholderSprites::circle(24, Color::black()), 2);
  part("Nose", head, {0, -0.05f, 0}, PlaceholderSprites::circle(30, {0.95f, 0.55f, 0.65f, 1}), 2);
  auto& mouthObject = SceneObject::create("Mouth", &head);
  mouthObject.transform().setLocalPosition({0, -0.5f, 0});
  auto& mouth = mouthObject.addComponent<ObjectSequence>();
  const Color lips{0.45f, 0.10f, 0.15f, 1};
  mouth.children.emplace_back(&part("Neutral", mouthObject, {0, 0, 0}, PlaceholderSprites::rectangle(70, 10, lips), 3));
  mouth.children.emplace_back(
      &part("Happy", mouthObject, {0, 0, 0}, PlaceholderSprites::roundedRectangle(80, 36, 18, lips), 3));
  auto& sad = part("Sad", mouthObject, {0, 0, 0}, PlaceholderSprites::triangle(70, 30, lips), 3);
  mouth.children.emplace_back(&sad);
  return mouth;
}

}  // namespace

void Game14Content::registerTemplates() {
  platform::Templates::registerTemplate(STARS_TEMPLATE, kit::buildStars);
  platform::Templates::registerTemplate(OBJECTS_TEMPLATE, buildObjects);
}

Game14Content Game14Content::build() {
  kit::mainCamera({0.96f, 0.90f, 0.95f, 1});
  Game14Content content;
  auto& templates = platform::Templates::get();
  content.goodFXClip = platform::AudioClip::load(GOOD_FX);
  content.badFXClip = platform::AudioClip::load(BAD_FX);
  for (const char* clip : CLIPS) content.Clips.push_back(platform::AudioClip::load(clip));
  content.starsFX = templates.prototypeComponent<VyrUtils::Visual::ParticleSystemCleaner>(STARS_TEMPLATE);
  content.objectsTemplate = templates.prototypeComponent<ObjectSequence>(OBJECTS_TEMPLATE);

  content.mouseMouth = &buildMouse({4.8f, 1.6f, 0});
  auto& cone = SceneObject::create("Cornet");
  cone.transform().setLocalPosition({1.6f, -2.4f, 0});
  cone.transform().setLocalRotation(platform::Quat::euler(0, 0, 180));
  sprite(cone, PlaceholderSprites::triangle(120, 200, {0.85f, 0.62f, 0.30f, 1}), 4);
  cone.addComponent<platform::BoxCollider2D>();
  content.cornet = &cone;
  content.globe = &buildGlobe({1.6f, -1.4f, 0});
  content.checkButton = &roundButton("CheckButton", {6.4f, -3.3f, 0}, {0.20f, 0.70f, 0.30f, 1}, "✓");
  content.relistenButton = &roundButton("RelistenButton", {-4.6f, -3.3f, 0}, {0.25f, 0.45f, 0.85f, 1}, "♪");
  content.lifeHUD = &kit::hearts(LIVES);
  return content;
}

Games::Game14::MouseIcecreamGame& Game14Content::addGame(const Game14Content& content) {
  auto& game = SceneObject::create("MouseIcecreamGame").addComponent<Games::Game14::MouseIcecreamGame>();
  game.goodFXClip = content.goodFXClip;
  game.badFXClip = content.badFXClip;
  game.starsFX = content.starsFX;
  game.Clips = content.Clips;
  game.mouseMouth = content.mouseMouth;
  game.objectsTemplate = content.objectsTemplate;
  game.globe = content.globe;
  game.cornet = content.cornet;
  game.relistenButton = content.relistenButton;
  game.checkButton = content.checkButton;
  game.lifeHUD = content.lifeHUD;
  game.toAsk = content.toAsk;
  return game;
}

}  // namespace scenes
