#pragma once

#include <functional>
#include <type_traits>

#include "platform/core/Component.h"
#include "platform/core/Console.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "src/events/IMouseEventSystem.h"
#include "src/events/MouseEventProccessor.h"
#include "src/events/MouseEventType.h"

namespace events {

// Makes its object clickable (with a 2D collider beside it): takes the processor's events, turns
// a second click within DOUBLE_CLICK_DELAY into a double click where asked, and raises MouseEvent
// with a typed target, the scene object itself or the object's T (none when it has no T).
template <class T>
class GenericMouseEvent : public platform::Component, public IMouseEventSystem {
 public:
  using MouseDelegate = std::function<void(T* target, MouseEventType type)>;

  static constexpr double DOUBLE_CLICK_DELAY = 0.5;

  platform::Event<T*, MouseEventType> MouseEvent;
  // Set before use; the first click opens a window in which every further click is a double one.
  bool hasDoubleClick = false;

  GenericMouseEvent() : _canProces(true) {}

  bool entered() const override { return _entered; }
  void entered(bool value) override { _entered = value; }
  bool canProces() const override { return _canProces; }
  void canProces(bool value) { _canProces = value; }

  void dispatchMouse(MouseEventType type) override {
    if (!MouseEventProccessor::Instance().captureEvents() || !enabled()) return;
    if (type == MouseEventType::CLICK && hasDoubleClick) {
      const double now = platform::Time::time();
      if (!clickedOnce) {
        clickedOnce = true;
        lastClick = now;
      } else if (now - lastClick <= DOUBLE_CLICK_DELAY) {
        type = MouseEventType::DOUBLE_CLICK;
      } else {
        lastClick = now;
      }
    }
    if (MouseEvent.hasSubscribers() && sceneObject().isAlive()) MouseEvent.raise(actualTarget.get(), type);
  }

  void RemoveAllListeners() { MouseEvent.clear(); }

  // The creation step; a subclass that extends it calls this first.
  void awake() override {
    MouseEventProccessor::Instance();
    spriteCollider = getComponent<platform::Collider2D>();
    if (!spriteCollider) platform::Console::warning("2D Collider not found(" + sceneObject().name() + ")!", this);
    if constexpr (std::is_same_v<T, platform::SceneObject>)
      actualTarget = &sceneObject();
    else
      actualTarget = getComponent<T>();
  }

  void onDestroy() override { _canProces = false; }

 protected:
  platform::Ref<platform::Collider2D> spriteCollider;
  platform::Ref<T> actualTarget;
  double lastClick = 0;
  bool clickedOnce = false;

 private:
  bool _entered = false;
  bool _canProces;
};

}  // namespace events
