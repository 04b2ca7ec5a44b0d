/*
 * Drives one frame at a time through step() and owns each scene object from creation until its
 * memory is freed. Components move through awake, enable and start before they enter the three
 * update lists, and leave those lists by having their slot nulled, which the end of the frame
 * compacts. Destruction has two stages: callbacks and unlinking run first, then the memory waits
 * in a graveyard until freeGraveyard(), so code still on the stack can keep using its pointers.
 * User callbacks run under a catch that reports to the console, so one failure does not stop the
 * frame.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Console.h"
#include "platform/core/MainThread.h"

namespace platform {

Engine* Engine::current_ = nullptr;

Engine::Engine(std::unique_ptr<Backend> backend)
    : backend_(std::move(backend)), routines_(*this), scenes_(*this), templates_(*this) {
  // The null check comes first, so a rejected engine never becomes current_.
  if (!backend_) throw std::invalid_argument("An engine needs a backend");
  if (current_) throw std::logic_error("Only one engine may run at a time");
  current_ = this;
  MainThread::setCurrentThreadAsMain();
  // Seeding the clock here makes the first frame's delta count from construction instead of from
  // zero.
  lastReal_ = backend_->now();
}

// Objects go first, while services and routines still exist for their onDestroy. Services are then
// released in reverse order of creation, so a later one can still use an earlier one. The second
// freeGraveyard() takes whatever their destructors destroyed, and current_ is cleared last so that
// current() works throughout.
Engine::~Engine() {
  destroyEverything();
  routines_.stopEverything();
  freeGraveyard();
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(*it);
  freeGraveyard();
  current_ = nullptr;
}

Engine& Engine::current() {
  if (!current_) throw std::logic_error("No engine is running");
  return *current_;
}

// Must be called from inside a catch block, because std::current_exception() is empty elsewhere.
void Engine::reportException(const Object* context) {
  Console::exception(std::current_exception(), context && context->isAlive() ? context : nullptr);
}

// ---------------------------------------------------------------- frame loop

void Engine::step() {
  inFrame_ = true;
  backend_->beginFrame();
  advanceTime();
  backend_->pollEvents(*this);
  runHooks(FramePhase::INPUT);
  MainThread::drain();
  runFixedSteps();
  runStarts();
  runUpdateList(updaters_, &Component::updateSlot_, &Component::wantsUpdate_, &Component::update);
  runHooks(FramePhase::TWEENS);
  routines_.runFramePhase();
  runInvokes();
  runUpdateList(lateUpdaters_, &Component::lateUpdateSlot_, &Component::wantsLateUpdate_, &Component::lateUpdate);
  runHooks(FramePhase::RENDER);
  backend_->present(*this);
  inEndOfFrame_ = true;
  routines_.runEndOfFramePhase();
  inEndOfFrame_ = false;
  runDeferredDestroys();
  scenes_.runActivationPhase();
  // Compaction moves entries and rewrites slots, so it waits until no update list is being walked.
  if (tombstones_ > 0) {
    compactList(updaters_, &Component::updateSlot_);
    compactList(fixedUpdaters_, &Component::fixedUpdateSlot_);
    compactList(lateUpdaters_, &Component::lateUpdateSlot_);
    tombstones_ = 0;
  }
  freeGraveyard();
  inFrame_ = false;
}

void Engine::run(int64_t maxFrames) {
  // Quit is checked between frames, so a request made during step() lets that frame finish. A
  // negative maxFrames removes the limit.
  for (int64_t frame = 0; maxFrames < 0 || frame < maxFrames; ++frame) {
    if (quitRequested_ || backend_->closeRequested()) break;
    step();
  }
  notifyQuit();
}

void Engine::notifyQuit() {
  if (quitNotified_) return;
  // Set before the callbacks, so a handler that calls notifyQuit() again returns at once.
  quitNotified_ = true;
  // References are gathered first because a quit callback may destroy other components; those then
  // resolve to null and are skipped.
  std::vector<Ref<Component>> all;
  for (auto& o : objects_)
    if (!o->isPrototype())
      for (auto& c : o->components_)
        if (!c->destroyed_) all.emplace_back(c.get());
  for (auto& ref : all)
    if (auto* c = ref.get()) guarded(c, [c] { c->onApplicationQuit(); });
  guarded(nullptr, [this] { quitting.raise(); });
}

void Engine::advanceTime() {
  double real = backend_->now();
  // With a maximum of 0.1, a stall of 2 s yields 0.1, and a clock that steps back yields 0.
  // lastReal_ still takes the true reading, so the cut time is dropped, not carried into the next
  // frame.
  double delta = std::clamp(real - lastReal_, 0.0, time_.maximumDeltaTime);
  lastReal_ = real;
  ++time_.frameCount;
  time_.realtimeSinceStartup = real;
  time_.unscaledDeltaTime = delta;
  time_.unscaledTime += delta;
  time_.deltaTime = delta * time_.timeScale;
  time_.time += time_.deltaTime;
}

void Engine::runFixedSteps() {
  // The remainder carries over between frames. With a fixed step of 0.02 and a delta of 0.05, two
  // steps run and about 0.01 stays for the next frame. A step length of zero or less runs nothing,
  // which also keeps the loop finite.
  fixedAccumulator_ += time_.deltaTime;
  // A small epsilon so that accumulated float error never drops a due step.
  while (fixedAccumulator_ + 1e-9 >= time_.fixedDeltaTime && time_.fixedDeltaTime > 0) {
    fixedAccumulator_ -= time_.fixedDeltaTime;
    time_.fixedTime += time_.fixedDeltaTime;
    time_.inFixedStep = true;
    runUpdateList(fixedUpdaters_, &Component::fixedUpdateSlot_, &Component::wantsFixedUpdate_, &Component::fixedUpdate);
    runHooks(FramePhase::FIXED_STEP);
    time_.inFixedStep = false;
  }
}

bool Engine::destroyIsDue(const Component& c) const {
  if (pendingDestroys_.empty()) return false;
  auto due = [this](ObjectId id) {
    return std::any_of(pendingDestroys_.begin(), pendingDestroys_.end(),
                       [&](const PendingDestroy& p) { return p.id == id && p.due <= time_.time + 1e-9; });
  };
  if (due(c.instanceId())) return true;
  // Destroying an object takes its whole subtree, so a due ancestor dooms the component as well.
  for (const SceneObject* o = c.owner_; o; o = o->parent())
    if (due(o->instanceId())) return true;
  return false;
}

void Engine::runStarts() {
  // Components enabled by another's start also start in this frame.
  for (int round = 0; round < 64 && !startQueue_.empty(); ++round) {
    std::vector<Ref<Component>> batch;
    batch.swap(startQueue_);
    for (auto& ref : batch) {
      Component* c = ref.get();
      if (!c) continue;
      c->startQueued_ = false;
      // A component disabled before its start is dropped here. With startQueued_ already cleared,
      // enabling it later queues it again.
      if (c->started_ || !c->live_) continue;
      // Gone at the end of this frame: it never joins the frame lists.
      if (destroyIsDue(*c)) continue;
      // Set before start() runs, so toggling the component inside its own start does not queue a
      // second one.
      c->started_ = true;
      guarded(c, [c] { c->start(); });
      // If start() destroyed the component, its unlinking has already happened; adding it now
      // would leave a pointer that nothing clears before the memory is freed.
      if (c->destroyed_) continue;
      // Each started component joins all three lists. runUpdateList() drops it from a list once
      // the matching wants flag is false after a call.
      c->updateSlot_ = static_cast<int>(updaters_.size());
      updaters_.push_back(c);
      c->fixedUpdateSlot_ = static_cast<int>(fixedUpdaters_.size());
      fixedUpdaters_.push_back(c);
      c->lateUpdateSlot_ = static_cast<int>(lateUpdaters_.size());
      lateUpdaters_.push_back(c);
    }
  }
}

void Engine::runUpdateList(std::vector<Component*>& list, int Component::*slot, bool Component::*wants,
                           void (Component::*hook)()) {
  // The length is fixed up front, so entries appended during the pass wait for the next one.
  // Indexing also survives a reallocation of the list.
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!c || !c->live_) continue;
    try {
      (c->*hook)();
    } catch (...) {
      reportException(c);
    }
    // The hook may have destroyed its own component, which already nulled and counted this slot;
    // comparing with c avoids counting it twice.
    if (!(c->*wants) && list[i] == c) {
      list[i] = nullptr;
      c->*slot = -1;
      ++tombstones_;
    }
  }
}

// Closes the gaps in place and keeps the order: [A, null, B] becomes [A, B], and B's slot changes
// from 2 to 1.
void Engine::compactList(std::vector<Component*>& list, int Component::*slot) {
  size_t out = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i]) continue;
    list[out] = list[i];
    list[out]->*slot = static_cast<int>(out);
    ++out;
  }
  list.resize(out);
}

Engine::HookId Engine::addFrameHook(FramePhase phase, std::function<void()> hook, int order) {
  Hook h{++lastHookId_, phase, order, std::move(hook)};
  // Hooks stay sorted by phase, then order. upper_bound places a new hook after its equals, so
  // ties run in order of registration.
  auto at = std::upper_bound(hooks_.begin(), hooks_.end(), h, [](const Hook& a, const Hook& b) {
    return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
  });
  hooks_.insert(at, std::move(h));
  return lastHookId_;
}

void Engine::removeFrameHook(HookId id) {
  std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void Engine::runHooks(FramePhase phase) {
  for (size_t i = 0; i < hooks_.size(); ++i) {
    if (hooks_[i].phase != phase) continue;
    auto fn = hooks_[i].fn;  // a hook may add or remove hooks
    guarded(nullptr, fn);
  }
}

// ---------------------------------------------------------------- delayed calls

namespace {
// The standard heap functions keep the largest element in front, so the comparison is reversed to
// bring up the earliest due time. Equal times fall back to seq, the order of adding. Being a
// template lets it accept Engine::Invoke, which is private.
struct InvokeLater {
  template <class I>
  bool operator()(const I& a, const I& b) const {
    return a.due != b.due ? a.due > b.due : a.seq > b.seq;
  }
};
}  // namespace

void Engine::addInvoke(Component& owner, const std::string& name, double delay, double period,
                       std::function<void()> fn) {
  // Due times use scaled time, so a time scale of zero holds delayed calls back. A negative delay
  // counts as zero.
  invokes_.push_back(Invoke{owner.instanceId(), name, time_.time + std::max(0.0, delay), period, ++invokeSeq_,
                            std::make_shared<std::function<void()>>(std::move(fn))});
  std::push_heap(invokes_.begin(), invokes_.end(), InvokeLater{});
}

void Engine::cancelInvokes(const Component& owner, const std::string* name) {
  // The running call has been taken out of the heap, so it is marked through runningInvoke_; this
  // is how a repeating call can stop itself. A null name matches all of the owner's calls.
  if (Invoke* r = runningInvoke_; r && r->owner == owner.instanceId() && (!name || r->name == *name))
    r->cancelled = true;
  // Entries are only flagged, since removing them here would break the heap; runInvokes() discards
  // them when they come due.
  for (auto& i : invokes_)
    if (i.owner == owner.instanceId() && (!name || i.name == *name)) i.cancelled = true;
}

bool Engine::hasInvokes(const Component& owner, const std::string* name) const {
  // A running call counts only if it will repeat; a one-shot is already spent.
  if (const Invoke* r = runningInvoke_;
      r && r->period >= 0 && !r->cancelled && r->owner == owner.instanceId() && (!name || r->name == *name))
    return true;
  for (auto& i : invokes_)
    if (!i.cancelled && i.owner == owner.instanceId() && (!name || i.name == *name)) return true;
  return false;
}

void Engine::runInvokes() {
  // Due calls are taken out before any runs, so a zero-delay call added by a callback waits for
  // the next frame.
  std::vector<Invoke> due;
  while (!invokes_.empty() && invokes_.front().due <= time_.time + 1e-9) {
    std::pop_heap(invokes_.begin(), invokes_.end(), InvokeLater{});
    due.push_back(std::move(invokes_.back()));
    invokes_.pop_back();
  }
  for (auto& inv : due) {
    if (inv.cancelled) continue;
    auto* owner = static_cast<Component*>(ObjectTable::get(inv.owner));
    if (!owner) continue;
    runningInvoke_ = &inv;
    guarded(owner, *inv.fn);
    runningInvoke_ = nullptr;
    if (inv.period < 0 || inv.cancelled || !owner->isAlive()) continue;
    // Adding the period to the old due time prevents drift: due 1.0 with period 0.5, run at 1.1,
    // gives 1.5. If that has passed already, as at time 3.0, the next is just after now, so missed
    // repeats are not made up.
    inv.due = std::max(inv.due + inv.period, time_.time + 1e-6);
    invokes_.push_back(std::move(inv));
    std::push_heap(invokes_.begin(), invokes_.end(), InvokeLater{});
  }
}

// ---------------------------------------------------------------- objects

SceneObject& Engine::createObject(std::string name, SceneObject* parent) {
  auto owned = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name)));
  SceneObject& o = *owned;
  // Remembers the position in objects_, so destroyObjectNow() can remove the object without a
  // search.
  o.storeIndex_ = objects_.size();
  objects_.push_back(std::move(owned));
  o.sceneId_ = scenes_.activeSceneId();
  addRoot(o);
  if (parent) o.transform_.setParent(&parent->transform_, false);
  return o;
}

void Engine::addRoot(SceneObject& o) { roots_.push_back(&o); }

void Engine::removeRoot(SceneObject& o) {
  auto it = std::find(roots_.begin(), roots_.end(), &o);
  if (it != roots_.end()) roots_.erase(it);
}

void Engine::forEachActiveObject(const std::function<void(SceneObject&)>& fn) {
  // Works on a copy because the callback may add or remove roots. Those destroyed meanwhile fail
  // the isAlive() test.
  std::vector<SceneObject*> roots = roots_;
  for (auto* r : roots) {
    if (r->sceneId_ == PROTOTYPE_SCENE || !r->isAlive()) continue;
    r->visit(false, [&](const SceneObject& o) {
      fn(const_cast<SceneObject&>(o));
      return true;
    });
  }
}

void Engine::componentAdded(Component& c) {
  // Inside a BuildScope the component waits for endBuild(). Outside one, a component on an
  // inactive object is left for activeChanged() to wake.
  if (buildDepth_ > 0) {
    pendingAwake_.emplace_back(&c);
    return;
  }
  if (c.owner_->activeInHierarchy()) {
    awaken(c);
    if (c.enabled_ && !c.destroyed_) enableComponent(c);
  }
}

void Engine::awaken(Component& c) {
  if (c.awoken_ || c.destroyed_) return;
  // Set before the call, so awake runs at most once, even if it throws or re-enters.
  c.awoken_ = true;
  guarded(&c, [&c] { c.awake(); });
}

void Engine::enableComponent(Component& c) {
  // Checked here, after awake, since an awake may hide its own object.
  if (c.live_ || c.destroyed_ || !c.awoken_ || !c.owner_->activeInHierarchy()) return;
  c.live_ = true;
  guarded(&c, [&c] { c.onEnable(); });
  // onEnable may have disabled the component again, so live_ is tested once more before queueing.
  if (!c.started_ && c.live_) queueStart(c);
}

void Engine::disableComponent(Component& c) {
  if (!c.live_) return;
  // The component keeps its list slots and started_, so it is merely skipped while off and resumes
  // without a second start.
  c.live_ = false;
  guarded(&c, [&c] { c.onDisable(); });
}

void Engine::queueStart(Component& c) {
  if (c.startQueued_) return;
  c.startQueued_ = true;
  startQueue_.emplace_back(&c);
}

void Engine::endBuild() {
  // Scopes nest, and only the outermost one wakes components: leaving an inner scope takes the
  // depth from 2 to 1 and returns.
  if (--buildDepth_ > 0) return;
  std::vector<Ref<Component>> pending;
  pending.swap(pendingAwake_);
  for (auto& ref : pending) {
    Component* c = ref.get();
    if (!c || c->awoken_ || !c->owner_->activeInHierarchy()) continue;
    awaken(*c);
    if (c->enabled_) enableComponent(*c);
  }
}

void Engine::activeChanged(SceneObject& object, bool nowActive) {
  std::vector<SceneObject*> affected;
  // Children whose own flag is off are not affected, nor are their subtrees.
  std::function<void(SceneObject&)> collect = [&](SceneObject& o) {
    affected.push_back(&o);
    for (auto* t : o.transform_.children())
      if (t->sceneObject().activeSelf_) collect(t->sceneObject());
  };
  collect(object);
  // Collected as references before any callback runs, since callbacks may destroy components or
  // change the hierarchy. That is also why activeInHierarchy() is asked again for each.
  std::vector<Ref<Component>> comps;
  for (auto* o : affected)
    for (auto& c : o->components_) comps.emplace_back(c.get());
  for (auto& ref : comps) {
    Component* c = ref.get();
    if (!c || c->destroyed_) continue;
    if (nowActive) {
      if (!c->owner_->activeInHierarchy()) continue;
      if (!c->awoken_) {
        if (buildDepth_ > 0) continue;  // woken when the build completes
        awaken(*c);
      }
      if (c->enabled_) enableComponent(*c);
    } else {
      disableComponent(*c);
      // Deactivation stops routines, but delayed calls stay scheduled.
      routines_.stopAll(*c);
    }
  }
}

void Engine::unlinkFromLists(Component& c) {
  // Nulls the slot instead of erasing it, because an update pass may be walking the list. The
  // tombstone count tells step() to compact.
  auto clear = [this, &c](std::vector<Component*>& list, int& slot) {
    if (slot >= 0 && static_cast<size_t>(slot) < list.size() && list[static_cast<size_t>(slot)] == &c) {
      list[static_cast<size_t>(slot)] = nullptr;
      ++tombstones_;
    }
    slot = -1;
  };
  clear(updaters_, c.updateSlot_);
  clear(fixedUpdaters_, c.fixedUpdateSlot_);
  clear(lateUpdaters_, c.lateUpdateSlot_);
}

void Engine::destroyComponentNow(Component& c) {
  if (c.destroyed_) return;
  disableComponent(c);
  // Raised before onDestroy, so a nested destroy of the same component returns early. Components
  // that never awoke get no onDestroy.
  c.destroyed_ = true;
  if (c.awoken_) guarded(&c, [&c] { c.onDestroy(); });
  routines_.stopAll(c);
  unlinkFromLists(c);
  c.invalidate();
  if (!c.owner_->hasDestroyedComponents_) {
    c.owner_->hasDestroyedComponents_ = true;
    objectsWithDeadComponents_.push_back(c.owner_);
  }
}

void Engine::destroyObjectNow(SceneObject& object) {
  if (object.destroyed_) return;
  std::vector<SceneObject*> subtree;
  std::function<void(SceneObject&)> collect = [&](SceneObject& o) {
    subtree.push_back(&o);
    for (auto* t : o.transform_.children()) collect(t->sceneObject());
  };
  collect(object);
  // The whole subtree is flagged before any callback, so a callback destroying a member of it does
  // nothing. All onDisable calls then precede the first onDestroy.
  for (auto* o : subtree) o->destroyed_ = true;
  for (auto* o : subtree)
    for (auto& c : o->components_) disableComponent(*c);
  for (auto* o : subtree)
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.destroyed_) continue;
      c.destroyed_ = true;
      if (c.awoken_) guarded(&c, [&c] { c.onDestroy(); });
      routines_.stopAll(c);
      unlinkFromLists(c);
      c.invalidate();
    }
  object.transform_.detach();
  removeRoot(object);
  for (auto* o : subtree) {
    o->invalidate();
    // Memory goes at the end of the frame, never under running code.
    size_t idx = o->storeIndex_;
    // Swap-removal: with five objects and idx 1, the last one moves from 4 to 1 and its
    // storeIndex_ follows. The index is read afresh for each object because earlier removals may
    // have moved it.
    objectGraveyard_.push_back(std::move(objects_[idx]));
    if (idx != objects_.size() - 1) {
      objects_[idx] = std::move(objects_.back());
      objects_[idx]->storeIndex_ = idx;
    }
    objects_.pop_back();
  }
}

// Records the id, not the pointer, so an object that dies earlier by other means is simply not
// found later.
void Engine::destroy(Object* object, double delay) {
  if (!object || !object->isAlive()) return;
  pendingDestroys_.push_back({object->instanceId(), time_.time + std::max(0.0, delay)});
}

void Engine::destroyImmediate(Object* object) {
  if (!object || !object->isAlive()) return;
  if (auto* o = dynamic_cast<SceneObject*>(object))
    destroyObjectNow(*o);
  else if (auto* c = dynamic_cast<Component*>(object))
    destroyComponentNow(*c);
  else
    throw std::invalid_argument("Only scene objects and components can be destroyed");
}

void Engine::runDeferredDestroys() {
  if (pendingDestroys_.empty()) return;
  std::vector<PendingDestroy> now;
  std::vector<PendingDestroy> later;
  for (auto& p : pendingDestroys_) (p.due <= time_.time + 1e-9 ? now : later).push_back(p);
  // Swapped before anything is destroyed, so requests made by onDestroy wait for the next frame.
  pendingDestroys_.swap(later);
  for (auto& p : now)
    if (Object* o = ObjectTable::get(p.id)) destroyImmediate(o);
}

void Engine::freeGraveyard() {
  // These raw pointers are still valid because destroyed objects are freed only further down.
  for (auto* o : objectsWithDeadComponents_) {
    if (!o->isAlive() && !o->destroyed_) continue;
    auto& list = o->components_;
    for (auto& c : list)
      if (c->destroyed_) componentGraveyard_.push_back(std::move(c));
    std::erase_if(list, [](const std::unique_ptr<Component>& c) { return !c; });
    o->hasDestroyedComponents_ = false;
  }
  objectsWithDeadComponents_.clear();
  // Freeing can run destructors that touch the engine; take the lists first.
  auto objects = std::move(objectGraveyard_);
  auto comps = std::move(componentGraveyard_);
  objectGraveyard_.clear();
  componentGraveyard_.clear();
  comps.clear();
  objects.clear();
}

void Engine::dontDestroyOnLoad(SceneObject& object) {
  if (object.transform_.parent()) {
    Console::warning("DontDestroyOnLoad only works for root objects or components on root objects.", &object);
    return;
  }
  std::function<void(SceneObject&)> mark = [&](SceneObject& o) {
    // destroyScene() matches on the scene id of roots, so the new id takes the object out of its
    // former scene's teardown.
    o.sceneId_ = KEPT_SCENE;
    for (auto* t : o.transform_.children()) mark(t->sceneObject());
  };
  mark(object);
}

void Engine::destroyScene(SceneId id) {
  std::vector<Ref<SceneObject>> doomed;
  for (auto* r : roots_)
    if (r->sceneId_ == id) doomed.emplace_back(r);
  for (auto& ref : doomed)
    if (auto* o = ref.get()) destroyObjectNow(*o);
}

void Engine::destroyEverything() {
  // An onDestroy may create new objects, hence the repeated passes; the limit keeps that from
  // going on forever.
  for (int pass = 0; pass < 8 && !roots_.empty(); ++pass) {
    std::vector<Ref<SceneObject>> doomed(roots_.begin(), roots_.end());
    for (auto& ref : doomed)
      if (auto* o = ref.get()) destroyObjectNow(*o);
  }
}

// ---------------------------------------------------------------- conveniences

void destroy(Object* object, double delay) { Engine::current().destroy(object, delay); }
// These shortcuts throw std::logic_error through current() when no engine is running.
void destroyImmediate(Object* object) { Engine::current().destroyImmediate(object); }
void dontDestroyOnLoad(SceneObject& object) { Engine::current().dontDestroyOnLoad(object); }

}  // namespace platform
