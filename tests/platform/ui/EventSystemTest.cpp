/*
 * Checks how presses, moves and releases at screen positions reach interface objects: which canvas
 * and element is hit, which button counts a click and what becomes selected. Buttons built by the
 * fixture append their name to `clicks`, so one list tells who was clicked and in what order.
 * Tests that look at the state between press and release step a frame after each; the others use
 * click(). Positions have their origin at the bottom left.
 */
#include <string>
#include <vector>

#include "UiTest.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {
class EventSystemTest : public platform::testing::UiTest {
 protected:
  // A button with a picture and a label, counting its clicks in `clicks` under its name.
  Button& button(Canvas& canvas, const std::string& name, Rect at) {
    Image& image = imageBox(canvas.sceneObject(), name.c_str(), at);
    auto& b = image.sceneObject().addComponent<Button>();
    // The name is copied into the listener, which runs long after the parameter is gone.
    b.onClick.add([this, name] { clicks.push_back(name); });
    // The label covers the whole button and lies on top of it, so it is the label that the pointer
    // meets first.
    auto& label = rect(image.sceneObject(), "Label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    label.sceneObject().addComponent<Text>().setText(name);
    return b;
  }
  std::vector<std::string> clicks;
};
}  // namespace

TEST_F(EventSystemTest, TheTopmostCanvasTakesTheClickWhereCanvasesOverlap) {
  Canvas& low = overlay("Low", 0);
  Canvas& high = overlay("High", 5);
  // The low button spans x 100 to 300 and y 100 to 200, the high one x 200 to 400 and y 150 to
  // 250, so they share x 200 to 300 and y 150 to 200.
  button(low, "low", {100, 100, 200, 100});
  button(high, "high", {200, 150, 200, 100});
  auto& camObject = object("Camera");
  camObject.transform().setPosition({0, 0, -10});
  // Order 9999 does not lift this canvas above the two overlays, whose orders are 0 and 5: the
  // render mode is compared before the sorting order.
  Canvas& inFront = overlay("CameraCanvas", 9999);
  inFront.setRenderMode(RenderMode::SCREEN_SPACE_CAMERA);
  inFront.setWorldCamera(&camObject.addComponent<Camera>());
  button(inFront, "camera", {0, 0, 800, 600});

  click({250, 175});  // under both overlays
  click({150, 110});  // only the low overlay
  click({700, 500});  // only the camera canvas, which no overlay covers
  EXPECT_EQ(clicks, (std::vector<std::string>{"high", "low", "camera"}));

  clicks.clear();
  high.setSortingOrder(-1);
  click({250, 175});
  // The point (350, 240) lies in the high button but not in the low one, so with the high canvas
  // disabled the click falls through to the camera canvas.
  high.setEnabled(false);
  click({350, 240});
  EXPECT_EQ(clicks, (std::vector<std::string>{"low", "camera"}));
}

TEST_F(EventSystemTest, LaterSiblingsAreOnTopAndNonTargetsLetTheHitThrough) {
  Canvas& canvas = overlay("Canvas");
  button(canvas, "first", {100, 100, 200, 100});
  button(canvas, "second", {150, 100, 200, 100});
  click({200, 150});
  // The cover has no click handler, yet as the last sibling it takes the hit and the click is
  // lost. Only once it stops being a raycast target does the third click reach the button, which
  // makes two entries for three clicks.
  Image& cover = imageBox(canvas.sceneObject(), "Cover", {0, 0, 800, 600}, {0, 0, 0, 0.5f});
  click({200, 150});
  cover.setRaycastTarget(false);
  click({200, 150});
  EXPECT_EQ(clicks, (std::vector<std::string>{"second", "second"})) << "the label's hit goes up to its button";
}

TEST_F(EventSystemTest, AClickOnANonInteractableButtonDoesNothing) {
  Canvas& canvas = overlay("Canvas");
  button(canvas, "behind", {100, 100, 200, 100});
  Button& b = button(canvas, "front", {100, 100, 200, 100});
  b.setInteractable(false);
  // The tint is read before any frame is stepped: switching interactable has to recolour the
  // button's image at once.
  Image& face = *b.getComponent<Image>();
  EXPECT_EQ(face.tint(), b.colors().disabledColor);

  // The disabled button still takes the hit. If it let it through, the button of the same size
  // behind it would count a click.
  input->pressMouse(0, {150, 150});
  step();
  EXPECT_EQ(face.tint(), b.colors().disabledColor) << "no pressed tint";
  input->releaseMouse();
  step();
  EXPECT_TRUE(clicks.empty()) << "neither the button nor the one behind it";
  EXPECT_EQ(EventSystem::current().currentSelectedObject(), nullptr);

  b.setInteractable(true);
  EXPECT_EQ(face.tint(), Color::white());
  input->pressMouse(0, {150, 150});
  step();
  EXPECT_EQ(face.tint(), b.colors().pressedColor);
  EXPECT_EQ(EventSystem::current().currentSelectedObject(), &b.sceneObject());
  input->releaseMouse();
  step();
  EXPECT_EQ(clicks, std::vector<std::string>{"front"});
  // The pointer still rests on the button here, so white is the tint after a finished click even
  // without moving away.
  EXPECT_EQ(face.tint(), Color::white());
}

