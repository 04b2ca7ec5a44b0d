#pragma once

#include <memory>
#include <vector>

#include "platform/render/RenderService.h"
#include "platform/testing/EngineTest.h"
#include "platform/testing/input/ScriptedInput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace platform::testing {

// An 800x600 headless screen with scripted input, and builders for small UI trees.
class UiTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    input = std::make_unique<ScriptedInput>(engine());
    RenderService::current().setScreenSize(800, 600);
  }
  void TearDown() override {
    input.reset();
    EngineTest::TearDown();
  }

  Canvas& overlay(const char* name, int order = 0) {
    auto& canvas = object(name).addComponent<Canvas>();
    canvas.setSortingOrder(order);
    return canvas;
  }

  // A rectangle under `parent`; anchors and pivot as given, in the parent's canvas units.
  RectTransform& rect(SceneObject& parent, const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position,
                      Vec2 size) {
    auto& o = object(name, &parent);
    auto& r = RectTransform::require(o);
    r.setAnchorMin(anchorMin);
    r.setAnchorMax(anchorMax);
    r.setPivot(pivot);
    r.setAnchoredPosition(position);
    r.setSizeDelta(size);
    return r;
  }
  // A box at a fixed place of its parent: bottom-left corner `at`, anchored bottom-left.
  RectTransform& box(SceneObject& parent, const char* name, Rect at) {
    return rect(parent, name, {0, 0}, {0, 0}, {0, 0}, {at.x, at.y}, {at.width, at.height});
  }
  Image& imageBox(SceneObject& parent, const char* name, Rect at, Color color = Color::white()) {
    auto& image = box(parent, name, at).sceneObject().addComponent<Image>();
    image.setColor(color);
    return image;
  }

  // The axis-aligned rectangle around a UI element's world corners.
  static Rect worldRect(const RectTransform& r) {
    auto c = r.worldCorners();
    float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
    for (auto& p : c) {
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }

  void click(Vec2 at) {
    input->click(at);
    step();
  }

  std::unique_ptr<ScriptedInput> input;
};

inline void expectRect(const Rect& actual, const Rect& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
  EXPECT_NEAR(actual.width, expected.width, 1e-3) << what;
  EXPECT_NEAR(actual.height, expected.height, 1e-3) << what;
}

}  // namespace platform::testing
