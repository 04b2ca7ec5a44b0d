#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/RenderService.h"
#include "platform/testing/EngineTest.h"
#include "tests/platform/render/ExpectVec.h"

using namespace platform;

namespace {
class CameraTest : public platform::testing::EngineTest {
 protected:
  Camera& makeCamera(Vec3 position = {0, 0, -10}) {
    auto& o = object("Main Camera");
    o.setTag(Camera::MAIN_CAMERA_TAG);
    o.transform().setPosition(position);
    return o.addComponent<Camera>();
  }
};
}  // namespace

TEST_F(CameraTest, MainIsFirstEnabledTaggedCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  object("Side").addComponent<Camera>();
  EXPECT_EQ(Camera::main(), nullptr) << "an untagged camera is not the main camera";
  Camera& cam = makeCamera();
  EXPECT_EQ(Camera::main(), &cam);
  cam.setEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);

  cam.setEnabled(true);
  Camera& later = makeCamera();
  EXPECT_EQ(Camera::main(), &cam) << "equal depths: the one made first";
  later.setDepth(-1);
  EXPECT_EQ(Camera::main(), &later) << "the lowest depth";
}

// A 4:3 screen with a 16:9 letterbox: bars of 96 pixels above and below.
TEST_F(CameraTest, LetterboxedConversionsHonourViewport) {
  RenderService::current().setScreenSize(1024, 768);
  Camera& cam = makeCamera({2, 1, -10});
  cam.setRect({0, 0.125f, 1, 0.75f});
  EXPECT_EQ(cam.pixelRect(), (Rect{0, 96, 1024, 576}));
  EXPECT_NEAR(cam.aspect(), 16.0f / 9.0f, 1e-5f);
  float halfW = 5 * 16.0f / 9.0f;
  struct Case {
    Vec3 screen, world;
  } cases[] = {
      {{512, 384, 10}, {2, 1, 0}},                     // centre
      {{0, 96, 10}, {2 - halfW, -4, 0}},               // bottom-left of the viewport, not of the screen
      {{1024, 672, 10}, {2 + halfW, 6, 0}},            // top-right of the viewport
      {{512, 48, 10}, {2, 1 - 5 - 48.0f / 57.6f, 0}},  // inside the lower bar: beyond the view
  };
  for (auto& c : cases) {
    expectVec(cam.screenToWorldPoint(c.screen), c.world);
    expectVec(cam.worldToScreenPoint(c.world), c.screen);
  }
  Ray ray = cam.screenPointToRay({0, 96, 0});
  expectVec(ray.origin, {2 - halfW, -4, -10 + cam.nearClipPlane()});
  expectVec(ray.direction, {0, 0, 1});
}

TEST_F(CameraTest, PillarboxAndExplicitAspect) {
  RenderService::current().setScreenSize(2400, 1080);
  Camera& cam = makeCamera();
  cam.setRect({0.1f, 0, 0.8f, 1});
  expectVec(cam.screenToWorldPoint({240, 0, 0}), {-5 * 16.0f / 9.0f, -5, -10});
  expectVec(cam.worldToViewportPoint({0, 5, 3}), {0.5f, 1, 13});
  cam.setAspect(1);
  expectVec(cam.screenToWorldPoint({240, 0, 0}), {-5, -5, -10});
  cam.resetAspect();
  EXPECT_NEAR(cam.aspect(), 1920.0f / 1080.0f, 1e-5f);
  EXPECT_THROW(cam.setOrthographicSize(0), std::invalid_argument);
}

TEST_F(CameraTest, RotatedAndSizedCamera) {
  RenderService::current().setScreenSize(1000, 1000);
  Camera& cam = makeCamera({0, 0, -10});
  cam.setOrthographicSize(2);
  cam.transform().setLocalEulerAngles({0, 0, 90});
  // Screen right now points along world +y.
  expectVec(cam.screenToWorldPoint({1000, 500, 10}), {0, 2, 0});
  expectVec(cam.worldToScreenPoint({-2, 0, 0}), {500, 1000, 10});
  Ray ray = cam.screenPointToRay({500, 500, 0});
  expectVec(ray.direction, {0, 0, 1});
  expectVec(ray.getPoint(10), {0, 0, 0.3f});
}

TEST_F(CameraTest, RectIsClampedToScreen) {
  Camera& cam = makeCamera();
  cam.setRect({-0.5f, 0.5f, 1, 1});
  EXPECT_EQ(cam.rect(), (Rect{0, 0.5f, 0.5f, 0.5f}));
}