TEST_F(EventSystemTest, AClickNeedsTheReleaseOverThePressedButton) {
  Canvas& canvas = overlay("Canvas");
  button(canvas, "a", {100, 100, 100, 100});
  button(canvas, "b", {300, 100, 100, 100});
  // First gesture: pressed on a, released on b, which counts for neither.
  input->pressMouse(0, {150, 150});
  step();
  input->moveMouse({350, 150});
  input->releaseMouse();
  step();
  // Second gesture: pressed on a, out to empty space for a frame, then back and released on a.
  // Leaving in between does not cancel the click.
  input->pressMouse(0, {150, 150});
  step();
  input->moveMouse({500, 500});
  step();
  input->moveMouse({160, 150});
  input->releaseMouse();
  step();
  EXPECT_EQ(clicks, std::vector<std::string>{"a"}) << "only the press and release over the same button";
}

TEST_F(EventSystemTest, EnterAndExitListsGetThePointerPosition) {
  Canvas& canvas = overlay("Canvas");
  auto& outer = imageBox(canvas.sceneObject(), "Outer", {100, 100, 300, 300});
  // The position is relative to the parent's corner, so the inner box spans 150 to 250 on the
  // screen in both directions.
  auto& inner = imageBox(outer.sceneObject(), "Inner", {50, 50, 100, 100});
  std::vector<std::string> events;
  auto record = [&](SceneObject& o) {
    auto& trigger = o.addComponent<EventTrigger>();
    // The listeners outlive this loop, so they copy `type`; `events` and the object are held by
    // reference and must last as long as frames are stepped.
    for (auto type : {EventTriggerType::POINTER_ENTER, EventTriggerType::POINTER_EXIT})
      trigger.on(type).add([&events, &o, type](const PointerEventData& d) {
        events.push_back(std::string(type == EventTriggerType::POINTER_ENTER ? "enter " : "exit ") + o.name() + " " +
                         std::to_string(static_cast<int>(d.position.x)) + "," +
                         std::to_string(static_cast<int>(d.position.y)));
      });
  };
  record(outer.sceneObject());
  record(inner.sceneObject());
  // Outside, outer only, inner, outer only, outside. Going into the child is no exit from the
  // parent, and coming back from it is no second enter, so five moves give four events.
  for (Vec2 p : {Vec2{50, 50}, Vec2{120, 120}, Vec2{200, 200}, Vec2{300, 300}, Vec2{500, 500}}) {
    input->moveMouse(p);
    step();
  }
  EXPECT_EQ(events, (std::vector<std::string>{"enter Outer 120,120", "enter Inner 200,200", "exit Inner 300,300",
                                              "exit Outer 500,500"}));
}

TEST_F(EventSystemTest, AThrowingListenerIsReportedAndTheFrameGoesOn) {
  Canvas& canvas = overlay("Canvas");
  Button& b = button(canvas, "b", {100, 100, 100, 100});
  // Added after the fixture's own listener, which therefore has already counted the click when
  // this one throws.
  b.onClick.add([] { throw std::runtime_error("listener failed"); });
  click({150, 150});
  EXPECT_TRUE(logged(LogType::EXCEPTION, "listener failed"));
  EXPECT_EQ(clicks, std::vector<std::string>{"b"}) << "listeners before it ran";
  click({150, 150});
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(EventSystemTest, AWorldSpaceCanvasIsHitWhereTheMainCameraSeesIt) {
  auto& camObject = object("Main Camera");
  camObject.setTag(Camera::MAIN_CAMERA_TAG);
  camObject.transform().setPosition({0, 0, -10});
  camObject.addComponent<Camera>().setOrthographicSize(5);  // 60 pixels a unit on 800x600
  Canvas& world = overlay("World");
  // The canvas is given no camera, so the one tagged as the main camera decides what a screen
  // point hits.
  world.setRenderMode(RenderMode::WORLD_SPACE);
  auto& area = RectTransform::require(world.sceneObject());
  area.setSizeDelta({200, 100});
  world.transform().setPosition({1, 0, 0});
  world.transform().setLocalScale({0.01f, 0.01f, 1});  // 2 by 1 units, centred on (1, 0)
  button(world, "sign", {0, 0, 200, 100});

  click({460, 300});  // the world point (1, 0)
  click({300, 300});  // (-1.67, 0): left of the canvas
  // The canvas ends at world x 2, which is pixel 400 + 2 * 60 = 520, so 515 is just inside.
  click({515, 300});  // (1.92, 0): still on it
  EXPECT_EQ(clicks, (std::vector<std::string>{"sign", "sign"}));
}
