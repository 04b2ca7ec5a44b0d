/*
 * Turns each frame's mouse state into calls on UI components. processFrame hit-tests the pointer
 * through raycastAll and passes the topmost object to hover, press and release, which climb its
 * parents to find handlers and call them. What a press resolved stays in pressClick_, drag_ and
 * data_.pointerPress until the release, so later frames can compare against it. Handlers receive
 * the shared data_, so its fields must be filled in before a send.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/Console.h"
#include "platform/core/SceneObject.h"
#include "platform/input/InputService.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasService.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

namespace {
// After the input service reads the frame and the canvases are laid out.
constexpr int ROUTING_ORDER = 20;

template <class H>
bool handles(const SceneObject& o) {
  for (Component* c : o.components())
    if (c->isActiveAndEnabled() && dynamic_cast<H*>(c)) return true;
  return false;
}

// The nearest object from `from` upwards with a live component implementing H.
template <class H>
SceneObject* handlerOf(SceneObject* from) {
  for (SceneObject* o = from; o; o = o->parent())
    if (handles<H>(*o)) return o;
  return nullptr;
}

// Tells every live H on the object; false when it has none.
template <class H, class Fn>
bool send(SceneObject* o, Fn fn) {
  if (!o) return false;
  bool any = false;
  for (Component* c : o->components()) {
    // Tested as the loop goes, since a handler called earlier may have disabled or destroyed a
    // later component.
    if (!c->isAlive() || !c->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<H*>(c)) {
      any = true;
      Engine::guarded(c, [&] { fn(*h); });
    }
  }
  return any;
}

// Leaf first up to the root, empty for null. It holds Refs because the chain is kept until a later
// frame, when its objects may be gone.
std::vector<Ref<SceneObject>> chainOf(SceneObject* leaf) {
  std::vector<Ref<SceneObject>> out;
  for (SceneObject* o = leaf; o; o = o->parent()) out.emplace_back(o);
  return out;
}

bool contains(const std::vector<Ref<SceneObject>>& chain, const Ref<SceneObject>& o) {
  return std::find(chain.begin(), chain.end(), o) != chain.end();
}
}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
  engine_.service<InputService>();
  hook_ = engine_.addFrameHook(
      FramePhase::INPUT, [this] { processFrame(); }, ROUTING_ORDER);
}

EventSystem::~EventSystem() { engine_.removeFrameHook(hook_); }

void EventSystem::setSelectedObject(SceneObject* object) {
  if (selected_ == object) return;
  // A handler that selects something else from within onSelect or onDeselect is refused, which
  // keeps the calls from nesting. While onDeselect runs, selected_ still names the old object.
  if (selecting_) {
    Console::warning("Attempting to select an object while already selecting one");
    return;
  }
  selecting_ = true;
  SceneObject* previous = selected_.get();
  send<SelectHandler>(previous, [](SelectHandler& h) { h.onDeselect(); });
  selected_ = object;
  send<SelectHandler>(object, [](SelectHandler& h) { h.onSelect(); });
  selecting_ = false;
}

std::vector<EventSystem::Hit> EventSystem::raycastAll(Vec2 screen) const {
  std::vector<Hit> hits;
  auto canvases = engine_.service<CanvasService>().rootCanvases();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    const Canvas& canvas = **it;
    Camera* camera = canvas.eventCamera();
    // A canvas seen by a camera can be hit only inside that camera's viewport; an overlay skips
    // the test.
    if (canvas.effectiveMode() != RenderMode::SCREEN_SPACE_OVERLAY &&
        (!camera || !camera->pixelRect().contains(screen)))
      continue;
    auto graphics = canvas.graphics();
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
      if ((*g)->raycastTarget() && (*g)->raycast(screen, camera)) hits.push_back({*g, camera});
  }
  return hits;
}

void EventSystem::processFrame() {
  auto& input = engine_.service<InputService>();
  Vec2 position = input.mousePosition().xy();
  // The first frame has no earlier position, so its delta is zero instead of a jump from the
  // origin.
  data_.delta = seenPointer_ ? position - data_.position : Vec2{};
  data_.position = position;
  seenPointer_ = true;

  auto hits = raycastAll(position);
  SceneObject* over = hits.empty() ? nullptr : &hits.front().graphic->sceneObject();
  data_.eventCamera = hits.empty() ? nullptr : hits.front().camera;

  hover(over);
  if (input.mouseButtonDown(0)) {
    // A press still open here got no up; closing it first keeps downs and ups paired.
    if (pressed_) release(over);
    press(over);
  } else if (pressed_ && !(data_.delta == Vec2{})) {
    send<DragHandler>(drag_.get(), [&](DragHandler& h) { h.onDrag(data_); });
  }
  // Tested after the press, so a button that goes down and up within one frame can still click.
  if (input.mouseButtonUp(0) && pressed_) release(over);
}

void EventSystem::hover(SceneObject* over) {
  auto chain = chainOf(over);
  if (chain == entered_) return;
  // Going from {button, panel} to {label, panel} sends exit to button, then enter to label; panel
  // is in both chains and hears nothing.
  auto previous = std::move(entered_);
  entered_ = chain;
  data_.pointerEnter = over;
  for (auto& o : previous)
    if (!contains(chain, o)) send<PointerExitHandler>(o.get(), [&](PointerExitHandler& h) { h.onPointerExit(data_); });
  for (auto& o : chain)
    if (!contains(previous, o))
      send<PointerEnterHandler>(o.get(), [&](PointerEnterHandler& h) { h.onPointerEnter(data_); });
}

void EventSystem::press(SceneObject* over) {
  pressed_ = true;
  data_.pressPosition = data_.position;
  data_.pressEventCamera = data_.eventCamera;
  // Pressing anywhere but on the selected control takes the selection away first; the control
  // pressed selects itself.
  if (handlerOf<SelectHandler>(over) != selected_.get()) setSelectedObject(nullptr);
  // Down, click and drag are looked up separately, as each may be handled by a different ancestor.
  SceneObject* down = handlerOf<PointerDownHandler>(over);
  pressClick_ = handlerOf<PointerClickHandler>(over);
  drag_ = handlerOf<DragHandler>(over);
  data_.pointerPress = down ? down : pressClick_.get();
  send<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.onPointerDown(data_); });
}

void EventSystem::release(SceneObject* over) {
  pressed_ = false;
  SceneObject* pressedObject = data_.pointerPress.get();
  send<PointerUpHandler>(pressedObject, [&](PointerUpHandler& h) { h.onPointerUp(data_); });
  // Comparing handlers instead of hit objects lets a press on a button's label and a release on
  // its background count as a click. The null test matters because two misses would also be equal.
  SceneObject* click = handlerOf<PointerClickHandler>(over);
  if (click && click == pressClick_.get())
    send<PointerClickHandler>(click, [&](PointerClickHandler& h) { h.onPointerClick(data_); });
  data_.pointerPress = nullptr;
  pressClick_ = nullptr;
  drag_ = nullptr;
}

}  // namespace platform
