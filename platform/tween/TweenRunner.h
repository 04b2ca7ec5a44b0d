#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTrack.h"

namespace platform {

// The engine's tweens, stepped in the tween phase of every frame. A tween bound to a target dies
// quietly once that target is destroyed. A tween made during a frame takes its first step in the
// next frame, so a tween of d seconds made at time t lands in the frame whose time reaches t + d.
class TweenRunner : public EngineService {
 public:
  explicit TweenRunner(Engine& engine);
  ~TweenRunner() override;

  static TweenRunner& current() { return Engine::current().service<TweenRunner>(); }
  // The current engine's runner, without making one; none before the first tween.
  static TweenRunner* find();

  // A tween of `track` over `duration` seconds with the default ease, bound to `target` if given.
  Tween start(const Object* target, std::unique_ptr<TweenTrack> track, double duration);
  // Kills the target's tweens in the order they were made; returns how many.
  int kill(const Object& target, bool complete = false);
  size_t activeCount() const { return active_; }

  // Advances every tween; the tween phase calls it with the frame's deltas.
  void step(double deltaTime, double unscaledDeltaTime);

 private:
  friend class Tween;

  struct Slot {
    uint64_t serial = 0;
    ObjectId target;
    uint32_t index = 0;  // its place in slots_
    bool bound = false;
    bool begun = false;
    bool dead = false;
    bool unscaled = false;
    Ease ease = DEFAULT_EASE;
    LoopType loopType = LoopType::RESTART;
    int loops = 1;
    int64_t loopsDone = 0;
    uint64_t madeInFrame = 0;
    double duration = 0;
    double delayLeft = 0;
    double elapsed = 0;
    std::unique_ptr<TweenTrack> track;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
  };

  // The handle's slot while its tween runs; none otherwise.
  static Slot* slotOf(const Tween& handle);
  Slot* live(const Tween& handle);
  static bool targetAlive(const Slot& s) { return !s.bound || ObjectTable::isLive(s.target); }
  void advance(Slot& s, double dt);
  void applyAt(Slot& s, int64_t loopIndex, double elapsed);
  void kill(Slot& s, bool complete);
  void finish(Slot& s, bool runComplete);
  void release(Slot& s);

  Engine& engine_;
  Engine::HookId hook_ = 0;
  // A deque, so a slot stays put (order_ points at it) while callbacks make new tweens.
  std::deque<Slot> slots_;
  std::vector<uint32_t> free_;
  // Running slots in the order they were made, so a later tween of one value wins.
  std::vector<Slot*> order_;
  size_t active_ = 0;
};

}  // namespace platform
