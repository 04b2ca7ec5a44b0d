#include "scenes/SceneKit.h"

#include <utility>

#include "platform/physics/BoxCollider2D.h"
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

platform::SpriteRenderer& sprite(SceneObject& o, std::shared_ptr<platform::Sprite> s, int order) {
  auto& r = o.addComponent<platform::SpriteRenderer>();
  r.setSprite(std::move(s));
  r.setSortingOrder(order);
  return r;
}

SceneObject& part(const std::string& name, SceneObject& parent, Vec3 at, std::shared_ptr<platform::Sprite> s,
                  int order) {
  auto& o = SceneObject::create(name, &parent);
  o.transform().setLocalPosition(at);
  sprite(o, std::move(s), order);
  return o;
}

events::MouseEventSystem& spriteButton(const std::string& name, Vec3 at, Color color, const std::string& layer) {
  auto& o = SceneObject::create(name);
  o.transform().setPosition(at);
  auto& r = sprite(o, PlaceholderSprites::circle(64));
  r.setColor(color);
  r.setSortingLayerName(layer);
  o.addComponent<platform::BoxCollider2D>();
  return o.addComponent<events::MouseEventSystem>();
}

platform::RectTransform& box(SceneObject& parent, const std::string& name, platform::Rect at) {
  auto& r = platform::RectTransform::require(SceneObject::create(name, &parent));
  r.setAnchorMin({0, 0});
  r.setAnchorMax({0, 0});
  r.setPivot({0, 0});
  r.setAnchoredPosition({at.x, at.y});
  r.setSizeDelta({at.width, at.height});
  return r;
}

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

void buildStars(SceneObject& root) {
  auto& ps = root.addComponent<platform::ParticleSystem>();
  ps.setSprite(PlaceholderSprites::star(64, Color{1, 0.9f, 0.2f, 1}));
  ps.loop = false;
  ps.duration = 0.3f;
  ps.startLifetime = 0.6f;
  ps.startSpeed = 4;
  ps.startSize = 0.4f;
  ps.rateOverTime = 0;
  ps.bursts = {{0, 24}};
  ps.setSortingLayerName("foreground");
  root.addComponent<VyrUtils::Visual::ParticleSystemCleaner>();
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

}  // namespace scenes::kit
