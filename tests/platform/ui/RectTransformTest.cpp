/*
 * Checks where anchors, pivots, offsets and sizes put rectangles, on scaled overlay canvases and
 * on a canvas laid out in front of a camera. The expected boxes are worked out by hand as x, y,
 * width and height from the bottom left. A step() is needed after the screen or the canvas set-up
 * changes, whereas moving a single element has to show at once.
 */
#include "UiTest.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

using namespace platform;
using platform::testing::expectRect;

namespace {
class RectTransformTest : public platform::testing::UiTest {
 protected:
  // Laid out for an 800x600 reference screen, scaled by the screen's width.
  void build() {
    Canvas& canvas = overlay("Canvas");
    auto& scaler = canvas.sceneObject().addComponent<CanvasScaler>();
    scaler.setScaleMode(CanvasScaler::ScaleMode::SCALE_WITH_SCREEN_SIZE);
    scaler.setReferenceResolution({800, 600});
    root = &canvas.sceneObject();
    // The pivot, here the top-right corner, goes 10 left of and 20 below the parent's corner (800,
    // 600). That puts it at (790, 580), and the 100x50 box starts at (690, 530).
    corner = &rect(*root, "Corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50});
    // With stretched anchors the size delta is added to the parent's width: 800 - 40 = 760,
    // centred, so x starts at 20.
    bar = &rect(*root, "Bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {-40, 30});
    centre = &rect(*root, "Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {60, 40});
    // Ten less than the parent each way and centred, which leaves a margin of 5 on every side.
    inset = &rect(corner->sceneObject(), "Inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-10, -10});
  }
  SceneObject* root = nullptr;
  RectTransform *corner = nullptr, *bar = nullptr, *centre = nullptr, *inset = nullptr;
};
}  // namespace

TEST_F(RectTransformTest, AnchorsAndPivotsFollowTheScreenSize) {
  build();
  struct Case {
    int width, height;
    Rect corner, bar, centre, inset;
  };
  // At 1600x900 the scale is 2 (by width), so the canvas is 800x450 units.
  const Case cases[] = {
      {800, 600, {690, 530, 100, 50}, {20, 5, 760, 30}, {400, 300, 60, 40}, {695, 535, 90, 40}},
      {1600, 900, {1380, 760, 200, 100}, {40, 10, 1520, 60}, {800, 450, 120, 80}, {1390, 770, 180, 80}},
  };
  for (const Case& c : cases) {
    // The canvas is laid out again in the step. For 1600x900 the corner box starts at (690, 450 -
    // 20 - 50 = 380) in canvas units, which doubles to (1380, 760).
    RenderService::current().setScreenSize(c.width, c.height);
    step();
    SCOPED_TRACE(c.width);
    expectRect(worldRect(*corner), c.corner, "top-right corner, pivot at its own top-right");
    expectRect(worldRect(*bar), c.bar, "bar stretched along the bottom");
    expectRect(worldRect(*centre), c.centre, "pivot at the bottom-left, anchored at the centre");
    expectRect(worldRect(*inset), c.inset, "child stretched inside the corner box");
  }
}

TEST_F(RectTransformTest, MovingAnElementPlacesItAndItsChildrenAtOnce) {
  build();
  step();
  // The pivot moves to x 800 - 110 = 690. It is the right edge here, so the box starts at 590 and
  // the inset at 595.
  corner->setAnchoredPosition({-110, -20});
  // No frame has passed: the tween module sets anchored positions between frames.
  EXPECT_NEAR(corner->transform().position().x, 690, 1e-3);
  expectRect(worldRect(*inset), {595, 535, 90, 40}, "the child moved with it");
  // The pivot point stays at (690, 580) and the box jumps: it now extends to the right and upwards
  // from there.
  corner->setPivot({0, 0});
  expectRect(worldRect(*corner), {690, 580, 100, 50}, "the pivot is what the anchored position places");
}

TEST_F(RectTransformTest, ObjectsWithoutOneAreToldApart) {
  build();
  auto& plain = object("Plain");
  EXPECT_EQ(RectTransform::of(plain), nullptr);
  EXPECT_EQ(RectTransform::of(corner->sceneObject()), corner);
  RectTransform& added = RectTransform::require(plain);
  EXPECT_EQ(RectTransform::of(plain), &added);
  // A second call must hand back the existing component instead of adding another.
  EXPECT_EQ(&RectTransform::require(plain), &added);
}

TEST_F(RectTransformTest, CameraCanvasFillsTheCameraViewOnItsPlane) {
  auto& camObject = object("Camera");
  camObject.transform().setPosition({1, 2, -10});
  auto& camera = camObject.addComponent<Camera>();  // size 5: 10 units high, 13.33 wide at 800x600
  Canvas& canvas = overlay("Canvas");
  canvas.setRenderMode(RenderMode::SCREEN_SPACE_CAMERA);
  canvas.setWorldCamera(&camera);
  canvas.setPlaneDistance(50);
  root = &canvas.sceneObject();
  corner = &rect(*root, "Corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50});
  step();
  // One canvas unit is 10/600 world units; the canvas centre is the camera's centre.
  const float u = 10.0f / 600;
  // The box starts at (690, 530) on the screen, which is 290 right of and 230 above the centre
  // (400, 300).
  expectRect(worldRect(*corner), {1 + 290 * u, 2 + 230 * u, 100 * u, 50 * u}, "corner box in the world");
  // The camera stands at z -10 and the plane lies 50 in front of it.
  EXPECT_NEAR(corner->transform().position().z, 40, 1e-3);
  EXPECT_TRUE(corner->containsScreenPoint({740, 555}, &camera));
  EXPECT_FALSE(corner->containsScreenPoint({680, 555}, &camera));
}
