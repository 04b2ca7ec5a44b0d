#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "src/events/MouseEventSystem.h"
#include "src/gamekit/LifeHUD.h"

// The pieces every scene builder is made of, so that a new scene adds only what is its own.
namespace scenes::kit {

// The tagged main camera, orthographic size 5, kept at 16:9 by a VYRCam.
platform::Camera& mainCamera(platform::Color background);

// A sprite renderer on `o`, drawn at `order` in its layer.
platform::SpriteRenderer& sprite(platform::SceneObject& o, std::shared_ptr<platform::Sprite> s, int order = 0);
// A child of `parent` at `at` (local) showing `s`.
platform::SceneObject& part(const std::string& name, platform::SceneObject& parent, platform::Vec3 at,
                            std::shared_ptr<platform::Sprite> s, int order = 0);

// A round world button with a box collider, reached through the pointer processor.
events::MouseEventSystem& spriteButton(const std::string& name, platform::Vec3 at, platform::Color color,
                                       const std::string& layer = "foreground1");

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

// Template builder: a one-shot burst of yellow stars that cleans itself up when done.
void buildStars(platform::SceneObject& root);

// "Lives" with `count` hearts "Heart1"… in a row from `first`, one unit apart.
VyrUtils::GameUtil::LifeHUD& hearts(int count, platform::Vec3 first = {5.6f, 4.3f, 0});

// Buttons "Button<n>" for n in [first, last], in a row from `at`, `spacing` apart, each with its
// digits and a box collider.
std::vector<platform::Ref<platform::SceneObject>> numberButtons(int first, int last, platform::Vec3 at,
                                                                float spacing = 1.7f);

}  // namespace scenes::kit
