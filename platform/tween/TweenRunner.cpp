#include "platform/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {

namespace {
// Serials are unique across engines, so a handle kept from an earlier engine never names a new tween.
uint64_t lastSerial = 0;
// Frame steps summed in doubles fall a hair short of the duration they add up to.
constexpr double EPSILON = 1e-9;
}  // namespace

TweenRunner::TweenRunner(Engine& engine) : engine_(engine) {
  hook_ = engine_.addFrameHook(FramePhase::TWEENS, [this] {
    const TimeState& time = engine_.timeState();
    step(time.deltaTime, time.unscaledDeltaTime);
  });
}

TweenRunner::~TweenRunner() { engine_.removeFrameHook(hook_); }

TweenRunner* TweenRunner::find() {
  Engine* engine = Engine::currentOrNull();
  return engine ? engine->findService<TweenRunner>() : nullptr;
}

TweenRunner::Slot* TweenRunner::slotOf(const Tween& handle) {
  TweenRunner* runner = handle.isNone() ? nullptr : find();
  return runner ? runner->live(handle) : nullptr;
}

TweenRunner::Slot* TweenRunner::live(const Tween& handle) {
  if (handle.index_ >= slots_.size()) return nullptr;
  Slot& s = slots_[handle.index_];
  if (s.serial != handle.serial_ || s.dead || !targetAlive(s)) return nullptr;
  return &s;
}

Tween TweenRunner::start(const Object* target, std::unique_ptr<TweenTrack> track, double duration) {
  if (!track) throw std::invalid_argument("A tween needs a track");
  if (!(duration >= 0) || !std::isfinite(duration))
    throw std::invalid_argument("A tween's duration must be a finite number of seconds, zero or more");
  if (target && !target->isAlive()) return {};
  uint32_t index;
  if (free_.empty()) {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  } else {
    index = free_.back();
    free_.pop_back();
  }
  Slot& s = slots_[index];
  s.index = index;
  s.serial = ++lastSerial;
  s.bound = target != nullptr;
  s.target = target ? target->instanceId() : ObjectId{};
  s.duration = duration;
  s.madeInFrame = engine_.timeState().frameCount;
  s.track = std::move(track);
  order_.push_back(&s);
  ++active_;
  return Tween(index, s.serial);
}

int TweenRunner::kill(const Object& target, bool complete) {
  const ObjectId id = target.instanceId();
  int count = 0;
  // Tweens that on-complete callbacks start while this runs are not part of the kill.
  const size_t n = order_.size();
  for (size_t i = 0; i < n; ++i) {
    Slot& s = *order_[i];
    if (s.dead || !s.bound || s.target != id) continue;
    kill(s, complete);
    ++count;
  }
  return count;
}

void TweenRunner::kill(Slot& s, bool complete) {
  if (!complete || !targetAlive(s)) {
    finish(s, false);
    return;
  }
  if (!s.begun) {
    s.begun = true;
    s.track->begin();
  }
  applyAt(s, s.loops > 0 ? s.loops - 1 : 0, s.duration);
  finish(s, true);
}

void TweenRunner::finish(Slot& s, bool runComplete) {
  // Dead before on-complete runs, so the callback sees the tween as gone and cannot kill it twice.
  s.dead = true;
  --active_;
  if (runComplete && s.onComplete) Engine::guarded(s.target, s.onComplete);
}

void TweenRunner::step(double deltaTime, double unscaledDeltaTime) {
  const uint64_t frame = engine_.timeState().frameCount;
  const size_t n = order_.size();
  for (size_t i = 0; i < n; ++i) {
    Slot& s = *order_[i];
    if (s.dead || s.madeInFrame == frame) continue;
    if (!targetAlive(s)) {
      finish(s, false);
      continue;
    }
    advance(s, s.unscaled ? unscaledDeltaTime : deltaTime);
  }
  // Every slot in order_ is running unless some tween has finished since the last step.
  if (active_ == order_.size()) return;
  size_t kept = 0;
  for (Slot* s : order_) {
    if (s->dead)
      release(*s);
    else
      order_[kept++] = s;
  }
  order_.resize(kept);
}

void TweenRunner::advance(Slot& s, double dt) {
  if (s.delayLeft > 0) {
    s.delayLeft -= dt;
    if (s.delayLeft > EPSILON) return;
    dt = -s.delayLeft;
    s.delayLeft = 0;
  }
  if (!s.begun) {
    s.begun = true;
    s.track->begin();
  }
  s.elapsed += dt;
  bool finished = false;
  if (s.duration <= 0) {
    finished = s.loops >= 0;
  } else if (s.elapsed + EPSILON >= s.duration) {
    // Whole loops passed in this step; one step may cover several short loops.
    auto passed = static_cast<int64_t>(std::floor((s.elapsed + EPSILON) / s.duration));
    if (s.loops >= 0 && s.loopsDone + passed >= s.loops) {
      finished = true;
    } else {
      s.loopsDone += passed;
      s.elapsed = std::max(0.0, s.elapsed - static_cast<double>(passed) * s.duration);
    }
  }
  if (finished) {
    s.loopsDone = s.loops;
    applyAt(s, s.loops - 1, s.duration);
  } else {
    applyAt(s, s.loopsDone, s.duration <= 0 ? 0 : s.elapsed);
  }
  if (s.onUpdate) {
    Engine::guarded(s.target, s.onUpdate);
    // The callback may have killed the tween or destroyed its target.
    if (s.dead) return;
    if (!targetAlive(s)) {
      finish(s, false);
      return;
    }
  }
  if (finished) finish(s, true);
}

void TweenRunner::applyAt(Slot& s, int64_t loopIndex, double elapsed) {
  double t = s.duration > 0 ? std::clamp(elapsed / s.duration, 0.0, 1.0) : 1.0;
  if (s.loopType == LoopType::YOYO && loopIndex % 2 == 1) t = 1.0 - t;
  s.track->apply(evaluate(s.ease, static_cast<float>(t)));
}

void TweenRunner::release(Slot& s) {
  free_.push_back(s.index);
  s = Slot{};
}

}  // namespace platform
