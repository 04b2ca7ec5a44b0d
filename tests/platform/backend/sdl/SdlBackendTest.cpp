/*
 * Runs the engine on the SDL backend and checks window, input, drawing and frame pacing. Input
 * tests put hand-made events on SDL's own queue, and the next engine step pumps them into the
 * input service, so all events pushed before a step belong to one frame. The fixture resets the
 * static state around each test, and the engine owns the backend.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/backend/sdl/Backends.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/Statics.h"
#include "platform/input/InputService.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderService.h"
#include "platform/render/SpriteRenderer.h"

using namespace platform;

namespace {
// A real SDL window on the offscreen video driver, so no display is needed.
class SdlBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Statics::resetAll();
    // Must be set before the backend is created, as SDL reads it when its video part starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    sdl::SdlOptions options;
    options.width = 320;
    options.height = 180;
    auto b = std::make_unique<sdl::SdlBackend>(options);
    // Kept for the tests to look at; it dangles once the engine is reset.
    backend = b.get();
    engine = std::make_unique<Engine>(std::move(b));
    input = &engine->service<InputService>();
  }
  void TearDown() override {
    // The engine and its window go first, while the static state they may use is still there.
    engine.reset();
    unsetenv("SDL_VIDEODRIVER");
    Statics::resetAll();
  }
  void push(const SDL_Event& e) {
    // SDL wants a non-const pointer and copies the event into its queue, so callers may reuse
    // theirs. A result of 1 means queued, 0 means filtered out.
    SDL_Event copy = e;
    ASSERT_EQ(SDL_PushEvent(&copy), 1) << SDL_GetError();
  }
  void mouseButton(bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    e.button.windowID = SDL_GetWindowID(SDL_GetWindowFromID(1));
    push(e);
  }
  void key(SDL_Keycode k, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    push(e);
  }
  sdl::SdlBackend* backend = nullptr;
  std::unique_ptr<Engine> engine;
  InputService* input = nullptr;
};
}  // namespace

TEST_F(SdlBackendTest, OffersDeviceInputAndWindowAtTheAskedSize) {
  EXPECT_EQ(backend->videoDriver(), "offscreen");
  ASSERT_NE(backend->get<RenderDevice>(), nullptr);
  EXPECT_NE(backend->get<InputSource>(), nullptr);
  EXPECT_NE(backend->get<Window>(), nullptr);
  ASSERT_NE(backend->get<app::AppHost>(), nullptr);
  EXPECT_GT(backend->get<app::AppHost>()->refreshRate(), 0);
  EXPECT_EQ(engine->service<RenderService>().screenWidth(), 320);
  EXPECT_EQ(engine->service<RenderService>().screenHeight(), 180);
}

TEST_F(SdlBackendTest, MouseClickFromThePumpIsOneTouchWithFlippedY) {
  // Press and release fall in the same frame, so the touch is first seen in its ENDED phase while
  // both button edges are reported. SDL counts y from the top: 180 - 1 - 30 = 149.
  mouseButton(true, 10, 30);
  mouseButton(false, 10, 30);
  key(SDLK_AC_BACK, true);
  engine->step();
  ASSERT_EQ(input->touchCount(), 1);
  EXPECT_EQ(input->touch(0).phase, TouchPhase::ENDED);
  EXPECT_EQ(input->touch(0).position, (Vec2{10, 149}));
  EXPECT_TRUE(input->mouseButtonDown(0));
  EXPECT_TRUE(input->mouseButtonUp(0));
  EXPECT_TRUE(input->keyDown(KeyCode::ESCAPE)) << "the Android back key is Escape";
  // No new events arrive in this frame. The touch is gone, but the key was never released and
  // still counts as held.
  engine->step();
  EXPECT_EQ(input->touchCount(), 0);
  EXPECT_TRUE(input->key(KeyCode::ESCAPE));
}

TEST_F(SdlBackendTest, TextInputFromThePumpIsTheFramesTypedText) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // The letter takes two bytes in UTF-8, and the two events must be joined in the order they came.
  SDL_strlcpy(e.text.text, "ș", sizeof(e.text.text));
  push(e);
  SDL_strlcpy(e.text.text, "1", sizeof(e.text.text));
  push(e);
  engine->step();
  EXPECT_EQ(input->inputString(), "ș1");
}

TEST_F(SdlBackendTest, QuitEventEndsTheRun) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  push(e);
  // 100 is the frame limit; the quit event has to end the run within two frames.
  engine->run(100);
  EXPECT_TRUE(backend->closeRequested());
  EXPECT_LE(engine->timeState().frameCount, 2);
}

TEST_F(SdlBackendTest, DrawsIntoTheWindow) {
  auto& cam = engine->createObject("Camera");
  cam.transform().setPosition({0, 0, -10});
  cam.addComponent<Camera>().setBackgroundColor(Color::blue());
  engine->step();
  auto frame = backend->device().readPixels();
  EXPECT_EQ(frame->width(), 320);
  // With no sprites in the scene, the centre pixel shows the camera's background.
  EXPECT_EQ(frame->pixel(160, 90), (Color32{0, 0, 255, 255}));
}

TEST_F(SdlBackendTest, TargetFrameRatePacesFrames) {
  backend->setTargetFrameRate(20);
  // This step puts the start time just after a finished frame. The two that follow take 1/20 s
  // each, so at least 0.1 s less 5 ms of slack; there is no upper bound, so a slow machine still
  // passes.
  engine->step();
  double start = backend->now();
  engine->step();
  engine->step();
  EXPECT_GE(backend->now() - start, 2 * 0.05 - 0.005);
}

TEST(Backends, ChosenByName) {
  EXPECT_EQ(makeBackend("headless")->name(), "headless");
  // An unknown name is an error and does not fall back to another backend.
  EXPECT_THROW(makeBackend("vulkan"), std::invalid_argument);
}
