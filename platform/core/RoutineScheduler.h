#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class Component;
class Engine;

struct RoutineState {
  Routine routine;
  Component* host = nullptr;
  ObjectId hostId;
  Wait wait;
  uint64_t readyFrame = 0;
  double readyTime = 0;
  std::shared_ptr<RoutineState> parent;  // resumed when this nested routine ends
  bool waitingOnChild = false;
  bool finished = false;
  bool running = false;
};

// Resumes started routines in the frame phases that their waits name.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(Engine& engine) : engine_(engine) {}
  ~RoutineScheduler();

  RoutineHandle start(Component& host, Routine routine);
  void stop(const RoutineHandle& handle);
  void stopAll(const Component& host);
  void stopEverything();

  // Routines waiting for a frame, for seconds or for a condition.
  void runFramePhase();
  // Routines waiting for the end of the frame.
  void runEndOfFramePhase();
  size_t activeCount() const;

 private:
  void advance(const std::shared_ptr<RoutineState>& state);
  void arm(const std::shared_ptr<RoutineState>& state);
  bool ready(RoutineState& state) const;
  void finish(const std::shared_ptr<RoutineState>& state);
  void kill(RoutineState& state);
  void compact();

  Engine& engine_;
  std::vector<std::shared_ptr<RoutineState>> states_;
  size_t deadCount_ = 0;
  bool inPhase_ = false;
};

}  // namespace platform
