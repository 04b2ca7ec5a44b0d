/*
 * Each call looks its slot up again by index and serial, so a handle whose slot was reused finds
 * nothing and the call has no effect. Setters write straight into the slot, and as a new tween
 * takes its first step in a later frame, chained setup is in place by then.
 */
#include "platform/tween/Tween.h"

#include <stdexcept>

#include "platform/tween/TweenRunner.h"

namespace platform {

bool Tween::isActive() const { return TweenRunner::slotOf(*this) != nullptr; }

Tween& Tween::setEase(Ease ease) {
  if (auto* s = TweenRunner::slotOf(*this)) s->ease = ease;
  return *this;
}

Tween& Tween::setDelay(double seconds) {
  // Negated so that NaN throws too, and checked before the lookup, so a bad value throws even on a
  // dead handle.
  if (!(seconds >= 0)) throw std::invalid_argument("A tween's delay cannot be negative");
  if (auto* s = TweenRunner::slotOf(*this); s && !s->begun) s->delayLeft = seconds;
  return *this;
}

Tween& Tween::setLoops(int count, LoopType type) {
  if (count == 0 || count < INFINITE_LOOPS)
    throw std::invalid_argument("A tween's loop count must be at least 1, or INFINITE_LOOPS");
  if (auto* s = TweenRunner::slotOf(*this)) {
    s->loops = count;
    s->loopType = type;
  }
  return *this;
}

Tween& Tween::setUnscaledTime(bool unscaled) {
  if (auto* s = TweenRunner::slotOf(*this)) s->unscaled = unscaled;
  return *this;
}

Tween& Tween::onUpdate(std::function<void()> callback) {
  if (auto* s = TweenRunner::slotOf(*this)) s->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
  if (auto* s = TweenRunner::slotOf(*this)) s->onComplete = std::move(callback);
  return *this;
}

void Tween::kill(bool complete) {
  // The runner is fetched here, not through slotOf(), because kill() needs it as well as the slot.
  TweenRunner* runner = isNone() ? nullptr : TweenRunner::find();
  if (auto* s = runner ? runner->live(*this) : nullptr) runner->kill(*s, complete);
}

}  // namespace platform
