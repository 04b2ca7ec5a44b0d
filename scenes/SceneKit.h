#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "src/events/MouseEventSystem.h"
#include "src/gamekit/LifeHUD.h"
#include "src/visual/ObjectSequence.h"
#include "src/visual/ParticleSystemCleaner.h"

// The pieces every scene builder is made of, so that a new scene adds only what is its own.
namespace scenes::kit {

// The tagged main camera, orthographic size 5, kept at 16:9 by a VYRCam.
platform::Camera& mainCamera(platform::Color background);

// A sprite renderer on `o`, drawn at `order` in its layer.
platform::SpriteRenderer& sprite(platform::SceneObject& o, std::shared_ptr<platform::Sprite> s, int order = 0);
// A child of `parent` at `at` (local) showing `s`.
platform::SceneObject& part(const std::string& name, platform::SceneObject& parent, platform::Vec3 at,
                            std::shared_ptr<platform::Sprite> s, int order = 0);
// An object of the scene's own at `at` showing `s`.
platform::SceneObject& spriteObject(const std::string& name, platform::Vec3 at, std::shared_ptr<platform::Sprite> s,
                                    int order = 0);

// The clips at `paths`, in order.
template <class Paths>
std::vector<std::shared_ptr<platform::AudioClip>> clips(const Paths& paths) {
  std::vector<std::shared_ptr<platform::AudioClip>> loaded;
  for (const auto& path : paths) loaded.push_back(platform::AudioClip::load(path));
  return loaded;
}

// The stars prototype registered as `templateName`.
platform::Ref<VyrUtils::Visual::ParticleSystemCleaner> starsFX(const std::string& templateName);
// The right and wrong answer tones and the stars, named as every game's content names them.
template <class Content>
void feedback(Content& content) {
  content.goodFXClip = platform::AudioClip::load(Content::GOOD_FX);
  content.badFXClip = platform::AudioClip::load(Content::BAD_FX);
  content.starsFX = starsFX(Content::STARS_TEMPLATE);
}

// A round world button with a box collider, reached through the pointer processor.
events::MouseEventSystem& spriteButton(const std::string& name, platform::Vec3 at, platform::Color color,
                                       const std::string& layer = "foreground1");

// A round button of `color` with a box collider; the game adds its pointer component.
platform::SceneObject& roundButton(const std::string& name, platform::Vec3 at, platform::Color color);
// The green "OK" button that checks the answer.
platform::SceneObject& okButton(platform::Vec3 at);
// The blue button with a loudspeaker that says the question again.
platform::SceneObject& relistenButton(platform::Vec3 at = {-7.0f, 3.8f, 0});
// Eight points round a circle: a round button is taken at its outline, not at its picture's corners.
std::vector<platform::Vec2> octagon(float radius);
// A round button with `sign` over it on a child `signName`, taken at its outline.
platform::SceneObject& outlinedButton(const std::string& name, platform::Vec3 at, platform::Color color,
                                      const std::string& sign, const std::string& signName = "Sign",
                                      int signPixels = 80);

// A canvas box anchored bottom-left at `at`, in reference pixels.
platform::RectTransform& box(platform::SceneObject& parent, const std::string& name, platform::Rect at);
// A coloured box carrying a UI control (button, slider, …).
template <class Control>
Control& control(platform::SceneObject& parent, const std::string& name, platform::Rect at, platform::Color color) {
  auto& o = box(parent, name, at).sceneObject();
  o.addComponent<platform::Image>().setColor(color);
  return o.addComponent<Control>();
}

// Centred text in the world.
platform::SceneObject& title(const std::string& text, platform::Vec3 at, float size);
// Text centred on `parent` and drawn over it, moving with it.
platform::SceneObject& label(platform::SceneObject& parent, const std::string& text, float size,
                             platform::Color color = platform::Color::white());
// A button drawn as `s` at `at` (local to `parent` when given), with a box collider of the
// sprite's size and `text` over it; the button's components are the caller's.
platform::SceneObject& plateButton(const std::string& name, platform::Vec3 at, std::shared_ptr<platform::Sprite> s,
                                   const std::string& text, float textSize = 5,
                                   platform::SceneObject* parent = nullptr);

// How a one-shot burst of particles moves: seconds, units a second, units, particles.
struct Burst {
  float duration;
  float lifetime;
  float speed;
  float size;
  int count;
};
// A one-shot burst of `s` on the foreground that cleans itself up when done.
void buildBurst(platform::SceneObject& root, std::shared_ptr<platform::Sprite> s, const Burst& burst);
// Template builder: a one-shot burst of yellow stars that cleans itself up when done.
void buildStars(platform::SceneObject& root);

// "Lives" with `count` hearts "Heart1"… in a row from `first`, one unit apart.
VyrUtils::GameUtil::LifeHUD& hearts(int count, platform::Vec3 first = {5.6f, 4.3f, 0});

// Buttons "Button<n>" for n in [first, last], in a row from `at`, `spacing` apart, each with its
// digits and a box collider.
std::vector<platform::Ref<platform::SceneObject>> numberButtons(int first, int last, platform::Vec3 at,
                                                                float spacing = 1.7f);

// The pictures of the digits 0-9, `pixels` high, drawn once and shared by every sequence showing them.
using DigitSprites = std::array<std::shared_ptr<platform::Sprite>, 10>;
DigitSprites digitSprites(int pixels, platform::Color ink);
// Children "Digit0"… of `o` at `at`, child n showing n, as a sequence on `o`.
VyrUtils::Visual::ObjectSequence& digitSequence(platform::SceneObject& o, const DigitSprites& digits, int order,
                                                platform::Vec3 at = {});

// The six shapes the children learn by their names, each drawn `size` pixels across.
struct NamedShape {
  const char* name;
  std::function<std::shared_ptr<platform::Sprite>(int size, platform::Color color)> draw;
};
extern const std::array<NamedShape, 6> NAMED_SHAPES;

}  // namespace scenes::kit
