#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RaycastHit2D.h"
#include "src/events/IMouseEventSystem.h"
#include "src/events/MouseEventType.h"

namespace events {

// Takes the pointer component about to receive an event; false withholds the event from it.
using MouseEventFilterDelegate = std::function<bool(platform::Component& component)>;

// The one pointer processor of a scene. In every frame with a touch it hit-tests the pointer
// against the 2D colliders, takes the topmost hit by render order and hands DOWN, UP and CLICK
// (and, when asked for, PRESSED, ENTER, OVER and EXIT) to the pointer components of the object hit.
class MouseEventProccessor : public platform::Component {
 public:
  static constexpr const char* OBJECT_NAME = "MOUSE_EVENT_PROCCESSOR";

  // The processor of the current scene, made when there is none.
  static MouseEventProccessor& Instance();
  // Whether a processor exists, without making one.
  static bool hasInstance();
  // A new processor on its own object in the current scene, not kept across scene loads.
  static MouseEventProccessor& createInstance();

  // Turns on the hold (PRESSED) and hover (ENTER, OVER, EXIT) events.
  bool captureMouseMouveEvents = false;

  // The master switch: while false nothing is produced and pointer components drop what reaches them.
  bool captureEvents() const { return _captureEvents; }
  void captureEvents(bool value);

  const MouseEventFilterDelegate& MouseEventFilter() const { return _MouseEventFilter; }
  void MouseEventFilter(MouseEventFilterDelegate filter);

  // One frame's steps for a pointer at this screen position.
  void CheckPosition(platform::Vec3 position);
  // The topmost hit along the ray; an empty hit when nothing is there.
  platform::RaycastHit2D getHit(platform::Vec3 origin, platform::Vec3 direction);
  static bool checkHit(const platform::RaycastHit2D& hit);
  // Hands one event to every pointer component of `target`, in holding order.
  static void dispatchOnSceneObject(platform::SceneObject& target, MouseEventType type);
  // Negative when a is below b, 0 when equal, positive when a is above b.
  static int compareRenderOrder(const platform::RaycastHit2D& a, const platform::RaycastHit2D& b);
  // The first run of digits in the name; throws for a name without digits.
  static int getIntFromEnd(const std::string& sortingLayerName);

 protected:
  void update() override;
  void onDestroy() override;

 private:
  platform::RaycastHit2D hitAt(platform::Vec3 position);
  void hover(platform::Vec3 position);

  static inline platform::Ref<MouseEventProccessor> _instance;

  bool _captureEvents = true;
  MouseEventFilterDelegate _MouseEventFilter;
  platform::Ref<IMouseEventSystem> lastHit;
  // Reused by every hit test, so a frame with a touch allocates nothing.
  std::vector<platform::RaycastHit2D> hits_;
  bool missingCameraReported_ = false;
};

}  // namespace events
