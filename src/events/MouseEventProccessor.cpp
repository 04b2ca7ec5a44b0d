/*
 * Turns a pointer position into events for the topmost object under it. CheckPosition decides
 * which events are due and casts a fresh ray for each step through hitAt and getHit;
 * dispatchOnSceneObject then hands the event to the receivers on the object hit. The hover step
 * compares the receiver under the pointer with lastHit, which carries over between frames, to tell
 * ENTER from OVER and to send EXIT. Dispatch is static and reads the filter through _instance, so
 * the filter that counts is the registered processor's.
 */
#include "src/events/MouseEventProccessor.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <system_error>

#include "platform/core/Console.h"
#include "platform/core/Statics.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingLayer.h"
#include "src/common/camera/VYRCam.h"

namespace events {

using platform::RaycastHit2D;
using platform::SceneObject;
using platform::Vec3;

namespace {

// Handlers may dispatch again from inside a dispatch, so every nesting level keeps its own list.
std::vector<std::vector<IMouseEventSystem*>> dispatchLists;
size_t dispatchDepth = 0;

// Claims one list for the length of a dispatch: the outermost dispatch gets index 0, one started
// by its handler gets 1. The destructor gives the level back even when a handler throws, while the
// list itself stays for reuse.
struct DispatchLevel {
  size_t index;
  DispatchLevel() : index(dispatchDepth++) {
    if (dispatchLists.size() <= index) dispatchLists.emplace_back();
  }
  ~DispatchLevel() { --dispatchDepth; }
  DispatchLevel(const DispatchLevel&) = delete;
  DispatchLevel& operator=(const DispatchLevel&) = delete;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The default layer ranks as -1, below a layer numbered 0. Any other name must contain digits, or
// getIntFromEnd throws out of the comparison.
int layerKey(const platform::Renderer& renderer) {
  const std::string& name = renderer.sortingLayerName();
  return name == platform::SortingLayer::DEFAULT ? -1 : MouseEventProccessor::getIntFromEnd(name);
}

// Present is above absent; two absent compare equal.
int presence(bool a, bool b) { return static_cast<int>(a) - static_cast<int>(b); }

// Compares instead of subtracting, since the difference of two extreme sorting orders could
// overflow an int.
int sign(int a, int b) { return (a > b) - (a < b); }

}  // namespace

MouseEventProccessor& MouseEventProccessor::Instance() {
  if (MouseEventProccessor* existing = _instance.get()) return *existing;
  return createInstance();
}

bool MouseEventProccessor::hasInstance() { return static_cast<bool>(_instance); }

MouseEventProccessor& MouseEventProccessor::createInstance() {
  // Constructed on the first call only, however many processors are created later.
  static platform::StaticReset reset{[] { _instance.reset(); }};
  SceneObject& holder = SceneObject::create(OBJECT_NAME);
  MouseEventProccessor& processor = holder.addComponent<MouseEventProccessor>();
  _instance = &processor;
  return processor;
}

void MouseEventProccessor::captureEvents(bool value) {
  platform::Console::log(std::string("Setting captureEvents to: ") + (value ? "True" : "False"), this);
  _captureEvents = value;
}

void MouseEventProccessor::MouseEventFilter(MouseEventFilterDelegate filter) {
  if (filter) platform::Console::warning("Adding mouse event filter, make sure to un-set this when done!", this);
  _MouseEventFilter = std::move(filter);
}

void MouseEventProccessor::update() {
  // Without a touch the hover step does not run either, so lastHit keeps its value until a later
  // frame with a touch.
  if (!_captureEvents || platform::Input::touchCount() == 0) return;
  CheckPosition(common::VYRCam::mousePosition());
}

void MouseEventProccessor::onDestroy() {
  // A newer processor may already stand in for this one; it must not be orphaned.
  if (_instance == this) _instance.reset();
}

void MouseEventProccessor::CheckPosition(Vec3 position) {
  bool downSent = false;
  if (platform::Input::getMouseButtonDown(0)) {
    // Remembering that DOWN went out keeps PRESSED from following in the same frame; a hold is
    // reported from the next frame on.
    RaycastHit2D hit = hitAt(position);
    if (checkHit(hit)) {
      dispatchOnSceneObject(*hit.sceneObject(), MouseEventType::DOWN);
      downSent = true;
    }
  }

  if (platform::Input::getMouseButtonUp(0)) {
    RaycastHit2D hit = hitAt(position);
    if (checkHit(hit)) {
      // The UP handler may destroy the object, so the reference is tested again before CLICK is
      // sent.
      platform::Ref<SceneObject> target = hit.sceneObject();
      dispatchOnSceneObject(*target, MouseEventType::UP);
      if (target) dispatchOnSceneObject(*target, MouseEventType::CLICK);
      if (captureMouseMouveEvents) hover(position);
      // A release that hit something ends the frame's work here, with hover already done; one that
      // hit nothing goes on to the steps below.
      return;
    }
  }

  if (!captureMouseMouveEvents) return;
  if (!downSent && platform::Input::getMouseButton(0)) {
    RaycastHit2D hit = hitAt(position);
    if (checkHit(hit)) dispatchOnSceneObject(*hit.sceneObject(), MouseEventType::PRESSED);
  }
  hover(position);
}

void MouseEventProccessor::hover(Vec3 position) {
  RaycastHit2D hit = hitAt(position);
  IMouseEventSystem* over = checkHit(hit) ? hit.sceneObject()->getComponent<IMouseEventSystem>() : nullptr;

  if (!over) {
    // Nothing is under the pointer now. lastHit is cleared even when the old receiver cannot
    // process events, so coming back to it counts as a new ENTER.
    if (IMouseEventSystem* left = lastHit.get(); left && left->canProces()) {
      left->entered(false);
      left->dispatchMouse(MouseEventType::EXIT);
    }
    lastHit.reset();
    return;
  }

  // When the pointer moves straight from A to B, A gets EXIT and B gets ENTER in the same call;
  // OVER to B starts with the next one.
  if (IMouseEventSystem* left = lastHit.get(); left && left != over) {
    if (left->canProces()) {
      left->entered(false);
      dispatchOnSceneObject(dynamic_cast<platform::Component&>(*left).sceneObject(), MouseEventType::EXIT);
    } else {
      lastHit.reset();
    }
  }

  platform::Ref<SceneObject> target = hit.sceneObject();
  if (lastHit.get() != over) {
    lastHit = over;
    over->entered(true);
    if (target) dispatchOnSceneObject(*target, MouseEventType::ENTER);
  } else if (target) {
    dispatchOnSceneObject(*target, MouseEventType::OVER);
  }
}

RaycastHit2D MouseEventProccessor::hitAt(Vec3 position) {
  platform::Camera* camera = platform::Camera::main();
  // The camera is looked up on every test, so one that appears later is used at once; the flag
  // limits the warning to one per processor.
  if (!camera) {
    if (!missingCameraReported_)
      platform::Console::warning("MouseEventProccessor: no main camera, the pointer hits nothing", this);
    missingCameraReported_ = true;
    return {};
  }
  platform::Ray ray = camera->screenPointToRay(position);
  return getHit(ray.origin, ray.direction);
}

RaycastHit2D MouseEventProccessor::getHit(Vec3 origin, Vec3 direction) {
  platform::Physics2D::raycastAll(origin.xy(), direction.xy(), platform::Physics2D::INFINITE_DISTANCE, hits_);
  if (hits_.empty()) return {};
  // The last of the hits in ascending render order; a sort would only find the same one slower.
  const RaycastHit2D* top = &hits_.front();
  // With >= the later of two equal hits wins: sorting orders 3, 5, 5 within one layer give the
  // third hit.
  for (size_t i = 1; i < hits_.size(); ++i)
    if (compareRenderOrder(hits_[i], *top) >= 0) top = &hits_[i];
  return *top;
}

bool MouseEventProccessor::checkHit(const RaycastHit2D& hit) {
  // The hit is tested first because an empty one has no collider to follow.
  return hit && hit.collider->sceneObject().activeInHierarchy();
}

void MouseEventProccessor::dispatchOnSceneObject(SceneObject& target, MouseEventType type) {
  DispatchLevel level;
  target.getComponents(dispatchLists[level.index]);
  // The list is indexed anew at each use: a nested dispatch may grow dispatchLists and move its
  // elements, which would leave a kept reference dangling.
  for (size_t i = 0; i < dispatchLists[level.index].size(); ++i) {
    IMouseEventSystem* receiver = dispatchLists[level.index][i];
    auto* component = dynamic_cast<platform::Component*>(receiver);
    // An earlier handler of this event may have destroyed it.
    if (!component || !component->isAlive()) continue;
    // Read again for each receiver, as a handler may have changed the filter or destroyed the
    // processor.
    if (MouseEventProccessor* processor = _instance.get();
        processor && processor->_MouseEventFilter && !processor->_MouseEventFilter(*component))
      continue;
    if (receiver->canProces() && component->enabled()) receiver->dispatchMouse(type);
  }
}

int MouseEventProccessor::compareRenderOrder(const RaycastHit2D& a, const RaycastHit2D& b) {
  // Criteria go from strongest to weakest: a real hit, a pointer component, a renderer, the layer
  // key, the sorting order. The first one that differs decides, so an object without a pointer
  // component cannot cover one that has it, whatever their layers.
  if (!a || !b) return presence(static_cast<bool>(a), static_cast<bool>(b));

  const SceneObject& objectA = a.collider->sceneObject();
  const SceneObject& objectB = b.collider->sceneObject();
  const bool pointerA = objectA.getComponent<IMouseEventSystem>() != nullptr;
  const bool pointerB = objectB.getComponent<IMouseEventSystem>() != nullptr;
  if (!pointerA || !pointerB) return presence(pointerA, pointerB);

  const platform::Renderer* rendererA = objectA.getComponent<platform::Renderer>();
  const platform::Renderer* rendererB = objectB.getComponent<platform::Renderer>();
  if (!rendererA || !rendererB) return presence(rendererA != nullptr, rendererB != nullptr);

  const int keyA = layerKey(*rendererA);
  const int keyB = layerKey(*rendererB);
  if (keyA != keyB) return sign(keyA, keyB);
  return sign(rendererA->sortingOrder(), rendererB->sortingOrder());
}

int MouseEventProccessor::getIntFromEnd(const std::string& sortingLayerName) {
  // Takes the first run of digits, wherever it stands: "Layer12b3" gives 12.
  const auto first = std::find_if(sortingLayerName.begin(), sortingLayerName.end(), isDigit);
  if (first == sortingLayerName.end())
    throw std::invalid_argument("Wrong sortingLayerName format: " + sortingLayerName);
  const auto last = std::find_if_not(first, sortingLayerName.end(), isDigit);
  int value = 0;
  const char* begin = sortingLayerName.data() + (first - sortingLayerName.begin());
  const char* end = sortingLayerName.data() + (last - sortingLayerName.begin());
  // The range holds at least one digit and nothing else, so overflow is the only way the
  // conversion can fail.
  if (std::from_chars(begin, end, value).ec == std::errc::result_out_of_range)
    throw std::out_of_range("Wrong sortingLayerName format: " + sortingLayerName);
  return value;
}

}  // namespace events
