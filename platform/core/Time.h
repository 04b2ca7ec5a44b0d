/*
 * Pairs a plain record of clock values with a static front that reads them from the current
 * engine, so callers need no engine reference.
 */
#pragma once

#include <cstdint>

namespace platform {

struct TimeState {
  double time = 0;
  double deltaTime = 0;
  double unscaledTime = 0;
  double unscaledDeltaTime = 0;
  double timeScale = 1;
  double realtimeSinceStartup = 0;
  double fixedDeltaTime = 0.02;
  double fixedTime = 0;
  double maximumDeltaTime = 1.0 / 3.0;
  uint64_t frameCount = 0;
  // While set, Time::time() and Time::deltaTime() answer with fixedTime and fixedDeltaTime.
  bool inFixedStep = false;
};

// Clock of the current engine.
class Time {
 public:
  static double time();
  // Inside a fixed step, the fixed delta.
  static double deltaTime();
  static double unscaledTime();
  static double unscaledDeltaTime();
  static double timeScale();
  static void setTimeScale(double scale);
  static double realtimeSinceStartup();
  static double fixedDeltaTime();
  static double fixedTime();
  static uint64_t frameCount();
};

}  // namespace platform
