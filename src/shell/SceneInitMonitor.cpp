/*
 * Tracks whether a scene has finished initializing and lets a routine wait for that. Readiness is
 * one flag, set by the scene's own code or by a delay started in awake; WaitForInitDone checks it
 * once per frame until it is set or the time limit passes. The newest monitor to wake becomes the
 * current one.
 */
#include "src/shell/SceneInitMonitor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "src/common/logging/VYRLogger.h"

namespace shell {

using VyrUtils::Common::Logging::VYRLogger;

namespace {

platform::StaticReset resetInstance{[] { SceneInitMonitor::Instance(nullptr); }};

// Gives the fewest digits that read back as the same float, so 2.5 is logged as 2.5 and not as
// 2.500000.
std::string shortest(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// The tolerance grows with the values: around 10 it is 0.00001, so 10 and 10.1 count as different.
// The tiny fixed term covers values near zero.
bool approximately(float a, float b) {
  return std::fabs(a - b) <= std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-37f);
}

}  // namespace

void SceneInitMonitor::SetTimeout(float timeout) {
  if (timeout < 0) throw std::invalid_argument("Timeout must be positive! (Parameter 'timeout')");
  Timeout = timeout;
}

void SceneInitMonitor::awake() {
  if (instance_ && instance_.get() != this)
    VYRLogger::LogError("Multiple SceneInitMonitor instances detected! Overriding old instance!");
  if (Timeout < 0 || FixedDelay < 0) throw std::invalid_argument("Timeout must be positive! (Parameter 'Timeout')");
  instance_ = this;
  if (FixedDelay == 0) return;
  if (Timeout == 0) {
    startRoutine(SetReadyFixed());
    return;
  }
  // Reached when both are above 0, for example a FixedDelay of 3 with a Timeout of 10.
  throw std::runtime_error("FixedDelay and Timeout are mutually exclusive.");
}

void SceneInitMonitor::onDestroy() {
  // A monitor of a scene on its way out must not clear the one that replaced it.
  if (instance_.id() == instanceId()) instance_.reset();
}

platform::Routine SceneInitMonitor::SetReadyFixed() {
  co_yield platform::waitForSeconds(FixedDelay);
  _IsInitDone = true;
}

platform::Routine SceneInitMonitor::WaitForInitDone(float timeout) {
  VYRLogger::Log("Waiting for scene to initialize (" + sceneObject().name() + ")");
  // The argument wins over the field: 5 with a Timeout of 10 waits 5 seconds, 0 with 10 waits 10,
  // and 0 with 0 has no limit.
  const float effective = timeout != 0 ? timeout : Timeout;
  if (timeout < 0) throw std::invalid_argument("timeout must be positive! (Parameter 'timeout')");
  if (timeout != 0 && Timeout != 0 && !approximately(timeout, Timeout))
    VYRLogger::Log("Arg timeout " + shortest(timeout) + " overrides pre filled Timeout " + shortest(Timeout));
  const double startedAt = platform::Time::unscaledTime();
  while (true) {
    // Tested before the time limit, so a scene that becomes ready just as the time runs out still
    // counts as ready.
    if (_IsInitDone) {
      co_yield platform::nextFrame();
      co_return;
    }
    if (effective != 0 && platform::Time::unscaledTime() - startedAt >= effective) {
      VYRLogger::LogError("SceneInit timed out!");
      if (TimedOut.hasSubscribers()) TimedOut.raise();
      // The flag stays false after a time-out, so IsInitDone still tells the two endings apart.
      co_return;
    }
    co_yield platform::nextFrame();
  }
}

}  // namespace shell
