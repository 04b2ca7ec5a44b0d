/*
 * Feeds scripted mouse, finger, key and text events to the engine and checks what Input reports
 * frame by frame. Events given to ScriptedInput show up after the next step(), and that same step
 * drops the previous frame's presses, releases and text, while held buttons, held keys and live
 * touches carry on. One test removes the source and applies events to InputService directly. The
 * last test needs no engine and checks the table of key names.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/input/Input.h"
#include "platform/input/InputService.h"
#include "platform/testing/EngineTest.h"
#include "platform/testing/input/ScriptedInput.h"

using namespace platform;
using platform::testing::ScriptedInput;

namespace {
class InputTest : public platform::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    input = std::make_unique<ScriptedInput>(engine());
  }
  void TearDown() override {
    // Released before the engine is torn down, since it was built on that engine.
    input.reset();
    EngineTest::TearDown();
  }
  // What the left button and the first touch should look like in one frame. phase is not looked at
  // when touches is 0, so such rows pass {}.
  struct Frame {
    int touches;
    TouchPhase phase;
    bool held, down, up;
  };
  void expectFrame(const Frame& f, const char* what) {
    // Adds the row's description to any failure, as the failing lines are shared by many calls.
    SCOPED_TRACE(what);
    // On a mismatch this leaves the helper, so getTouch(0) isn't called for a touch that isn't
    // there. The calling test still goes on.
    ASSERT_EQ(Input::touchCount(), f.touches);
    if (f.touches) {
      EXPECT_EQ(Input::getTouch(0).phase, f.phase);
    }
    EXPECT_EQ(Input::getMouseButton(0), f.held);
    EXPECT_EQ(Input::getMouseButtonDown(0), f.down);
    EXPECT_EQ(Input::getMouseButtonUp(0), f.up);
  }
  std::unique_ptr<ScriptedInput> input;
};
}  // namespace

TEST_F(InputTest, MouseIsOneTouchAcrossPressHoldAndRelease) {
  input->moveMouse({10, 20});
  step();
  // Moving the mouse updates its position but makes no touch until the left button goes down.
  expectFrame({0, {}, false, false, false}, "hover only");
  EXPECT_EQ(Input::mousePosition(), (Vec3{10, 20, 0}));

  input->pressMouse(0);
  step();
  expectFrame({1, TouchPhase::BEGAN, true, true, false}, "press");
  EXPECT_EQ(Input::getTouch(0).position, (Vec2{10, 20}));

  step();
  expectFrame({1, TouchPhase::STATIONARY, true, false, false}, "hold still");

  input->moveMouse({15, 18});
  step();
  expectFrame({1, TouchPhase::MOVED, true, false, false}, "drag");
  // Measured from the previous frame: (15,18) minus (10,20) is (5,-2).
  EXPECT_EQ(Input::getTouch(0).deltaPosition, (Vec2{5, -2}));

  input->releaseMouse(0);
  step();
  expectFrame({1, TouchPhase::ENDED, false, false, true}, "release frame still counts the touch");

  step();
  expectFrame({0, {}, false, false, false}, "after release");
}

TEST_F(InputTest, PressAndReleaseInOneFrame) {
  input->click({30, 40});
  step();
  // The touch begins and ends inside one frame and is reported once, as ENDED. Code that waits for
  // BEGAN alone would miss such a click, although the button's down and up flags are both set.
  expectFrame({1, TouchPhase::ENDED, false, true, true}, "click frame");
  EXPECT_EQ(Input::getTouch(0).position, (Vec2{30, 40}));
  step();
  expectFrame({0, {}, false, false, false}, "next frame");

  // Released and pressed again within one frame: the touch goes on, no new begin.
  input->pressMouse(0);
  step();
  input->releaseMouse(0);
  input->pressMouse(0);
  step();
  expectFrame({1, TouchPhase::STATIONARY, true, true, true}, "release and press again");
}

TEST_F(InputTest, OtherButtonsMakeNoTouch) {
  // Buttons 1 and 2 have states of their own, but only button 0 stands for a touch.
  input->pressMouse(1, {5, 5});
  input->pressMouse(2);
  step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_TRUE(Input::getMouseButtonDown(1));
  EXPECT_TRUE(Input::getMouseButton(2));
  // Valid indexes are 0 to 2; anything else throws and doesn't read as "not pressed".
  EXPECT_THROW(Input::getMouseButton(3), std::out_of_range);
  EXPECT_THROW(Input::getMouseButtonDown(-1), std::out_of_range);
}

TEST_F(InputTest, FingersGetSmallIdsAndPhases) {
  // The device's ids can be any number. Each finger gets the smallest free id instead, so 9001
  // becomes 0 and 42 becomes 1.
  input->fingerDown(9001, {1, 1});
  input->fingerDown(42, {2, 2});
  step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::getTouch(0).fingerId, 0);
  EXPECT_EQ(Input::getTouch(1).fingerId, 1);
  EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::BEGAN);

  input->fingerMove(42, {3, 2});
  input->fingerCancel(9001, {1, 1});
  step();
  // A cancelled touch stays in the list for this one frame so that its end can be seen, and it
  // leaves with the next step.
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::CANCELLED);
  EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::MOVED);
  EXPECT_EQ(Input::getTouch(1).position, (Vec2{3, 2}));

  // The new finger takes the freed id 0 but joins at the end of the list, so index and id no
  // longer agree. A finger must be followed from frame to frame by fingerId, not by index.
  input->fingerDown(7, {4, 4});
  step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::getTouch(0).fingerId, 1) << "the cancelled finger is gone";
  EXPECT_EQ(Input::getTouch(1).fingerId, 0) << "its id is free again";
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::STATIONARY);
  EXPECT_THROW(Input::getTouch(2), std::out_of_range);

  input->fingerUp(42, {5, 5});
  step();
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::ENDED);
  // The finger lifted in this frame still counts.
  EXPECT_EQ(Input::touchCount(), 2);
}

TEST_F(InputTest, MouseMadeFromFingerMakesNoSecondTouch) {
  // Without a source the step brings in no events, and those below are applied by hand. They take
  // effect at once, so no step follows them.
  engine().service<InputService>().setSource(nullptr);
  step();
  auto& service = engine().service<InputService>();
  service.apply(InputEvent::fingerEvent(InputEvent::Type::FINGER_DOWN, 1, {8, 8}));
  // The last argument marks a mouse event that was made from a finger. It sets the button and the
  // position but adds no touch, or one tap would count twice.
  service.apply(InputEvent::mouseButton(0, true, {8, 8}, true));
  EXPECT_EQ(service.touchCount(), 1);
  EXPECT_TRUE(service.mouseButtonDown(0));
  EXPECT_EQ(service.mousePosition(), (Vec3{8, 8, 0}));
}

TEST_F(InputTest, KeysHeldPressedReleased) {
  input->pressKey(KeyCode::ESCAPE);
  step();
  EXPECT_TRUE(Input::getKeyDown(KeyCode::ESCAPE));
  EXPECT_TRUE(Input::getKey(KeyCode::ESCAPE));
  EXPECT_TRUE(Input::anyKeyDown());
  step();
  EXPECT_FALSE(Input::getKeyDown(KeyCode::ESCAPE));
  EXPECT_TRUE(Input::getKey(KeyCode::ESCAPE));
  input->releaseKey(KeyCode::ESCAPE);
  // Pressed and released within one frame: both edges are reported, though the key is not held
  // when the frame is read.
  input->pressKey(KeyCode::A);
  input->releaseKey(KeyCode::A);
  step();
  EXPECT_TRUE(Input::getKeyUp(KeyCode::ESCAPE));
  EXPECT_FALSE(Input::getKey(KeyCode::ESCAPE));
  EXPECT_TRUE(Input::getKeyDown(KeyCode::A));
  EXPECT_TRUE(Input::getKeyUp(KeyCode::A));
  EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, TypedTextIsTheFramesOwnInOrder) {
  input->typeText("Se");
  // The key press between the two pieces neither splits the text nor removes a letter; whoever
  // reads inputString() has to act on it separately.
  input->pressKey(KeyCode::BACKSPACE);
  input->typeText("tări");
  step();
  EXPECT_EQ(Input::inputString(), "Setări") << "keys are not text";
  EXPECT_TRUE(Input::getKeyDown(KeyCode::BACKSPACE));
  step();
  // The text belongs to its frame and is not gathered up across frames.
  EXPECT_EQ(Input::inputString(), "");
}

TEST(KeyCodeNames, NamesRoundTripAndAreUnique) {
  EXPECT_EQ(keyName(KeyCode::RETURN), "Return");
  EXPECT_EQ(keyName(KeyCode::ESCAPE), "Escape");
  EXPECT_EQ(keyName(KeyCode::BACKSPACE), "Backspace");
  EXPECT_EQ(keyName(KeyCode::ALPHA1), "Alpha1");
  EXPECT_EQ(keyName(KeyCode::UP_ARROW), "UpArrow");
  EXPECT_EQ(keyCodeFromName("F12"), KeyCode::F12);
  // An unknown name gives an empty result and not KeyCode::NONE; the name of this key is "Return".
  EXPECT_EQ(keyCodeFromName("Enter"), std::nullopt);
  std::set<std::string_view> seen;
  for (KeyCode k : allKeyCodes()) {
    EXPECT_NE(k, KeyCode::NONE);
    // insert() reports false for a name already in the set, which would mean two keys share it.
    EXPECT_TRUE(seen.insert(keyName(k)).second) << keyName(k);
    EXPECT_EQ(keyCodeFromName(keyName(k)), k);
  }
  EXPECT_EQ(seen.size(), allKeyCodes().size());
}
