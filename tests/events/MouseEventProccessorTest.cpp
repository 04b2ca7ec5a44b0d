/*
 * Drives the pointer processor with scripted mouse input and checks which components receive which
 * events, and in what order. Boxes made by the fixture log their events as text, and take()
 * empties that log, so an expectation covers just what happened since the previous take(). The
 * first tests follow touches and hover, later ones the settings, the choice between overlapping
 * hits, and the life of the shared processor instance. Hover events are off on a new processor, so
 * a test that expects ENTER, OVER, PRESSED or EXIT switches them on first.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/SceneManager.h"
#include "platform/render/SortingLayer.h"
#include "src/events/MouseEventProccessor.h"
#include "tests/events/PointerFixture.h"

namespace {

using events::MouseEventProccessor;
using events::MouseEventSystem;
using events::MouseEventType;
using platform::LogType;
using platform::Vec2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Boxes are one unit wide, so A covers x from -2.5 to -1.5 and B from 1.5 to 2.5, and neither
// reaches up to EMPTY_SPOT.
constexpr Vec2 A_SPOT{-2, 0};
constexpr Vec2 B_SPOT{2, 0};
constexpr Vec2 EMPTY_SPOT{0, 3};

using ProcessorTest = PointerTest;

TEST_F(ProcessorTest, PressAndReleaseInOneFrameSendDownUpThenClick) {
  clickable("A", A_SPOT);
  click(A_SPOT);
  EXPECT_THAT(take(), ElementsAre("A:DOWN", "A:UP", "A:CLICK"));
  click(EMPTY_SPOT);
  EXPECT_THAT(take(), IsEmpty());
}

// The click is not tied to the object that was pressed: UP and CLICK go to whatever the release
// hits. B therefore gets a CLICK without having had a DOWN, and a release over nothing sends
// neither, not even to A.
TEST_F(ProcessorTest, TheClickGoesToWhateverIsUnderThePointerAtRelease) {
  clickable("A", A_SPOT);
  clickable("B", B_SPOT);

  press(A_SPOT);
  step(3);
  release(B_SPOT);
  EXPECT_THAT(take(), ElementsAre("A:DOWN", "B:UP", "B:CLICK")) << "without hover events holding sends nothing";

  press(A_SPOT);
  moveTo(EMPTY_SPOT);
  release(EMPTY_SPOT);
  EXPECT_THAT(take(), ElementsAre("A:DOWN")) << "release over empty space";
}

TEST_F(ProcessorTest, HoverEventsFollowThePointerWhileTouching) {
  MouseEventSystem& a = clickable("A", A_SPOT);
  MouseEventSystem& b = clickable("B", B_SPOT);
  // A second pointer component on B's object tells events sent to the whole object from those sent
  // to the hover target alone.
  MouseEventSystem& b2 = pointer(b.sceneObject(), "B2");
  MouseEventProccessor::Instance().captureMouseMouveEvents = true;

  moveTo(A_SPOT);
  EXPECT_THAT(take(), IsEmpty()) << "a mouse without a touch produces nothing";

  press(A_SPOT);
  EXPECT_THAT(take(), ElementsAre("A:DOWN", "A:ENTER")) << "no PRESSED in the frame of DOWN";
  EXPECT_TRUE(a.entered());
  step();
  EXPECT_THAT(take(), ElementsAre("A:PRESSED", "A:OVER"));

  // The hold event goes out before the hover change is handled, so PRESSED on B comes ahead of A's
  // EXIT and B's ENTER.
  moveTo(B_SPOT);
  EXPECT_THAT(take(), ElementsAre("B:PRESSED", "B2:PRESSED", "A:EXIT", "B:ENTER", "B2:ENTER"));
  EXPECT_FALSE(a.entered());
  EXPECT_TRUE(b.entered());
  EXPECT_FALSE(b2.entered()) << "only the first pointer component is the hover target";

  // The hover step runs after UP and CLICK in the release frame and still finds B, hence the
  // trailing OVER.
  release(B_SPOT);
  EXPECT_THAT(take(), ElementsAre("B:UP", "B2:UP", "B:CLICK", "B2:CLICK", "B:OVER", "B2:OVER"));
  step(2);
  EXPECT_THAT(take(), IsEmpty()) << "nothing between touches";

  // B stays the remembered hover target after the release, so its EXIT arrives only with the next
  // touch. ENTER went to both components of the object, but leaving for empty space notifies just
  // the one held as target.
  press(EMPTY_SPOT);
  EXPECT_THAT(take(), ElementsAre("B:EXIT")) << "off to empty space: the hover target alone";
  EXPECT_FALSE(b.entered());
  step();
  EXPECT_THAT(take(), IsEmpty());
}

TEST_F(ProcessorTest, AHoverTargetThatCanNoLongerProcessIsForgottenWithoutExit) {
  enum class Loss { DESTROYED, CANNOT_PROCESS };
  for (Loss loss : {Loss::DESTROYED, Loss::CANNOT_PROCESS}) {
    SCOPED_TRACE(loss == Loss::DESTROYED ? "destroyed" : "cannot process");
    MouseEventSystem& a = clickable("A", A_SPOT);
    pointer(a.sceneObject(), "A2");
    clickable("B", B_SPOT);
    MouseEventProccessor::Instance().captureMouseMouveEvents = true;

    press(A_SPOT);
    EXPECT_THAT(take(), ElementsAre("A:DOWN", "A2:DOWN", "A:ENTER", "A2:ENTER"));
    // Only the component is destroyed, not its object, so A2 is still there and could receive an
    // EXIT sent to the object.
    if (loss == Loss::DESTROYED)
      platform::destroyImmediate(&a);
    else
      a.canProces(false);
    moveTo(B_SPOT);
    EXPECT_THAT(take(), ElementsAre("B:PRESSED", "B:ENTER")) << "A2 would get an EXIT sent to A's object";
    release(B_SPOT);
    // Drops the release events so that the next round starts with an empty log.
    take();

    // Both rounds share one processor and reuse the names, so the old objects must be gone before
    // the next pair is made. The second round thus also starts with a destroyed hover target, B,
    // and expects no EXIT for it.
    for (auto* o : {platform::SceneObject::find("A"), platform::SceneObject::find("B")}) platform::destroyImmediate(o);
  }
}

TEST_F(ProcessorTest, EachStepHitTestsAgainSoAHandlerCanRemoveItsTarget) {
  platform::SortingLayer::setLayers({"Layer1", "Layer2"});
  MouseEventSystem& a = clickable("A", {0, 0}, "Layer2");
  pointer(a.sceneObject(), "A2");
  clickable("B", {0, 0}, "Layer1");
  a.MouseEvent.subscribe([](platform::SceneObject* target, MouseEventType type) {
    if (type == MouseEventType::DOWN) platform::destroyImmediate(target);
  });

  // DOWN hits A, whose layer number 2 beats 1, and the handler destroys the object. UP and CLICK
  // then do their own hit tests and find B.
  click({0, 0});
  EXPECT_THAT(take(), ElementsAre("A:DOWN", "B:UP", "B:CLICK")) << "A2 went with its object";
}

TEST_F(ProcessorTest, AHandlerMayDispatchToAnotherObjectInsideADispatch) {
  MouseEventSystem& a = clickable("A", A_SPOT);
  pointer(a.sceneObject(), "A2");
  MouseEventSystem& b = clickable("B", B_SPOT);
  // The nested dispatch completes before the outer one moves to the next component, so B:OVER
  // lands between A:CLICK and A2:CLICK.
  a.MouseEvent.subscribe([&b](platform::SceneObject*, MouseEventType type) {
    if (type == MouseEventType::CLICK)
      MouseEventProccessor::dispatchOnSceneObject(b.sceneObject(), MouseEventType::OVER);
  });
  click(A_SPOT);
  EXPECT_THAT(take(), ElementsAre("A:DOWN", "A2:DOWN", "A:UP", "A2:UP", "A:CLICK", "B:OVER", "A2:CLICK"));
}

TEST_F(ProcessorTest, CaptureEventsOffSilencesEverythingAndSaysSo) {
  MouseEventSystem& a = clickable("A", A_SPOT);
  MouseEventProccessor& processor = MouseEventProccessor::Instance();
  processor.captureMouseMouveEvents = true;

  processor.captureEvents(false);
  EXPECT_TRUE(logged(LogType::LOG, "Setting captureEvents to: False"));
  click(A_SPOT);
  // The button stays down from here on, and the step after re-enabling picks that up: PRESSED and
  // not DOWN, because the press itself passed while events were off, and ENTER, because no hover
  // target was recorded meanwhile.
  press(A_SPOT);
  step();
  // Sent straight to the component, without a hit test, and still silenced.
  a.dispatchMouse(MouseEventType::CLICK);
  EXPECT_THAT(take(), IsEmpty());

  processor.captureEvents(true);
  EXPECT_EQ(messages(LogType::LOG).back(), "Setting captureEvents to: True");
  step();
  EXPECT_THAT(take(), ElementsAre("A:PRESSED", "A:ENTER"));
}

TEST_F(ProcessorTest, TheFilterWithholdsEventsFromTheComponentsItRefuses) {
  MouseEventSystem& a = clickable("A", A_SPOT);
  MouseEventSystem& a2 = pointer(a.sceneObject(), "A2");
  MouseEventProccessor& processor = MouseEventProccessor::Instance();

  // The predicate returns true for a component that may receive events. Refusing A2 leaves A on
  // the same object unaffected, so filtering works per component, not per object.
  processor.MouseEventFilter([&a2](platform::Component& c) { return &c != &a2; });
  EXPECT_EQ(messages(LogType::WARNING),
            std::vector<std::string>{"Adding mouse event filter, make sure to un-set this when done!"});
  click(A_SPOT);
  EXPECT_THAT(take(), ElementsAre("A:DOWN", "A:UP", "A:CLICK"));

  processor.MouseEventFilter(nullptr);
  EXPECT_EQ(messages(LogType::WARNING).size(), 1u) << "clearing the filter is silent";
  click(A_SPOT);
  EXPECT_THAT(take(), ElementsAre("A:DOWN", "A2:DOWN", "A:UP", "A2:UP", "A:CLICK", "A2:CLICK"));
}

// Two overlapping pointer objects; `layer` empty means no renderer.
struct Stacked {
  std::string layer;
  int order = 0;
  // False makes a box that can be hit but has no pointer component.
  bool pointer = true;
};
struct OrderCase {
  const char* what;
  Stacked top, bottom;
};

// Layer10 with order 0 beats Layer9 with order 50, because 10 > 9 settles it before order counts.
// Default ranks below a numbered layer although it holds no digits.
const OrderCase ORDER_CASES[] = {
    {"a numbered layer is above Default", {"Layer1"}, {"Default"}},
    {"the higher order in the same layer", {"Layer2", 3}, {"Layer2", 1}},
    {"the layer decides before the order", {"Layer10", 0}, {"Layer9", 50}},
    {"the first run of digits is the key: L2x5 is 2", {"Layer3"}, {"L2x5"}},
    {"L2x5 is above layer 1", {"L2x5"}, {"Layer1"}},
    {"a renderer is above none", {"Default"}, {""}},
    {"a pointer component beats any layer", {"Layer1"}, {"Layer10", 0, false}},
};

TEST_F(ProcessorTest, TheTopmostHitByLayerNumberOrderRendererAndPointerComponentGetsTheEvents) {
  // Registered against the numbers, to show the processor reads the names, not the draw order.
  platform::SortingLayer::setLayers({"Layer10", "Layer9", "Layer3", "Layer2", "Layer1", "L2x5"});
  for (const OrderCase& c : ORDER_CASES) {
    // Both creation orders are tried, so a result that merely followed the order of creation would
    // fail one of them.
    for (bool topFirst : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (topFirst ? ", top made first" : ", bottom made first"));
      auto make = [&](const Stacked& s, const std::string& name) {
        platform::SceneObject& o = box(name, {0, 0}, s.layer, s.order);
        if (s.pointer) pointer(o, name);
      };
      if (topFirst) make(c.top, "top");
      make(c.bottom, "bottom");
      if (!topFirst) make(c.top, "top");

      click({0, 0});
      EXPECT_THAT(take(), ElementsAre("top:DOWN", "top:UP", "top:CLICK"));
      for (const char* name : {"top", "bottom"}) platform::destroyImmediate(platform::SceneObject::find(name));
    }
  }
}

TEST_F(ProcessorTest, ALayerNameWithoutDigitsFailsTheFrameWheneverTwoPointerHitsAreCompared) {
  platform::SortingLayer::setLayers({"Background"});
  const std::string error = "Wrong sortingLayerName format: Background";
  clickable("A", {0, 0}, "Background");
  MouseEventSystem& b = clickable("B", {0, 0}, "Background");
  MouseEventProccessor::Instance().captureMouseMouveEvents = true;

  // One frame for the press, two for step(2) and one for the release make the four errors counted
  // below. The failed comparison ends pointer handling for its frame, so neither box receives
  // anything.
  press({0, 0});
  step(2);
  release({0, 0});
  EXPECT_THAT(take(), IsEmpty());
  std::vector<std::string> errors;
  for (const std::string& m : messages(LogType::EXCEPTION))
    if (m.find(error) != std::string::npos) errors.push_back(m);
  EXPECT_EQ(errors.size(), 4u) << "once in every frame with a touch";

  // With B gone nothing is compared and A's layer name is not parsed. The ENTER below shows that
  // the failed frames left no hover target behind.
  platform::destroyImmediate(&b.sceneObject());
  clearConsole();
  click({0, 0});
  EXPECT_THAT(take(), ElementsAre("A:DOWN", "A:UP", "A:CLICK", "A:ENTER")) << "a single hit is never compared";
  EXPECT_THAT(messages(LogType::EXCEPTION), IsEmpty());
}

// The first run counts, not the last: L2x5 gives 2 and not 5, and Top007a1 gives 7, its leading
// zeros dropped and the final 1 ignored.
TEST_F(ProcessorTest, LayerNumbersAreTheFirstRunOfDigits) {
  const std::pair<const char*, int> NUMBERS[] = {
      {"Layer3", 3}, {"Layer12", 12}, {"L2x5", 2}, {"7", 7}, {"Top007a1", 7}};
  for (const auto& [name, number] : NUMBERS) EXPECT_EQ(MouseEventProccessor::getIntFromEnd(name), number) << name;

  // Default fails here too, although boxes on that layer are ordered without error, so the
  // comparison must manage without asking for its number.
  for (const char* name : {"Background", "Default", ""}) {
    try {
      MouseEventProccessor::getIntFromEnd(name);
      ADD_FAILURE() << "no error for '" << name << "'";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(e.what(), "Wrong sortingLayerName format: " + std::string(name));
    }
  }
  // Digits are found, but their value does not fit an int, so the error type differs from that for
  // a name without digits.
  EXPECT_THROW(MouseEventProccessor::getIntFromEnd("Layer99999999999"), std::out_of_range);
}

TEST_F(ProcessorTest, AnEmptyHitIsBelowEveryHitAndEqualToAnother) {
  clickable("A", {0, 0});
  MouseEventProccessor& processor = MouseEventProccessor::Instance();
  // The ray starts at z -10 and runs towards +z through the box at the origin. The one at (5, 5)
  // further down passes outside the box, which reaches 0.5 from its centre.
  platform::RaycastHit2D hit = processor.getHit({0, 0, -10}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.sceneObject()->name(), "A");
  const platform::RaycastHit2D empty;
  EXPECT_LT(MouseEventProccessor::compareRenderOrder(empty, hit), 0);
  EXPECT_GT(MouseEventProccessor::compareRenderOrder(hit, empty), 0);
  EXPECT_EQ(MouseEventProccessor::compareRenderOrder(empty, empty), 0);
  EXPECT_FALSE(MouseEventProccessor::checkHit(empty));
  EXPECT_FALSE(processor.getHit({5, 5, -10}, {0, 0, 1}));
}

TEST_F(ProcessorTest, InstanceIsMadeOnFirstUseAndANewerOneSurvivesTheOlderOnesEnd) {
  EXPECT_FALSE(MouseEventProccessor::hasInstance());
  MouseEventProccessor& made = MouseEventProccessor::Instance();
  EXPECT_TRUE(MouseEventProccessor::hasInstance());
  EXPECT_EQ(made.sceneObject().name(), "MOUSE_EVENT_PROCCESSOR");
  EXPECT_EQ(&MouseEventProccessor::Instance(), &made);
  EXPECT_TRUE(made.captureEvents());
  EXPECT_FALSE(made.captureMouseMouveEvents);

  // Creating a second one while the first lives makes it the current instance. Destroying the
  // older one must leave that record alone; only the end of the current one clears it.
  MouseEventProccessor& newer = MouseEventProccessor::createInstance();
  platform::destroyImmediate(&made.sceneObject());
  ASSERT_TRUE(MouseEventProccessor::hasInstance());
  EXPECT_EQ(&MouseEventProccessor::Instance(), &newer);

  platform::destroyImmediate(&newer.sceneObject());
  EXPECT_FALSE(MouseEventProccessor::hasInstance());
}

TEST_F(ProcessorTest, ASceneLoadBringsAFreshProcessorWithTheDefaults) {
  auto scene = [this] {
    mainCamera();
    clickable("Ball", A_SPOT);
  };
  platform::SceneManager::registerScene("PointerFirst", scene);
  platform::SceneManager::registerScene("PointerSecond", scene);

  ASSERT_TRUE(engine().scenes().loadScene("PointerFirst"));
  MouseEventProccessor& first = MouseEventProccessor::Instance();
  // Both settings are moved off their defaults, so finding the defaults after the next load proves
  // that nothing was carried over.
  first.captureEvents(false);
  first.captureMouseMouveEvents = true;
  // Copied now, because `first` must not be used once the load has replaced the processor.
  platform::ObjectId firstId = first.instanceId();

  ASSERT_TRUE(engine().scenes().loadScene("PointerSecond"));
  ASSERT_TRUE(MouseEventProccessor::hasInstance()) << "the new scene's pointer component asked for one";
  MouseEventProccessor& second = MouseEventProccessor::Instance();
  EXPECT_NE(second.instanceId(), firstId);
  EXPECT_TRUE(second.captureEvents());
  EXPECT_FALSE(second.captureMouseMouveEvents);
  int holders = 0;
  engine().forEachActiveObject([&](platform::SceneObject& o) { holders += o.name() == "MOUSE_EVENT_PROCCESSOR"; });
  EXPECT_EQ(holders, 1);

  click(A_SPOT);
  EXPECT_THAT(take(), ElementsAre("Ball:DOWN", "Ball:UP", "Ball:CLICK"));
}

TEST_F(ProcessorTest, WithoutAMainCameraThePointerHitsNothingAndSaysSoOnce) {
  clickable("A", A_SPOT);
  // The screen point is worked out while the camera still exists; the clicks then feed it to the
  // input directly. The second click repeats the miss to show that the warning does not come
  // again.
  Vec2 at = screen(A_SPOT);
  platform::destroyImmediate(&platform::Camera::main()->sceneObject());
  input->click(at);
  step();
  input->click(at);
  step();
  EXPECT_THAT(take(), IsEmpty());
  EXPECT_EQ(messages(LogType::WARNING),
            std::vector<std::string>{"MouseEventProccessor: no main camera, the pointer hits nothing"});
}

}  // namespace
