/*
 * Answers clock queries from the TimeState of whichever engine is current, looked up anew on every
 * call, so nothing is cached here. Within a fixed step, time() and deltaTime() switch to the fixed
 * clock, while the other getters return their field as it stands.
 */
#include "platform/core/Time.h"

#include <stdexcept>

#include "platform/core/Engine.h"

namespace platform {

namespace {
TimeState& t() { return Engine::current().timeState(); }
}  // namespace

double Time::time() { return t().inFixedStep ? t().fixedTime : t().time; }
double Time::deltaTime() { return t().inFixedStep ? t().fixedDeltaTime : t().deltaTime; }
double Time::unscaledTime() { return t().unscaledTime; }
double Time::unscaledDeltaTime() { return t().unscaledDeltaTime; }
double Time::timeScale() { return t().timeScale; }
void Time::setTimeScale(double scale) {
  // Zero is accepted; a refused value leaves the old scale in place.
  if (scale < 0) throw std::invalid_argument("Time scale can't be negative");
  t().timeScale = scale;
}
double Time::realtimeSinceStartup() { return t().realtimeSinceStartup; }
double Time::fixedDeltaTime() { return t().fixedDeltaTime; }
double Time::fixedTime() { return t().fixedTime; }
uint64_t Time::frameCount() { return t().frameCount; }

}  // namespace platform
