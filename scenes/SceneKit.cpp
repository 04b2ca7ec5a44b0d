/*
 * Small builders that scenes call to assemble their objects: camera, sprites, buttons, text,
 * hearts, digits and particle bursts. The larger ones rest on the smaller: sprite puts a picture
 * on an object, part and spriteObject create an object around it, and the buttons add a collider
 * and signs on children. Objects are created in the scene and handed back by reference or Ref, so
 * the caller goes on to add its own components and settings. Draw order is set by hand: a sign
 * gets a higher order than its button, or a sorting layer of its own.
 */
#include "scenes/SceneKit.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PlaceholderSprites.h"
#include "platform/render/TextMesh.h"
#include "src/common/camera/VYRCam.h"
#include "src/visual/ParticleSystemCleaner.h"

namespace scenes::kit {

using platform::Color;
using platform::PlaceholderSprites;
using platform::SceneObject;
using platform::Vec3;

// The camera stands at z -10, looking at a world whose pieces are laid out around z 0. The VYRCam
// keeps a pointer to the camera component beside it on the same object.
platform::Camera& mainCamera(Color background) {
  auto& cameraObject = SceneObject::create("Main Camera");
  cameraObject.setTag(platform::Camera::MAIN_CAMERA_TAG);
  cameraObject.transform().setLocalPosition({0, 0, -10});
  auto& camera = cameraObject.addComponent<platform::Camera>();
  camera.setOrthographicSize(5);
  camera.setBackgroundColor(background);
  cameraObject.addComponent<common::VYRCam>().attachedCamera = &camera;
  return camera;
}

// Leaves the sorting layer alone; callers that need another one, such as plateButton, set it on
// the returned renderer.
platform::SpriteRenderer& sprite(SceneObject& o, std::shared_ptr<platform::Sprite> s, int order) {
  auto& r = o.addComponent<platform::SpriteRenderer>();
  r.setSprite(std::move(s));
  r.setSortingOrder(order);
  return r;
}

// The parent is given at creation, so the position set next is already local to it. The order
// isn't counted from the parent's: a sign over a button of order 10 has to pass 11 itself.
SceneObject& part(const std::string& name, SceneObject& parent, Vec3 at, std::shared_ptr<platform::Sprite> s,
                  int order) {
  auto& o = SceneObject::create(name, &parent);
  o.transform().setLocalPosition(at);
  sprite(o, std::move(s), order);
  return o;
}

SceneObject& spriteObject(const std::string& name, Vec3 at, std::shared_ptr<platform::Sprite> s, int order) {
  auto& o = SceneObject::create(name);
  o.transform().setLocalPosition(at);
  sprite(o, std::move(s), order);
  return o;
}

// Finds the prototype by its ParticleSystemCleaner, the component buildBurst adds last. The
// template has to be registered under this name before a scene's build asks for it.
platform::Ref<VyrUtils::Visual::ParticleSystemCleaner> starsFX(const std::string& templateName) {
  return platform::Templates::get().prototypeComponent<VyrUtils::Visual::ParticleSystemCleaner>(templateName);
}

// The circle is drawn without a colour and tinted through the renderer, unlike roundButton, which
// draws the colour into the picture.
events::MouseEventSystem& spriteButton(const std::string& name, Vec3 at, Color color, const std::string& layer) {
  auto& o = SceneObject::create(name);
  o.transform().setPosition(at);
  auto& r = sprite(o, PlaceholderSprites::circle(64));
  r.setColor(color);
  r.setSortingLayerName(layer);
  o.addComponent<platform::BoxCollider2D>();
  return o.addComponent<events::MouseEventSystem>();
}

SceneObject& roundButton(const std::string& name, Vec3 at, Color color) {
  auto& o = spriteObject(name, at, PlaceholderSprites::circle(130, color), 10);
  o.addComponent<platform::BoxCollider2D>();
  return o;
}

SceneObject& okButton(Vec3 at) {
  auto& o = roundButton("CheckButton", at, {0.30f, 0.70f, 0.35f, 1});
  part("Label", o, {0, 0, 0}, PlaceholderSprites::text("OK", 60, Color::white()), 11);
  return o;
}

SceneObject& relistenButton(Vec3 at) {
  auto& o = roundButton("RelistenButton", at, {0.30f, 0.50f, 0.85f, 1});
  part("Speaker", o, {-0.12f, 0, 0}, PlaceholderSprites::rectangle(26, 30, Color::white()), 11);
  // The quarter turn stands the triangle's 60 pixel side upright, so it becomes the cone's height
  // and the 40 pixels its depth. Both pieces are white and overlap, so they read as one
  // loudspeaker.
  part("Cone", o, {0.1f, 0, 0}, PlaceholderSprites::triangle(60, 40, Color::white()), 11)
      .transform()
      .setLocalRotation(platform::Quat::euler(0, 0, 90));
  return o;
}

// Steps of 45 degrees, counter-clockwise from the point on the right. With radius 0.65 the first
// point is (0.65, 0) and the second about (0.46, 0.46). The corners lie on the circle, so the
// sides run slightly inside it, about 0.60 from the centre at their middles.
std::vector<platform::Vec2> octagon(float radius) {
  std::vector<platform::Vec2> points;
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 4;
    points.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  return points;
}

// Built from spriteObject and not from roundButton, whose box collider would also take presses at
// the picture's empty corners. The octagon's 0.65 is half the width of the 130 pixel circle at 100
// pixels a unit, so the two numbers have to change together.
SceneObject& outlinedButton(const std::string& name, Vec3 at, Color color, const std::string& sign,
                            const std::string& signName, int signPixels) {
  auto& o = spriteObject(name, at, PlaceholderSprites::circle(130, color), 10);
  part(signName, o, {0, 0, 0}, PlaceholderSprites::text(sign, signPixels, Color::white()), 11);
  o.addComponent<platform::PolygonCollider2D>().setPoints(octagon(0.65f));
  return o;
}

// With both anchors on the same corner the size delta is the box's full size, and with the pivot
// at bottom-left the anchored position is that corner's offset. A rect of x 100, y 50, width 300,
// height 80 covers x 100 to 400 and y 50 to 130 of the parent.
platform::RectTransform& box(SceneObject& parent, const std::string& name, platform::Rect at) {
  auto& r = platform::RectTransform::require(SceneObject::create(name, &parent));
  r.setAnchorMin({0, 0});
  r.setAnchorMax({0, 0});
  r.setPivot({0, 0});
  r.setAnchoredPosition({at.x, at.y});
  r.setSizeDelta({at.width, at.height});
  return r;
}

// The font size is cut to a whole number, so 5.9 gives 5.
SceneObject& title(const std::string& text, Vec3 at, float size) {
  auto& o = SceneObject::create("Title");
  o.transform().setPosition(at);
  auto& mesh = o.addComponent<platform::TextMesh>();
  mesh.setText(text);
  mesh.setFontSize(static_cast<int>(size));
  mesh.setColor({0.15f, 0.2f, 0.35f, 1});
  mesh.setAnchor(platform::TextAnchor::MIDDLE_CENTER);
  return o;
}

// The text is made at the parent's world position and attached afterwards, so the parent must
// already stand in its place; plateButton positions its object before calling this.
SceneObject& label(SceneObject& parent, const std::string& text, float size, Color color) {
  auto& o = title(text, parent.transform().position(), size);
  o.setName("Label");
  o.transform().setParent(&parent.transform());
  auto* mesh = o.getComponent<platform::TextMesh>();
  mesh->setColor(color);
  mesh->setSortingLayerName("foreground1");
  return o;
}

SceneObject& plateButton(const std::string& name, Vec3 at, std::shared_ptr<platform::Sprite> s, const std::string& text,
                         float textSize, SceneObject* parent) {
  auto& o = SceneObject::create(name, parent);
  o.transform().setLocalPosition(at);
  sprite(o, std::move(s)).setSortingLayerName("foreground");
  o.addComponent<platform::BoxCollider2D>();
  if (!text.empty()) label(o, text, textSize);
  return o;
}

// A rate of 0 leaves the single burst at time 0 as the only source, so all particles start
// together. For the stars, speed 4 over a lifetime of 0.6 seconds carries each about 2.4 units.
void buildBurst(SceneObject& root, std::shared_ptr<platform::Sprite> s, const Burst& burst) {
  auto& ps = root.addComponent<platform::ParticleSystem>();
  ps.setSprite(std::move(s));
  ps.loop = false;
  ps.duration = burst.duration;
  ps.startLifetime = burst.lifetime;
  ps.startSpeed = burst.speed;
  ps.startSize = burst.size;
  ps.rateOverTime = 0;
  ps.bursts = {{0, burst.count}};
  ps.setSortingLayerName("foreground");
  root.addComponent<VyrUtils::Visual::ParticleSystemCleaner>();
}

void buildStars(SceneObject& root) {
  buildBurst(root, PlaceholderSprites::star(64, Color{1, 0.9f, 0.2f, 1}),
             {.duration = 0.3f, .lifetime = 0.6f, .speed = 4, .size = 0.4f, .count = 24});
}

VyrUtils::GameUtil::LifeHUD& hearts(int count, Vec3 first) {
  auto& lives = SceneObject::create("Lives");
  auto& hud = lives.addComponent<VyrUtils::GameUtil::LifeHUD>();
  for (int i = 0; i < count; ++i) {
    auto& heart = part("Heart" + std::to_string(i + 1), lives, first + Vec3{1.0f * static_cast<float>(i), 0, 0},
                       PlaceholderSprites::heart(80, {0.9f, 0.15f, 0.25f, 1}), 20);
    hud.hearts.push_back(heart.getComponent<platform::SpriteRenderer>());
  }
  return hud;
}

// Places count from `first`, not from zero: for 3 to 5 with spacing 1.7 the offsets are 0, 1.7 and
// 3.4. The button for n is at index n - first of the result, which is empty when `first` is above
// `last`.
std::vector<platform::Ref<SceneObject>> numberButtons(int first, int last, Vec3 at, float spacing) {
  std::vector<platform::Ref<SceneObject>> buttons;
  for (int number = first; number <= last; ++number) {
    auto& button = SceneObject::create("Button" + std::to_string(number));
    button.transform().setLocalPosition(at + Vec3{spacing * static_cast<float>(number - first), 0, 0});
    sprite(button, PlaceholderSprites::roundedRectangle(140, 140, 30, Color{1, 1, 1, 1}), 10);
    button.addComponent<platform::BoxCollider2D>();
    part("Digits", button, {0, 0, 0}, PlaceholderSprites::text(std::to_string(number), 80, {0.2f, 0.2f, 0.4f, 1}), 11);
    buttons.push_back(&button);
  }
  return buttons;
}

DigitSprites digitSprites(int pixels, Color ink) {
  DigitSprites digits;
  for (size_t n = 0; n < digits.size(); ++n) digits[n] = PlaceholderSprites::text(std::to_string(n), pixels, ink);
  return digits;
}

// All ten children lie on the same spot with the same order, and a child's index in the sequence
// is its digit. Each shares the picture in `digits` and doesn't draw it again.
VyrUtils::Visual::ObjectSequence& digitSequence(SceneObject& o, const DigitSprites& digits, int order, Vec3 at) {
  auto& sequence = o.addComponent<VyrUtils::Visual::ObjectSequence>();
  for (size_t n = 0; n < digits.size(); ++n)
    sequence.children.emplace_back(&part("Digit" + std::to_string(n), o, at, digits[n], order));
  return sequence;
}

// The rectangle multiplies before dividing, so whole-number division loses little: size 100 gives
// 150 by 80, size 65 gives 97 by 52. Its sides differ so that it can't be taken for the square.
// The table is filled during static initialisation, so static objects in other source files
// mustn't read it while they are being set up.
const std::array<NamedShape, 6> NAMED_SHAPES{{
    {"cerc", [](int s, Color c) { return PlaceholderSprites::circle(s, c); }},
    {"pătrat", [](int s, Color c) { return PlaceholderSprites::rectangle(s, s, c); }},
    {"triunghi", [](int s, Color c) { return PlaceholderSprites::triangle(s, s, c); }},
    {"stea", [](int s, Color c) { return PlaceholderSprites::star(s, c); }},
    {"inimă", [](int s, Color c) { return PlaceholderSprites::heart(s, c); }},
    {"dreptunghi", [](int s, Color c) { return PlaceholderSprites::rectangle(s * 3 / 2, s * 4 / 5, c); }},
}};

}  // namespace scenes::kit
