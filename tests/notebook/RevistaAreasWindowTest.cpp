// Areas drawn with the mouse and named with the keyboard through a real window's event pump.
#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "platform/render/Resources.h"
#include "platform/ui/RectTransform.h"
#include "scenes/RevistaAreasContent.h"
#include "src/notebook/AreaAuthoring.h"
#include "src/notebook/DrawnArea.h"
#include "tests/support/WindowSceneTest.h"

namespace {

using platform::Vec3;
using VyrUtils::Interface::VirtualRevista::Areas::Internal::AreaAuthoring;

// Feeds SDL events to the open window, so input passes through the event pump instead of a
// scripted input object.
class RevistaAreasWindow : public WindowSceneTest {
 protected:
  void SetUp() override {
    WindowSceneTest::SetUp();
    platform::Resources::setRoot(std::filesystem::path(WORKBOOK_ASSETS_DIR) / "Resources");
  }
  void key(SDL_Keycode k) {
    // Both halves of the keystroke are queued before the single step, so they are handled in the
    // same frame.
    pushKey(k, true);
    pushKey(k, false);
    engine->step();
  }
  void drag(Vec3 from, Vec3 to) {
    const SDL_Point a = pixelOf(from);
    const SDL_Point b = pixelOf(to);
    // The motion comes first so that the pointer already rests at the start when the button goes
    // down.
    pushMotion(a);
    pushButton(true, a);
    engine->step();
    // The midpoint is in whole pixels, rounded by integer division; it only has to lie on the way.
    pushMotion({(a.x + b.x) / 2, (a.y + b.y) / 2});
    engine->step();
    pushMotion(b);
    engine->step();
    pushButton(false, b);
    engine->step();
    engine->step();
  }
};

TEST_F(RevistaAreasWindow, AreasAreDrawnWithTheMouseAndNamedWithTheKeyboard) {
  open(scenes::RevistaAreasContent::SCENE);
  engine->step();
  auto& authoring = *platform::findObjectsOfType<AreaAuthoring>().front();
  drag({-4, 2, 0}, {-2, 0, 0});
  // Drawn up and to the left on the right page, so it is the first area of page 1 and not the
  // second of page 0.
  drag({3, -1, 0}, {1, 1, 0});
  ASSERT_EQ(authoring.drawnAreas().size(), 2u);
  EXPECT_EQ(authoring.drawnAreas()[0]->Metadata(), "0_1");
  EXPECT_EQ(authoring.drawnAreas()[1]->Metadata(), "1_1");

  auto& area = *authoring.drawnAreas()[0];
  auto c = platform::RectTransform::of(area._metadataInputField->sceneObject())->worldCorners();
  // Centre of the field, from two opposite corners, seen by the canvas's camera.
  const SDL_Point field = pixel(area._canvas->eventCamera()->worldToScreenPoint((c[0] + c[2]) * 0.5f));
  pushMotion(field);
  pushClick(field);
  engine->step();
  EXPECT_TRUE(area._metadataInputField->isFocused());
  // One press more than the three characters of "0_1" need.
  for (int i = 0; i < 4; ++i) key(SDLK_BACKSPACE);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // The name ends in a letter outside ASCII that takes two bytes in UTF-8, so the text is 7 bytes
  // plus the terminator. SDL_strlcpy keeps within the event's fixed buffer.
  SDL_strlcpy(text.text.text, "pisică", sizeof(text.text.text));
  push(text);
  engine->step();
  // The new name is checked after Return, which ends the editing.
  key(SDLK_RETURN);
  EXPECT_EQ(area.Metadata(), "pisică");
  EXPECT_EQ(authoring.drawnAreas().size(), 2u) << "typing drew nothing";

  click("NextPage");
  EXPECT_TRUE(authoring.drawnAreas().empty());
}

}  // namespace
