/*
 * Draws canvases, sprites and labels into a small offscreen picture and checks the pixels. Each
 * test builds a scene, steps a frame to have it drawn, reads the picture back and then samples
 * single points for flat colours or counts pixels for letters, whose exact shape is not fixed.
 * Pixel positions count from the bottom left. Changes to the scene appear only in a picture read
 * after another step.
 */
#include <cstdlib>

#include "UiTest.h"
#include "platform/backend/sdl/SdlRenderDevice.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldRichText.h"

using namespace platform;

namespace {
// A 400x300 offscreen picture drawn by SDL's software renderer; the canvas is laid out for
// 800x600, so one canvas unit is half a pixel.
class UiRender : public platform::testing::UiTest {
 protected:
  // The base set-up comes first, and only then is the picture put in as the device of the render
  // service.
  void SetUp() override {
    UiTest::SetUp();
    device = std::make_unique<sdl::SdlSurfaceDevice>(400, 300);
    RenderService::current().setDevice(device.get());
  }
  // The service holds a plain pointer while the fixture owns the device, so the pointer is taken
  // out first. The device itself goes last and is still there while the base class tears down.
  void TearDown() override {
    RenderService::current().setDevice(nullptr);
    UiTest::TearDown();
    device.reset();
  }
  // Stretched over the whole parent and centred in it, so the parent's box alone decides where the
  // letters go.
  Text& label(SceneObject& parent, const char* name, std::string text, int size) {
    auto& r = rect(parent, name, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& t = r.sceneObject().addComponent<Text>();
    t.setText(std::move(text));
    t.setFontSize(size);
    t.setAlignment(TextAnchor::MIDDLE_CENTER);
    return t;
  }
  // Pixel with the origin bottom-left, as screen points are given.
  Color32 at(const Texture& frame, int x, int y) const { return frame.pixel(x, frame.height() - 1 - y); }
  // A threshold instead of exact white, so that slightly blended pixels at the edges of letters
  // count as well.
  static bool whiteish(Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; }

  std::unique_ptr<sdl::SdlSurfaceDevice> device;
};

// Compared exactly with the drawn pixels, so they suit only areas of one flat, opaque colour.
const Color32 BLUE{0, 0, 255, 255}, GREEN{0, 255, 0, 255}, GRAY{128, 128, 128, 255}, BACKGROUND{40, 40, 40, 255},
    RED{255, 0, 0, 255}, YELLOW{255, 255, 0, 255}, BLACK{0, 0, 0, 255};
}  // namespace

TEST_F(UiRender, ButtonSliderAndRomanianTextDrawOffscreen) {
  auto& camObject = object("Camera");
  camObject.transform().setPosition({0, 0, -10});
  camObject.addComponent<Camera>().setBackgroundColor(BACKGROUND.toColor());
  Canvas& canvas = overlay("Canvas");
  auto& scaler = canvas.sceneObject().addComponent<CanvasScaler>();
  scaler.setScaleMode(CanvasScaler::ScaleMode::SCALE_WITH_SCREEN_SIZE);
  scaler.setReferenceResolution({800, 600});
  SceneObject& root = canvas.sceneObject();

  // The box is transparent and serves only to place the title.
  Image& title = imageBox(root, "Title", {100, 450, 600, 100}, Color::clear());
  label(title.sceneObject(), "TitleText", "Setări: ă â î ș ț", 56);

  Image& face = imageBox(root, "Back", {250, 250, 300, 100}, BLUE.toColor());
  face.sceneObject().addComponent<Button>();
  Text& caption = label(face.sceneObject(), "Label", "Înapoi", 56);

  Image& track = imageBox(root, "Volume", {200, 100, 400, 30}, GRAY.toColor());
  auto& slider = track.sceneObject().addComponent<Slider>();
  auto& fill = rect(track.sceneObject(), "Fill", {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  fill.sceneObject().addComponent<Image>().setColor(GREEN.toColor());
  slider.setFillRect(&fill);
  // The fill stretches over half of the 400 units of the track, so green ends at unit 400, which
  // is pixel 200.
  slider.setValue(0.5f);

  step();
  auto frame = device->readPixels();
  ASSERT_TRUE(frame->savePng(tempDir() / "ui.png"));
  // When the variable is set, its value is the path where a copy of the picture is kept for
  // viewing.
  if (const char* keep = std::getenv("WORKBOOK_UI_SNAPSHOT")) frame->savePng(keep);

  // The button covers screen pixels x 125..275, y 125..175.
  int white = 0, blue = 0, minX = 400, maxX = -1;
  for (int y = 125; y < 175; ++y)
    for (int x = 125; x < 275; ++x) {
      Color32 c = at(*frame, x, y);
      if (whiteish(c)) {
        ++white;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
      }
      // Adds one for each match. The area has 150 * 50 = 7500 pixels, so the limit asks for more
      // than 40 percent of plain face between the letters.
      blue += c == BLUE;
    }
  EXPECT_GT(white, 150) << "the label's letters inside the button";
  EXPECT_GT(blue, 3000) << "the button's face around them";
  EXPECT_EQ(at(*frame, 120, 150), BACKGROUND) << "the camera's picture beside the button";

  // The letters drawn lie within the advances the headless layout measured and fill most of them
  // (the side bearings of the first and last letter stay blank).
  const TextLayout& l = caption.layout();
  // Turns the outer edges of the first and last glyph into screen pixels, the unit of minX and
  // maxX. One pixel of slack allows for rounding.
  float left = caption.transform().transformPoint({l.glyphs.front().rect.x, 0, 0}).x;
  float right = caption.transform().transformPoint({l.glyphs.back().rect.xMax(), 0, 0}).x;
  EXPECT_GE(minX, left - 1);
  EXPECT_LE(maxX, right + 1);
  EXPECT_GT(static_cast<float>(maxX - minX), 0.85f * (right - left));

  // The slider's track spans x 100..300 at y 50..65, filled up to its middle.
  EXPECT_EQ(at(*frame, 150, 57), GREEN);
  EXPECT_EQ(at(*frame, 250, 57), GRAY);

  int titleWhite = 0;
  // The title's box of x 100 to 700 and y 450 to 550 units, halved into pixels.
  for (int y = 225; y < 275; ++y)
    for (int x = 50; x < 350; ++x) titleWhite += whiteish(at(*frame, x, y));
  EXPECT_GT(titleWhite, 300) << "the title with its diacritics";
}

TEST_F(UiRender, CameraCanvasAndWorldLabelSortWithSprites) {
  // Size 5 over 300 pixels: 30 pixels a unit, the origin at pixel (200, 150).
  auto& camObject = object("Camera");
  camObject.transform().setPosition({0, 0, -10});
  auto& camera = camObject.addComponent<Camera>();
  camera.setBackgroundColor(BACKGROUND.toColor());
  auto& sprite = object("Square");
  sprite.transform().setLocalScale({4, 4, 1});
  auto& square = sprite.addComponent<SpriteRenderer>();
  // Ten pixels at ten to a unit make a square of one unit. Scaled by 4 it is 120 pixels wide and
  // spans x 140 to 260 around the centre.
  square.setSprite(Sprite::create(Texture::create(10, 10, {255, 255, 255, 255}), {0, 0, 10, 10}, {0.5f, 0.5f}, 10));
  square.setColor(BLUE.toColor());

  Canvas& canvas = overlay("Canvas", 9999);
  canvas.setRenderMode(RenderMode::SCREEN_SPACE_CAMERA);
  canvas.setWorldCamera(&camera);
  // This canvas has no scaler, so a unit is a pixel and the panel spans x 150 to 250. The strip
  // from 140 to 150 is left for the sprite, which is why x 145 is sampled below.
  imageBox(canvas.sceneObject(), "Panel", {150, 100, 100, 100}, RED.toColor());

  auto& caption = object("Caption");
  // Four units below the origin is pixel row 150 - 120 = 30, the middle of the rows 10 to 49
  // scanned for the letters.
  caption.transform().setPosition({0, -4, 0});
  auto& label = caption.addComponent<WorldRichText>();
  label.setSize({12, 1.5f});
  label.setFontSize(10);
  label.setAlignment(RichTextAlignment::CENTER);
  label.setOutlineWidth(1);
  label.setText("<b><color=#ffff00>Se verifică</color></b>");

  step();
  auto frame = device->readPixels();
  if (const char* keep = std::getenv("WORKBOOK_UI_SNAPSHOT_2")) frame->savePng(keep);
  EXPECT_EQ(at(*frame, 200, 150), RED) << "order 9999 draws over the sprite";
  EXPECT_EQ(at(*frame, 145, 150), BLUE) << "the sprite beside the panel";
  int yellow = 0, black = 0;
  for (int y = 10; y < 50; ++y)
    for (int x = 20; x < 380; ++x) {
      Color32 c = at(*frame, x, y);
      // Exact matches leave out blended edge pixels, so each count stands for fully covered letter
      // or outline pixels.
      yellow += c == YELLOW;
      black += c == BLACK;
    }
  EXPECT_GT(yellow, 100) << "the tag's colour";
  EXPECT_GT(black, 100) << "the outline around the letters";

  canvas.setSortingOrder(-1);
  // The new order shows only in a newly drawn frame, so the picture is read again after the step.
  step();
  EXPECT_EQ(at(*device->readPixels(), 200, 150), BLUE) << "below the sprite's order the panel is covered";
}
