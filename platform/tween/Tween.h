#pragma once

#include <cstdint>
#include <functional>

#include "platform/tween/Ease.h"

namespace platform {

enum class LoopType { RESTART, YOYO };

// Handle of a running tween. Every call on a none, killed or finished tween does nothing, so a
// handle may be kept after its tween is gone.
class Tween {
 public:
  static constexpr int INFINITE_LOOPS = -1;

  Tween() = default;

  bool isNone() const { return serial_ == 0; }
  // Running or waiting out its delay.
  bool isActive() const;

  Tween& setEase(Ease ease);
  // Seconds before the tween begins and reads its start value; only before it has begun.
  Tween& setDelay(double seconds);
  // How often the tween plays (INFINITE_LOOPS: without end); yoyo plays every other loop backwards.
  Tween& setLoops(int count, LoopType type = LoopType::RESTART);
  // Real time instead of scaled time.
  Tween& setUnscaledTime(bool unscaled = true);
  // Called after every step that moved the target.
  Tween& onUpdate(std::function<void()> callback);
  Tween& onComplete(std::function<void()> callback);

  // Stops the tween; with `complete` it first jumps to its end and runs on-complete.
  void kill(bool complete = false);

  friend bool operator==(const Tween&, const Tween&) = default;

 private:
  friend class TweenRunner;
  Tween(uint32_t index, uint64_t serial) : index_(index), serial_(serial) {}

  uint32_t index_ = 0;
  uint64_t serial_ = 0;
};

}  // namespace platform
