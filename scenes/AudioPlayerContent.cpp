/*
 * Builds the song screen in code: a canvas with the controls, a sequence of chapter pictures, and
 * the AudioPlayer component that is handed both. The helpers create a control together with its
 * child objects and return the component, so build() can store its address straight in the
 * player's fields. InitDone() is called last, when every reference is set.
 */
#include "scenes/AudioPlayerContent.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/render/PlaceholderSprites.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"
#include "src/shell/SceneInitMonitor.h"
#include "src/sound/player/AudioPlayer.h"
#include "src/visual/ObjectSequence.h"

namespace scenes {

using platform::Color;
using platform::PlaceholderSprites;
using platform::Rect;
using platform::SceneObject;

namespace {

const Color BUTTON{0.25f, 0.45f, 0.75f, 1};
const Color TRACK{0.8f, 0.84f, 0.9f, 1};
const Color FILL{0.95f, 0.65f, 0.2f, 1};

// Anchors on opposite corners with no extra size make the child cover its parent: inside a 200 by
// 72 button the label gets 200 by 72, and it follows if the parent is resized.
platform::RectTransform& stretched(SceneObject& parent, const std::string& name) {
  auto& r = platform::RectTransform::require(SceneObject::create(name, &parent));
  r.setAnchorMin({0, 0});
  r.setAnchorMax({1, 1});
  r.setSizeDelta({0, 0});
  return r;
}

platform::Button& button(SceneObject& canvas, const std::string& name, Rect at, const std::string& text) {
  auto& b = kit::control<platform::Button>(canvas, name, at, BUTTON);
  auto& label = stretched(b.sceneObject(), "Text").sceneObject().addComponent<platform::Text>();
  label.setText(text);
  label.setFontSize(28);
  label.setColor(Color::white());
  label.setAlignment(platform::TextAnchor::MIDDLE_CENTER);
  // The label covers the whole button, so it must not be a raycast target itself, or it could take
  // the press meant for the button.
  label.setRaycastTarget(false);
  return b;
}

// A bar whose filled part shows the value; a press or drag anywhere on it sets the value.
platform::Slider& bar(SceneObject& canvas, const std::string& name, Rect at) {
  auto& slider = kit::control<platform::Slider>(canvas, name, at, TRACK);
  auto& fill = stretched(slider.sceneObject(), "Fill");
  auto& fillImage = fill.sceneObject().addComponent<platform::Image>();
  fillImage.setColor(FILL);
  fillImage.setRaycastTarget(false);
  slider.setFillRect(&fill);
  return slider;
}

// A chapter's picture: its name on a rounded card.
SceneObject& picture(SceneObject& sequence, const std::string& name, const std::string& text, Color color) {
  auto& card = kit::part(name, sequence, {0, 0, 0}, PlaceholderSprites::roundedRectangle(480, 300, 40, color));
  card.getComponent<platform::SpriteRenderer>()->setSortingLayerName("foreground");
  kit::label(card, text, 8);
  return card;
}

}  // namespace

void AudioPlayerContent::build() {
  kit::mainCamera({0.96f, 0.93f, 0.85f, 1});
  auto& canvasObject = SceneObject::create("Canvas");
  canvasObject.addComponent<platform::Canvas>();
  auto& scaler = canvasObject.addComponent<platform::CanvasScaler>();
  scaler.setScaleMode(platform::CanvasScaler::ScaleMode::SCALE_WITH_SCREEN_SIZE);
  // The control rectangles below are laid out for this size. The seek bar starts at 240 and is 800
  // wide, so its middle is 640, half of 1280; the buttons run from 420 to 860 around the same
  // middle.
  scaler.setReferenceResolution({1280, 720});

  auto& images = SceneObject::create("Image");
  images.transform().setPosition({0, 1.2f, 0});
  auto& sequence = images.addComponent<VyrUtils::Visual::ObjectSequence>();
  // The order is the sequence's index: chapter 1 is child 0, chapter 2 is child 1.
  sequence.children = {&picture(images, "Capitol1", "Capitolul 1", {0.3f, 0.55f, 0.8f, 1}),
                       &picture(images, "Capitol2", "Capitolul 2", {0.55f, 0.4f, 0.75f, 1})};

  auto& player = SceneObject::create("AudioPlayer").addComponent<VyrUtils::Interface::AudioPlayer>();
  // The component already exists while its fields are being filled, so it can't count on them at
  // the moment it is added.
  player.image = &sequence;
  player.seekBar = &bar(canvasObject, "SeekBar", {240, 230, 800, 28});
  // Play and pause share their place: one of them shows at a time.
  player.playButton = &button(canvasObject, "Play", {420, 110, 200, 72}, "Pornește");
  player.pauseButton = &button(canvasObject, "Pause", {420, 110, 200, 72}, "Pauză");
  player.stopButton = &button(canvasObject, "Stop", {660, 110, 200, 72}, "Oprește");
  // Level with the buttons: 132 plus half of 28 is 146, and so is 110 plus half of 72.
  player.volume = &bar(canvasObject, "Volume", {1000, 132, 200, 28});
  // Placed in scene coordinates and not on the canvas, so the reference resolution above doesn't
  // apply to it; the player gets the object, not a button component.
  player.backBtn = &kit::spriteButton("Back", {-7.6f, 4.1f, 0}, {0.85f, 0.3f, 0.3f, 1}).sceneObject();

  SceneObject::create("SceneInit").addComponent<shell::SceneInitMonitor>().InitDone();
}

}  // namespace scenes
