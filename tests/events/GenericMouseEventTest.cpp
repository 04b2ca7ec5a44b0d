#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/render/SpriteRenderer.h"
#include "src/events/GenericMouseEvent.h"
#include "src/events/MouseEventProccessor.h"
#include "src/events/MouseEventSystem.h"
#include "src/events/NumberDisplayMouseEvent.h"
#include "src/events/SequenceMouseEvent.h"
#include "src/events/SpriteMouseEvent.h"
#include "src/visual/ObjectSequence.h"
#include "src/visual/ObjectSequenceNumberDisplay.h"
#include "tests/events/PointerFixture.h"

namespace {

using events::MouseEventProccessor;
using events::MouseEventSystem;
using events::MouseEventType;
using platform::LogType;
using platform::Vec2;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

constexpr Vec2 SPOT{1, 1};

class PointerComponentTest : public PointerTest {
 protected:
  // Taps `gaps` frames apart (the first at once) and returns what the clicks arrived as.
  std::vector<std::string> tapTimeline(bool hasDoubleClick, const std::vector<int>& gaps) {
    MouseEventSystem& c = clickable("Tapped", SPOT);
    c.hasDoubleClick = hasDoubleClick;
    click(SPOT);
    for (int gap : gaps) {
      step(gap - 1);
      click(SPOT);
    }
    platform::destroyImmediate(&c.sceneObject());
    std::vector<std::string> clicks;
    for (const std::string& entry : take())
      if (entry.ends_with("CLICK")) clicks.push_back(entry.substr(entry.find(':') + 1));
    return clicks;
  }
};

struct TimelineCase {
  const char* what;
  bool hasDoubleClick;
  std::vector<int> gaps;
  std::vector<std::string> arrive;
};

TEST_F(PointerComponentTest, ASecondClickWithinHalfASecondOfTheWindowsFirstIsADoubleClick) {
  backend().setFrameStep(0.05);
  const TimelineCase CASES[] = {
      {"taps at 0, 0.3, 0.45, 0.6 s", true, {6, 3, 3}, {"CLICK", "DOUBLE_CLICK", "DOUBLE_CLICK", "CLICK"}},
      {"the tap after the window opens a new one", true, {12, 6}, {"CLICK", "CLICK", "DOUBLE_CLICK"}},
      {"without hasDoubleClick", false, {1}, {"CLICK", "CLICK"}},
  };
  for (const TimelineCase& c : CASES)
    EXPECT_THAT(tapTimeline(c.hasDoubleClick, c.gaps), ElementsAreArray(c.arrive)) << c.what;
}

TEST_F(PointerComponentTest, TheDoubleClickWindowIncludesExactlyHalfASecond) {
  backend().setFrameStep(0.125);  // exact in binary, so the engine's clock lands on 0.5 s
  EXPECT_THAT(tapTimeline(true, {4}), ElementsAre("CLICK", "DOUBLE_CLICK"));
  EXPECT_THAT(tapTimeline(true, {5}), ElementsAre("CLICK", "CLICK"));
}

TEST_F(PointerComponentTest, ADisabledComponentReceivesNothing) {
  MouseEventSystem& off = clickable("A", SPOT);
  pointer(off.sceneObject(), "A2");
  off.setEnabled(false);
  click(SPOT);
  off.dispatchMouse(MouseEventType::CLICK);
  EXPECT_THAT(take(), ElementsAre("A2:DOWN", "A2:UP", "A2:CLICK"));
}

TEST_F(PointerComponentTest, CreationMakesTheProcessorAndDestructionEndsProcessing) {
  ASSERT_FALSE(MouseEventProccessor::hasInstance());
  MouseEventSystem& c = clickable("A", SPOT);
  EXPECT_TRUE(MouseEventProccessor::hasInstance());
  EXPECT_NE(platform::SceneObject::find("MOUSE_EVENT_PROCCESSOR"), nullptr);
  EXPECT_TRUE(c.canProces());
  EXPECT_FALSE(c.entered());
  EXPECT_THAT(messages(LogType::WARNING), IsEmpty());
  platform::destroyImmediate(&c);
  EXPECT_FALSE(c.canProces()) << "read before the end of the frame frees it";
}

TEST_F(PointerComponentTest, WithoutAColliderItWarnsOnceAndStillTakesEvents) {
  MouseEventSystem& ball = pointer(object("Ball"), "Ball");
  step(3);
  EXPECT_EQ(messages(LogType::WARNING), std::vector<std::string>{"2D Collider not found(Ball)!"});
  ball.dispatchMouse(MouseEventType::CLICK);
  EXPECT_THAT(take(), ElementsAre("Ball:CLICK"));
}

TEST_F(PointerComponentTest, RemoveAllListenersDropsEverySubscriber) {
  MouseEventSystem& c = clickable("A", SPOT);
  int other = 0;
  c.MouseEvent.subscribe([&other](platform::SceneObject*, MouseEventType) { ++other; });
  c.RemoveAllListeners();
  click(SPOT);
  EXPECT_THAT(take(), IsEmpty());
  EXPECT_EQ(other, 0);
}

// What a closed form's handlers receive for a CLICK.
template <class Target, class Form>
Target* received(Form& form) {
  Target* got = nullptr;
  bool called = false;
  auto id = form.MouseEvent.subscribe([&](Target* t, MouseEventType) {
    got = t;
    called = true;
  });
  form.dispatchMouse(MouseEventType::CLICK);
  form.MouseEvent.unsubscribe(id);
  EXPECT_TRUE(called);
  return got;
}

TEST_F(PointerComponentTest, ClosedFormsHandTheirHandlersTheObjectOrItsComponent) {
  platform::SceneObject& plain = box("Plain", {0, 0});
  EXPECT_EQ(received<platform::SceneObject>(plain.addComponent<events::MouseEventSystem>()), &plain);

  platform::SceneObject& sprite = box("Sprite", {0, 0});
  EXPECT_EQ(received<platform::SpriteRenderer>(sprite.addComponent<events::SpriteMouseEvent>()),
            sprite.getComponent<platform::SpriteRenderer>());

  platform::SceneObject& bare = box("Bare", {0, 0}, "");
  EXPECT_EQ(received<platform::SpriteRenderer>(bare.addComponent<events::SpriteMouseEvent>()), nullptr)
      << "no renderer: handlers receive none";

  platform::SceneObject& digits = box("Digits", {0, 0});
  auto& sequence = digits.addComponent<VyrUtils::Visual::ObjectSequence>();
  step();
  auto& added = digits.addComponent<events::SequenceMouseEvent>();
  EXPECT_EQ(received<VyrUtils::Visual::ObjectSequence>(added), &sequence) << "added at run time";

  platform::SceneObject& number = box("Number", {0, 0});
  auto& display = number.addComponent<VyrUtils::Visual::ObjectSequenceNumberDisplay>();
  EXPECT_EQ(
      received<VyrUtils::Visual::ObjectSequenceNumberDisplay>(number.addComponent<events::NumberDisplayMouseEvent>()),
      &display);

  // Distinct named types, found as the scene data names them.
  EXPECT_NE(plain.getComponent("MouseEventSystem"), nullptr);
  EXPECT_NE(sprite.getComponent("SpriteMouseEvent"), nullptr);
  EXPECT_NE(digits.getComponent("SequenceMouseEvent"), nullptr);
  EXPECT_NE(number.getComponent("NumberDisplayMouseEvent"), nullptr);
}

}  // namespace
