#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace shell {

// How a scene tells the loading screen it is ready: after a fixed delay of game time, or when its
// own code calls InitDone, optionally with a time-out. At most one per scene.
class SceneInitMonitor : public platform::Component {
 public:
  // The monitor of the current scene, or none.
  static SceneInitMonitor* Instance() { return instance_.get(); }
  static void Instance(SceneInitMonitor* monitor) { instance_ = monitor; }

  bool IsInitDone() const { return _IsInitDone; }
  void IsInitDone(bool done) { _IsInitDone = done; }
  void InitDone() { _IsInitDone = true; }

  // std::invalid_argument for a negative value.
  void SetTimeout(float timeout);

  // Ends when the scene is ready, one frame after it is seen ready, or when the wait gives up
  // (TimedOut). A `timeout` of 0 takes the monitor's Timeout; 0 there waits without limit.
  platform::Routine WaitForInitDone(float timeout);

  // Above 0: ready this many seconds of game time after the monitor is created.
  float FixedDelay = 0;
  // Above 0: a wait for readiness gives up after this many seconds of unscaled time.
  float Timeout = 0;
  platform::Event<> TimedOut;

 protected:
  void awake() override;
  void onDestroy() override;

 private:
  platform::Routine SetReadyFixed();

  static inline platform::Ref<SceneInitMonitor> instance_;

  bool _IsInitDone = false;
};

}  // namespace shell
