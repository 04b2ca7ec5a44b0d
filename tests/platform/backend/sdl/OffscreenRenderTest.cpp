/*
 * Renders sprites into an in-memory SDL surface and checks single pixels of the result. The
 * fixture attaches the surface to the render service and sets up a main camera with a green
 * background, and each test adds squares, steps the engine once to draw and reads the frame back.
 * The scale is kept at 10 pixels per unit with the world origin at pixel (50, 30), so the expected
 * positions can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/backend/sdl/SdlRenderDevice.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderService.h"
#include "platform/render/Shader.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"

using namespace platform;

namespace {
// A 100x60 offscreen picture and a camera 6 units high, so one unit is 10 pixels.
class OffscreenRender : public platform::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    device = std::make_unique<sdl::SdlSurfaceDevice>(100, 60);
    RenderService::current().setDevice(device.get());
    auto& cam = object("Camera");
    cam.setTag(Camera::MAIN_CAMERA_TAG);
    cam.transform().setPosition({0, 0, -10});
    camera = &cam.addComponent<Camera>();
    // The orthographic size is half the view height: 3 units up and 3 down over 60 pixels.
    camera->setOrthographicSize(3);
    camera->setBackgroundColor({0, 1, 0, 1});
    // 10 pixels at 10 pixels per unit make a sprite one unit wide, so the scale given to square()
    // is its side in units.
    white = Sprite::create(Texture::create(10, 10, {255, 255, 255, 255}), {0, 0, 10, 10}, {0.5f, 0.5f}, 10);
  }
  void TearDown() override {
    // The service holds a plain pointer to the device, so it is detached first, and the device is
    // freed last, once the engine is torn down.
    RenderService::current().setDevice(nullptr);
    EngineTest::TearDown();
    device.reset();
  }
  SpriteRenderer& square(const char* name, Vec3 at, float size, Color color, const char* layer, int order) {
    auto& o = object(name);
    o.transform().setPosition(at);
    o.transform().setLocalScale({size, size, 1});
    auto& r = o.addComponent<SpriteRenderer>();
    r.setSprite(white);
    r.setColor(color);
    r.setSortingLayerName(layer);
    r.setSortingOrder(order);
    return r;
  }
  // Pixel of the last frame with the origin bottom-left, as screen points are given.
  Color32 at(int x, int y) {
    auto frame = device->readPixels();
    // Row 0 of the frame is the top one: y = 0 reads row 59 and y = 59 reads row 0.
    return frame->pixel(x, frame->height() - 1 - y);
  }
  std::unique_ptr<sdl::SdlSurfaceDevice> device;
  Camera* camera = nullptr;
  std::shared_ptr<Sprite> white;
};

const Color32 RED{255, 0, 0, 255}, BLUE{0, 0, 255, 255}, GREEN{0, 255, 0, 255}, BLACK{0, 0, 0, 255};
}  // namespace

TEST_F(OffscreenRender, TopLayerWinsWhereSpritesOverlap) {
  SortingLayer::setLayers({"Back", "Front"});
  // Drawn first but on the front layer, with a lower order than the blue one.
  square("red", {-0.5f, 0, 0}, 2, Color::red(), "Front", -5);
  square("blue", {0.5f, 0, 0}, 2, Color::blue(), "Back", 100);
  step();
  // Red covers x 35..55, blue 45..65, both y 20..40 (in pixels).
  EXPECT_EQ(at(50, 30), RED) << "overlap: the front layer wins";
  EXPECT_EQ(at(38, 30), RED);
  EXPECT_EQ(at(62, 30), BLUE);
  EXPECT_EQ(at(50, 45), GREEN) << "camera background";

  // Same layer: the order in layer decides; then creation order.
  square("blue2", {0.5f, 0, 0}, 2, Color::blue(), "Front", -5);
  step();
  EXPECT_EQ(at(50, 30), BLUE) << "equal layer and order: the later renderer draws on top";
}

TEST_F(OffscreenRender, ViewportOutsideIsBlackAndTintMultiplies) {
  // The viewport is the middle half of the picture, x 25 to 75. Setting the aspect to its 50 by 60
  // pixels keeps units square, so the one-unit sprite covers x 45 to 55 and pixel 30 shows
  // background.
  camera->setRect({0.25f, 0, 0.5f, 1});
  camera->setAspect(50.0f / 60.0f);
  square("half", {0, 0, 0}, 1, {1, 0, 0, 0.5f}, "Default", 0);
  step();
  EXPECT_EQ(at(10, 30), BLACK);
  EXPECT_EQ(at(90, 30), BLACK);
  EXPECT_EQ(at(30, 30), GREEN);
  Color32 mixed = at(50, 30);
  // Half-transparent red over green: 255 * 0.5 from each, with a tolerance of 2 for rounding.
  EXPECT_NEAR(mixed.r, 128, 2);
  EXPECT_NEAR(mixed.g, 127, 2);
  EXPECT_EQ(mixed.b, 0);
}

TEST_F(OffscreenRender, GrayscaleMaterialGraysTheSprite) {
  auto& r = square("gray", {0, 0, 0}, 2, Color::red(), "Default", 0);
  r.setMaterial(Material::create(Shader::find(Shader::GRAYSCALE)));
  r.material().setFloat(Shader::EFFECT_AMOUNT, 1);
  step();
  Color32 p = at(50, 30);
  // Gray is the weighted brightness, not the mean of the channels: pure red gives 0.299 * 255,
  // about 76, where a mean would give 85.
  EXPECT_NEAR(p.r, 76, 2);
  EXPECT_EQ(p.r, p.g);
  EXPECT_EQ(p.g, p.b);
  // The amount is read anew for each frame; at 0 the same material leaves the colour alone.
  r.material().setFloat(Shader::EFFECT_AMOUNT, 0);
  step();
  EXPECT_EQ(at(50, 30), RED);
}
