#pragma once

#include <string>

#include "platform/core/Backend.h"

namespace platform::headless {

// No window and no devices; the clock moves a fixed step each frame, so runs are repeatable.
class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(double frameStep = 1.0 / 60.0) : frameStep_(frameStep) {}

  std::string name() const override { return "headless"; }
  void beginFrame() override { clock_ += frameStep_; }
  double now() const override { return clock_; }
  bool closeRequested() const override { return closeRequested_; }

  double frameStep() const { return frameStep_; }
  void setFrameStep(double seconds) { frameStep_ = seconds; }
  // Moves real time without a frame, as a stall would.
  void advanceClock(double seconds) { clock_ += seconds; }
  void requestClose() { closeRequested_ = true; }

 private:
  double frameStep_;
  double clock_ = 0;
  bool closeRequested_ = false;
};

}  // namespace platform::headless
