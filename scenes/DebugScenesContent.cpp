/*
 * Builds a grid of scene buttons on a canvas, plus the sprite behind a build state indicator.
 * Names come from sceneNames(), and the running index of the buttons made so far decides each
 * one's cell. The canvas and its scaler are set up first because the buttons become its children,
 * and InitDone() is called last, when everything is in place.
 */
#include "scenes/DebugScenesContent.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/render/PlaceholderSprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/MainRoadContent.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"
#include "src/shell/SceneInitMonitor.h"
#include "src/shell/config/ProductConfig.h"
#include "src/shell/debug/DebugBuildStateIndicator.h"
#include "src/shell/debug/DebugSceneButton.h"

namespace scenes {

using platform::Color;
using platform::SceneObject;

namespace {

// In reference pixels: four columns take 16 + 4 × 296 = 1200 of the 1280 width, and ten rows of 72
// fill the 720 height.
constexpr float BUTTON_WIDTH = 280;
constexpr float BUTTON_HEIGHT = 56;
constexpr float GAP = 16;

void sceneButton(SceneObject& canvas, const std::string& scene, int index) {
  // Cells fill left to right, then downwards: index 5 is column 1, row 1, so x = 16 + 296 = 312
  // and y = 720 − 2 × 72 = 576.
  const int column = index % DebugScenesContent::COLUMNS;
  const int row = index / DebugScenesContent::COLUMNS;
  const platform::Rect at{GAP + column * (BUTTON_WIDTH + GAP), 720 - (row + 1) * (BUTTON_HEIGHT + GAP), BUTTON_WIDTH,
                          BUTTON_HEIGHT};
  auto& button = kit::control<platform::Button>(canvas, scene, at, {0.2f, 0.35f, 0.6f, 1}).sceneObject();
  // The button writes its scene's name on this label.
  auto& rect = platform::RectTransform::require(SceneObject::create("Label", &button));
  // Anchors at opposite corners with no extra size make the label cover the whole button.
  rect.setAnchorMin({0, 0});
  rect.setAnchorMax({1, 1});
  rect.setSizeDelta({0, 0});
  auto& text = rect.sceneObject().addComponent<platform::Text>();
  text.setFontSize(24);
  text.setColor(Color::white());
  text.setAlignment(platform::TextAnchor::MIDDLE_CENTER);
  // Keeps the label out of pointer hits, which belong to the button under it.
  text.setRaycastTarget(false);
  button.addComponent<VyrUtils::Interface::DebugUtils::DebugSceneButton>();
}

}  // namespace

void DebugScenesContent::build() {
  kit::mainCamera({0.92f, 0.92f, 0.92f, 1});
  // Started on its own, the scene still needs the product's settings for its indicator.
  if (!shell::ProductConfig::getInstance()) MainRoadContent::addProductConfig();

  auto& canvas = SceneObject::create("Canvas");
  canvas.addComponent<platform::Canvas>();
  auto& scaler = canvas.addComponent<platform::CanvasScaler>();
  scaler.setScaleMode(platform::CanvasScaler::ScaleMode::SCALE_WITH_SCREEN_SIZE);
  // sceneButton counts its rows down from this same 720, so the two must change together.
  scaler.setReferenceResolution({1280, 720});
  // Advances only when a button is made, so skipped names leave no hole in the grid.
  int index = 0;
  for (const std::string& name : sceneNames())
    if (name != FIRST_SCENE && name != SCENE) sceneButton(canvas, name, index++);

  auto& indicatorObject = SceneObject::create("GameEndState");
  indicatorObject.transform().setPosition({7.5f, -3.8f, 0});
  auto& indicator = indicatorObject.addComponent<VyrUtils::Interface::DebugUtils::DebugBuildStateIndicator>();
  indicator.sRenderer = &kit::sprite(indicatorObject, platform::PlaceholderSprites::circle(64, Color::white()));

  SceneObject::create("SceneInit").addComponent<shell::SceneInitMonitor>().InitDone();
}

}  // namespace scenes
