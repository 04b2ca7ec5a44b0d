/*
 * Draws the ice-cream scene from placeholder pictures and wires it to its game component.
 * registerTemplates has to run first, because build looks up the pictures' prototype by name.
 * build then creates the scene's objects and gathers references to them in a Game14Content, which
 * addGame copies field by field into a new MouseIcecreamGame. Pictures, scoop counts and scoop
 * colours are held in ObjectSequences, so a child's position in its sequence tells which one it
 * is.
 */
#include "scenes/Game14Content.h"

#include <array>
#include <string>

#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/PlaceholderSprites.h"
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

// Less than twice SCOOP_RADIUS (0.84), so neighbouring scoops overlap by 0.04 and leave no gap.
constexpr float SCOOP_STEP = 0.8f;
constexpr float SCOOP_RADIUS = 0.42f;

// The pictures: how many things of which kind, named as the game reads them.
struct Picture {
  // At most 4: buildObjects has four places, and a fifth thing would land on the third.
  int count;
  // Picks the drawing in drawThing and matches the last part of a path in CLIPS.
  const char* clip;
};
constexpr std::array<Picture, 6> PICTURES{
    {{3, "mere"}, {2, "pere"}, {4, "prune"}, {1, "banane"}, {2, "nuci"}, {4, "gutui"}}};

// "gutui" has no test of its own and takes the final star, as would any kind added to PICTURES
// without a branch here.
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
    // The first picture becomes "3_mere": count, underscore, kind.
    auto& picture = SceneObject::create(std::to_string(p.count) + "_" + p.clip, &root);
    auto& frame = part("Board", picture, {0, 0, 0}, board, 1);
    frame.transform().setLocalScale({2, 2, 1});
    const auto thing = drawThing(p.clip);
    for (int i = 0; i < p.count; ++i) {
      // Things 0 to 3 go top left, top right, bottom left, bottom right. With a count of 3 the
      // bottom right stays empty.
      const float x = i % 2 == 0 ? -0.8f : 0.8f, y = i / 2 == 0 ? 0.8f : -0.8f;
      part("Thing" + std::to_string(i + 1), picture, {x, y, 0}, thing, 2).transform().setLocalScale({2, 2, 1});
    }
    pictures.children.emplace_back(&picture);
  }
}

// The cone and above it the ice cream: state s holds s scoops, each a sequence of the colours.
ObjectSequence& buildGlobe(Vec3 at) {
  const std::array<Color, Game14Content::COLORS> colors{{{0.98f, 0.75f, 0.80f, 1},
                                                         {0.55f, 0.35f, 0.20f, 1},
                                                         {0.98f, 0.95f, 0.80f, 1},
                                                         {0.60f, 0.85f, 0.45f, 1},
                                                         {0.55f, 0.70f, 0.98f, 1}}};
  // Five sprites serve the whole globe: the states hold 0+1+2+3+4 = 10 scoops, each with five
  // colour looks, so 50 parts share them.
  std::array<std::shared_ptr<platform::Sprite>, Game14Content::COLORS> scoops;
  for (size_t c = 0; c < colors.size(); ++c) scoops[c] = PlaceholderSprites::circle(45, colors[c]);

  auto& globeObject = SceneObject::create("Globe");
  globeObject.transform().setLocalPosition(at);
  auto& globe = globeObject.addComponent<ObjectSequence>();
  // Runs up to and including SCOOPS, since state 0 is the bare cone and needs a child of its own,
  // though an empty one. This keeps a state's index equal to its number of scoops.
  for (int s = 0; s <= Game14Content::SCOOPS; ++s) {
    auto& state = SceneObject::create("Scoops" + std::to_string(s), &globeObject);
    for (int k = 0; k < s; ++k) {
      auto& scoop = SceneObject::create("Scoop" + std::to_string(k + 1), &state);
      // Heights are measured from the globe's origin: the centres lie at 0.42, 1.22, 2.02 and
      // 2.82, so the lowest scoop rests on the origin.
      scoop.transform().setLocalPosition({0, SCOOP_RADIUS + SCOOP_STEP * static_cast<float>(k), 0});
      auto& colorsOfScoop = scoop.addComponent<ObjectSequence>();
      for (size_t c = 0; c < scoops.size(); ++c) {
        // The order rises with k, so each scoop is drawn over the one below it, and all of them
        // over the cone at order 4.
        auto& look = part("Color" + std::to_string(c), scoop, {0, 0, 0}, scoops[c], 5 + k);
        look.transform().setLocalScale({2, 2, 1});
        colorsOfScoop.children.emplace_back(&look);
      }
      // The collider sits on the scoop and not on its colour looks, so its shape doesn't depend on
      // the colour chosen.
      scoop.addComponent<platform::PolygonCollider2D>().setPoints(kit::octagon(SCOOP_RADIUS));
    }
    globe.children.emplace_back(&state);
  }
  return globe;
}

}  // namespace

void Game14Content::registerTemplates() {
  platform::Templates::registerTemplate(STARS_TEMPLATE, kit::buildStars);
  platform::Templates::registerTemplate(OBJECTS_TEMPLATE, buildObjects);
}

Game14Content Game14Content::build() {
  kit::mainCamera({0.96f, 0.90f, 0.95f, 1});
  Game14Content content;
  kit::feedback(content);
  content.Clips = kit::clips(CLIPS);
  // This refers to the registered prototype's own sequence; build places no copy of it in the
  // scene.
  content.objectsTemplate = platform::Templates::get().prototypeComponent<ObjectSequence>(OBJECTS_TEMPLATE);

  content.mouseMouth = &kit::mouseHead({4.8f, 1.6f, 0}, {.head = 220,
                                                         .ear = 110,
                                                         .earAt = {0.9f, 0.95f},
                                                         .eye = 24,
                                                         .eyeAt = {0.4f, 0.3f},
                                                         .nose = 30,
                                                         .mouthY = -0.5f,
                                                         .mouthWidth = 70,
                                                         .smileWidth = 80,
                                                         .smileHeight = 36,
                                                         .smileRadius = 18,
                                                         .sadHeight = 30});
  auto& cone = SceneObject::create("Cornet");
  cone.transform().setLocalPosition({1.6f, -2.4f, 0});
  // The half turn brings the triangle's point to the bottom.
  cone.transform().setLocalRotation(platform::Quat::euler(0, 0, 180));
  sprite(cone, PlaceholderSprites::triangle(120, 200, {0.85f, 0.62f, 0.30f, 1}), 4);
  cone.addComponent<platform::BoxCollider2D>();
  content.cornet = &cone;
  // The globe is a separate root object, which keeps it out of the cone's half turn. Moving the
  // cone therefore means moving this position too; it shares the cone's x and lies 1 above its
  // centre.
  content.globe = &buildGlobe({1.6f, -1.4f, 0});
  content.checkButton = &kit::outlinedButton("CheckButton", {6.4f, -3.3f, 0}, {0.20f, 0.70f, 0.30f, 1}, "✓");
  content.relistenButton = &kit::outlinedButton("RelistenButton", {-4.6f, -3.3f, 0}, {0.25f, 0.45f, 0.85f, 1}, "♪");
  content.lifeHUD = &kit::hearts(LIVES);
  return content;
}

Games::Game14::MouseIcecreamGame& Game14Content::addGame(const Game14Content& content) {
  // The component exists before its fields are filled, so its constructor can't rely on them. A
  // field added to Game14Content reaches the game only if it is also copied below.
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
