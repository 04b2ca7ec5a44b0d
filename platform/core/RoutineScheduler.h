#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class Component;
class Engine;

// One started routine. The wait it yielded stays in the routine's own frame; only its kind and when
// it is due are kept here, plus what ready() calls for a condition or an operation.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
  Routine routine;
  Component* host = nullptr;
  ObjectId hostId;
  Wait::Kind waitKind = Wait::Kind::NEXT_FRAME;
  bool waitingOnChild = false;
  bool finished = false;
  bool running = false;
  uint64_t readyFrame = 0;
  double readyTime = 0;
  // What an UNTIL or ASYNC wait tests, moved out of the routine's frame: stopping the routine destroys
  // the frame, and a condition that stops its own routine must outlive that call.
  std::function<bool()> condition;
  std::shared_ptr<AsyncOperation> operation;
  std::shared_ptr<RoutineState> parent;  // resumed when this nested routine ends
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
  // The caller keeps `state` alive for the call: during a phase states_ does, as it is neither cleared
  // nor compacted before the phase ends; elsewhere a local shared_ptr does.
  void advance(RoutineState& state);
  void arm(RoutineState& state);
  bool ready(const RoutineState& state) const;
  void finish(RoutineState& state);
  void kill(RoutineState& state);
  void compact();

  Engine& engine_;
  std::vector<std::shared_ptr<RoutineState>> states_;
  size_t deadCount_ = 0;
  bool endOfFrameWaits_ = false;  // set when a routine may be waiting for the end of a frame
  bool inPhase_ = false;
};

}  // namespace platform
