#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/testing/EngineTest.h"
#include "platform/testing/app/AppFakes.h"
#include "platform/testing/input/ScriptedInput.h"
#include "src/common/camera/VYRCam.h"

namespace {

using common::VYRCam;
using platform::Camera;
using platform::LogType;
using platform::Rect;

constexpr float TOLERANCE = 1e-5f;

void expectRect(Rect actual, Rect expected) {
  EXPECT_NEAR(actual.x, expected.x, TOLERANCE);
  EXPECT_NEAR(actual.y, expected.y, TOLERANCE);
  EXPECT_NEAR(actual.width, expected.width, TOLERANCE);
  EXPECT_NEAR(actual.height, expected.height, TOLERANCE);
}

class VYRCamTest : public platform::testing::EngineTest {
 protected:
  VYRCam& cameraWithAspect(const std::string& name = "Main Camera") {
    auto& o = object(name);
    o.addComponent<Camera>();
    return o.addComponent<VYRCam>();
  }
};

struct ViewportCase {
  int width, height;
  Rect rect;
};

const ViewportCase VIEWPORTS[] = {
    {1024, 768, {0, 0.125f, 1, 0.75f}},          // 4:3, bars above and below
    {1920, 1200, {0, 0.05f, 1, 0.9f}},           // 16:10
    {2400, 1080, {0.1f, 0, 0.8f, 1}},            // wider, bars left and right
    {1920, 1080, {0, 0, 1, 1}},                  // exactly 16:9
    {1080, 1920, {0, 0.341797f, 1, 0.316406f}},  // portrait
};

TEST_F(VYRCamTest, ViewportKeeps16By9ForEveryScreenShape) {
  for (const ViewportCase& c : VIEWPORTS) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    platform::testing::setScreenSize(c.width, c.height);
    VYRCam& cam = cameraWithAspect();
    expectRect(cam.attachedCamera->rect(), c.rect);
    platform::destroyImmediate(&cam.sceneObject());
  }

  // Asked for a size other than the screen's, as the resolution dialog does.
  platform::testing::setScreenSize(1280, 720);
  VYRCam& cam = cameraWithAspect();
  for (const ViewportCase& c : VIEWPORTS) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    cam.updateAspect(c.width, c.height);
    expectRect(cam.attachedCamera->rect(), c.rect);
  }
}

TEST_F(VYRCamTest, FollowsAScreenChangeWithinASecond) {
  VYRCam& cam = cameraWithAspect();
  expectRect(cam.attachedCamera->rect(), {0, 0, 1, 1});

  step();
  platform::testing::setScreenSize(1024, 768);
  step(30);
  expectRect(cam.attachedCamera->rect(), {0, 0, 1, 1});  // once a second, not every frame
  advance(1.0);
  expectRect(cam.attachedCamera->rect(), {0, 0.125f, 1, 0.75f});

  platform::testing::setScreenSize(2400, 1080);
  advance(1.0);
  expectRect(cam.attachedCamera->rect(), {0.1f, 0, 0.8f, 1});
}

TEST_F(VYRCamTest, ASizeWithoutAreaIsIgnored) {
  platform::testing::setScreenSize(1024, 768);
  VYRCam& cam = cameraWithAspect();
  const Rect before = cam.attachedCamera->rect();
  for (auto [w, h] : {std::pair{0, 0}, {1920, 0}, {0, 1080}, {-5, 720}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    cam.updateAspect(w, h);
    const Rect r = cam.attachedCamera->rect();
    EXPECT_TRUE(std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height));
    expectRect(r, before);
  }
  EXPECT_TRUE(console().empty());

  platform::testing::setScreenSize(1920, 1080);
  advance(1.0);
  expectRect(cam.attachedCamera->rect(), {0, 0, 1, 1});
}

TEST_F(VYRCamTest, InstanceIsTheNewestAndNoneOnceDestroyed) {
  EXPECT_TRUE(VYRCam::Instance.isNone());
  VYRCam& first = cameraWithAspect("First");
  EXPECT_EQ(VYRCam::Instance.get(), &first);
  EXPECT_EQ(first.attachedCamera.get(), first.sceneObject().getComponent<Camera>());

  VYRCam& second = cameraWithAspect("Second");
  EXPECT_EQ(VYRCam::Instance.get(), &second);
  platform::destroyImmediate(&first.sceneObject());
  EXPECT_EQ(VYRCam::Instance.get(), &second);

  platform::destroy(second.sceneObject());
  step();
  EXPECT_TRUE(VYRCam::Instance.isNone());
}

TEST_F(VYRCamTest, PointerPositionNeedsNoInstance) {
  platform::testing::ScriptedInput input(engine());
  input.moveMouse({321, 123});
  step();
  EXPECT_TRUE(VYRCam::Instance.isNone());
  EXPECT_EQ(VYRCam::mousePosition(), (platform::Vec3{321, 123, 0}));
}

TEST_F(VYRCamTest, WithoutACameraReportsOnceAndCarriesOn) {
  auto& o = object("No Camera");
  VYRCam& cam = o.addComponent<VYRCam>();
  EXPECT_TRUE(cam.attachedCamera.isNone());
  advance(3.5);
  cam.updateAspect(1024, 768);
  EXPECT_EQ(messages(LogType::ERROR).size(), 1u);
  EXPECT_TRUE(logged(LogType::ERROR, "No Camera"));
  EXPECT_TRUE(messages(LogType::EXCEPTION).empty());
}

}  // namespace
