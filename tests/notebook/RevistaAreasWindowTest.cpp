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

class RevistaAreasWindow : public WindowSceneTest {
 protected:
  void SetUp() override {
    WindowSceneTest::SetUp();
    platform::Resources::setRoot(std::filesystem::path(WORKBOOK_ASSETS_DIR) / "Resources");
  }
  void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  void button(bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    push(e);
  }
  void motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    push(e);
  }
  void key(SDL_Keycode k) {
    for (bool down : {true, false}) {
      SDL_Event e{};
      e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
      e.key.keysym.sym = k;
      e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
      push(e);
    }
    engine->step();
  }
  // SDL's window pixels, y down, of a world point.
  static std::pair<int, int> pixel(Vec3 world) {
    const Vec3 p = platform::Camera::main()->worldToScreenPoint(world);
    return {static_cast<int>(p.x), HEIGHT - 1 - static_cast<int>(p.y)};
  }
  void drag(Vec3 from, Vec3 to) {
    auto [x0, y0] = pixel(from);
    auto [x1, y1] = pixel(to);
    motion(x0, y0);
    button(true, x0, y0);
    engine->step();
    motion((x0 + x1) / 2, (y0 + y1) / 2);
    engine->step();
    motion(x1, y1);
    engine->step();
    button(false, x1, y1);
    engine->step();
    engine->step();
  }
};

TEST_F(RevistaAreasWindow, AreasAreDrawnWithTheMouseAndNamedWithTheKeyboard) {
  open(scenes::RevistaAreasContent::SCENE);
  engine->step();
  auto& authoring = *platform::findObjectsOfType<AreaAuthoring>().front();
  drag({-4, 2, 0}, {-2, 0, 0});
  drag({3, -1, 0}, {1, 1, 0});
  ASSERT_EQ(authoring.drawnAreas().size(), 2u);
  EXPECT_EQ(authoring.drawnAreas()[0]->Metadata(), "0_1");
  EXPECT_EQ(authoring.drawnAreas()[1]->Metadata(), "1_1");

  auto& area = *authoring.drawnAreas()[0];
  auto c = platform::RectTransform::of(area._metadataInputField->sceneObject())->worldCorners();
  const Vec3 s = area._canvas->eventCamera()->worldToScreenPoint((c[0] + c[2]) * 0.5f);
  const int x = static_cast<int>(s.x), y = HEIGHT - 1 - static_cast<int>(s.y);
  motion(x, y);
  button(true, x, y);
  button(false, x, y);
  engine->step();
  EXPECT_TRUE(area._metadataInputField->isFocused());
  for (int i = 0; i < 4; ++i) key(SDLK_BACKSPACE);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "pisică", sizeof(text.text.text));
  push(text);
  engine->step();
  key(SDLK_RETURN);
  EXPECT_EQ(area.Metadata(), "pisică");
  EXPECT_EQ(authoring.drawnAreas().size(), 2u) << "typing drew nothing";

  click("NextPage");
  EXPECT_TRUE(authoring.drawnAreas().empty());
}

}  // namespace
