#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Backend.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"

namespace platform {

// Where other modules hook into the frame (see the phase order in Engine::step).
enum class FramePhase { INPUT, FIXED_STEP, TWEENS, RENDER };

// A per-engine subsystem (physics world, tween runner, audio server), made on first use.
class EngineService {
 public:
  virtual ~EngineService() = default;
};

class Engine {
 public:
  explicit Engine(std::unique_ptr<Backend> backend);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static Engine* currentOrNull() { return current_; }

  // One frame: time, input, fixed steps, starts, update, tweens, routines, delayed calls,
  // late update, render, end-of-frame routines, deferred destroys, background scene activation.
  void step();
  // Frames until quit, a close request, or `maxFrames` (when not negative). Raises the quit notice.
  void run(int64_t maxFrames = -1);
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // onApplicationQuit on every component and the `quitting` event, once.
  void notifyQuit();
  Event<> quitting;

  Backend& backend() { return *backend_; }
  TimeState& timeState() { return time_; }
  SceneManager& scenes() { return scenes_; }
  Templates& templates() { return templates_; }
  RoutineScheduler& routines() { return routines_; }
  bool inEndOfFramePhase() const { return inEndOfFrame_; }

  using HookId = uint64_t;
  HookId addFrameHook(FramePhase phase, std::function<void()> hook, int order = 0);
  void removeFrameHook(HookId id);

  template <class S>
  S& service() {
    auto key = std::type_index(typeid(S));
    auto it = services_.find(key);
    if (it != services_.end()) return static_cast<S&>(*it->second);
    auto owned = std::make_unique<S>(*this);
    S& s = *owned;
    services_.emplace(key, std::move(owned));
    serviceOrder_.push_back(key);
    return s;
  }
  template <class S>
  S* findService() {
    auto it = services_.find(std::type_index(typeid(S)));
    return it == services_.end() ? nullptr : static_cast<S*>(it->second.get());
  }

  // Objects.
  SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
  void destroy(Object* object, double delay = 0);
  void destroyImmediate(Object* object);
  void dontDestroyOnLoad(SceneObject& object);
  // Active objects of loaded scenes, roots in order, depth first.
  void forEachActiveObject(const std::function<void(SceneObject&)>& fn);
  const std::vector<SceneObject*>& roots() const { return roots_; }
  size_t objectCount() const { return objects_.size(); }

  // While a scene or template is being built, awake waits until the build is complete.
  class BuildScope {
   public:
    explicit BuildScope(Engine& e) : engine_(e) { ++engine_.buildDepth_; }
    ~BuildScope() { engine_.endBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Engine& engine_;
  };

  // Runs `fn`, reporting an escaping exception on the console at the exception level.
  template <class Fn>
  static void guarded(const Object* context, Fn&& fn) {
    try {
      fn();
    } catch (...) {
      reportException(context);
    }
  }
  // The same for a context known by id, looked up only when something is thrown: the id is all a
  // hot caller keeps, and a report names its context only while it lives anyway.
  template <class Fn>
  static void guarded(ObjectId context, Fn&& fn) {
    try {
      fn();
    } catch (...) {
      reportException(ObjectTable::get(context));
    }
  }
  static void reportException(const Object* context);

  // Delayed calls (see Component::invoke).
  void addInvoke(Component& owner, const std::string& name, double delay, double period, std::function<void()> fn);
  void cancelInvokes(const Component& owner, const std::string* name);
  bool hasInvokes(const Component& owner, const std::string* name) const;

 private:
  friend class SceneObject;
  friend class Component;
  friend class SceneManager;
  friend class Templates;

  struct Hook {
    HookId id;
    FramePhase phase;
    int order;
    std::function<void()> fn;
  };
  struct Invoke {
    ObjectId owner;
    std::string name;
    double due;
    double period;  // negative: once
    uint64_t seq;
    std::shared_ptr<std::function<void()>> fn;
    bool cancelled = false;
  };
  struct PendingDestroy {
    ObjectId id;
    double due;
  };

  void runHooks(FramePhase phase);
  void advanceTime();
  void runFixedSteps();
  void runStarts();
  void runUpdateList(std::vector<Component*>& list, int Component::*slot, bool Component::*wants,
                     void (Component::*hook)());
  void runInvokes();
  void runDeferredDestroys();
  void freeGraveyard();
  void compactList(std::vector<Component*>& list, int Component::*slot);

  void endBuild();
  void componentAdded(Component& c);
  void awaken(Component& c);
  void enableComponent(Component& c);
  void disableComponent(Component& c);
  void queueStart(Component& c);
  bool destroyIsDue(const Component& c) const;
  void activeChanged(SceneObject& object, bool nowActive);
  void destroyObjectNow(SceneObject& object);
  void destroyComponentNow(Component& c);
  void unlinkFromLists(Component& c);
  void removeRoot(SceneObject& o);
  void addRoot(SceneObject& o);
  void destroyScene(SceneId id);
  void destroyEverything();

  static Engine* current_;

  std::unique_ptr<Backend> backend_;
  TimeState time_;
  double lastReal_ = 0;
  double fixedAccumulator_ = 0;
  bool quitRequested_ = false;
  bool quitNotified_ = false;
  bool inEndOfFrame_ = false;
  bool inFrame_ = false;

  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<SceneObject*> roots_;
  std::vector<std::unique_ptr<SceneObject>> objectGraveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  std::vector<SceneObject*> objectsWithDeadComponents_;

  int buildDepth_ = 0;
  std::vector<Ref<Component>> pendingAwake_;
  std::vector<Ref<Component>> startQueue_;
  std::vector<Component*> updaters_, fixedUpdaters_, lateUpdaters_;
  size_t tombstones_ = 0;

  std::vector<Invoke> invokes_;  // a min-heap on (due, seq)
  uint64_t invokeSeq_ = 0;
  Invoke* runningInvoke_ = nullptr;
  std::vector<PendingDestroy> pendingDestroys_;

  std::vector<Hook> hooks_;
  HookId lastHookId_ = 0;

  std::unordered_map<std::type_index, std::unique_ptr<EngineService>> services_;
  std::vector<std::type_index> serviceOrder_;

  RoutineScheduler routines_;
  SceneManager scenes_;
  Templates templates_;
};

// Conveniences over the current engine.
void destroy(Object* object, double delay = 0);
inline void destroy(Object& object, double delay = 0) { destroy(&object, delay); }
void destroyImmediate(Object* object);
void dontDestroyOnLoad(SceneObject& object);

template <class T>
std::vector<T*> findObjectsOfType() {
  std::vector<T*> out;
  Engine::current().forEachActiveObject([&](SceneObject& o) {
    for (auto* t : o.getComponents<T>()) out.push_back(t);
  });
  return out;
}

template <class T>
T* findObjectOfType() {
  T* found = nullptr;
  Engine::current().forEachActiveObject([&](SceneObject& o) {
    if (!found) found = o.getComponent<T>();
  });
  return found;
}

}  // namespace platform
