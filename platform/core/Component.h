#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class SceneObject;
class Transform;
class Collider2D;
struct Collision2D;

// Base of everything that sits on a scene object. The engine calls the lifecycle hooks; each is
// caught at its boundary, so one failing component never stops the others.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  SceneObject& sceneObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& name() const;
  void setName(std::string name) override;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled on an object that is active in the hierarchy, and awake.
  bool isActiveAndEnabled() const { return live_; }

  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;

  // The first step runs at once, up to the first yield.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(const RoutineHandle& handle);
  void stopAllRoutines();

  // Delayed calls run on scaled time, also while the object is inactive, and die with the component.
  void invoke(const std::string& name, double delay, std::function<void()> fn);
  void invokeRepeating(const std::string& name, double delay, double period, std::function<void()> fn);
  void cancelInvoke(const std::string& name);
  void cancelInvoke();
  bool isInvoking(const std::string& name) const;
  bool isInvoking() const;

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  // The defaults tell the engine the hook is not overridden, so it stops calling it.
  virtual void update() { wantsUpdate_ = false; }
  virtual void fixedUpdate() { wantsFixedUpdate_ = false; }
  virtual void lateUpdate() { wantsLateUpdate_ = false; }
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onApplicationQuit() {}
  virtual void onApplicationPause(bool /*paused*/) {}

  // Raised by the physics module in the fixed-step phase.
  virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void onTriggerStay2D(Collider2D& /*other*/) {}
  virtual void onTriggerExit2D(Collider2D& /*other*/) {}
  virtual void onCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void onCollisionStay2D(const Collision2D& /*collision*/) {}
  virtual void onCollisionExit2D(const Collision2D& /*collision*/) {}

 private:
  friend class SceneObject;
  friend class Engine;
  friend class RoutineScheduler;

  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool live_ = false;  // between onEnable and onDisable
  bool destroyed_ = false;
  bool wantsUpdate_ = true;
  bool wantsFixedUpdate_ = true;
  bool wantsLateUpdate_ = true;
  int updateSlot_ = -1;
  int fixedUpdateSlot_ = -1;
  int lateUpdateSlot_ = -1;
  int routineCount_ = 0;
};

}  // namespace platform

// The lookup templates above are defined with SceneObject, which needs Component complete first.
#include "platform/core/SceneObject.h"  // IWYU pragma: export
