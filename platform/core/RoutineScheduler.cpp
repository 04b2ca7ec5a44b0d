/*
 * Drives started coroutines from two phases, one for ordinary waits and one for the end of the
 * frame. advance() runs a routine to its next yield, then arm() records when it is due or finish()
 * retires it; ready() decides in later frames whether to advance again. A nested routine gets its
 * own state with a link to its parent, which stays blocked until the child finishes. Ended states
 * remain in states_ until compact() runs after a phase, so indexes and raw pointers hold while a
 * phase is looping.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Console.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace platform {

RoutineScheduler::~RoutineScheduler() { stopEverything(); }

RoutineHandle RoutineScheduler::start(Component& host, Routine routine) {
  if (!host.sceneObject().activeInHierarchy()) {
    Console::error(
        "Coroutine couldn't be started because the the game object '" + host.sceneObject().name() + "' is inactive!",
        &host);
    return {};
  }
  auto state = std::make_shared<RoutineState>();
  state->routine = std::move(routine);
  state->host = &host;
  state->hostId = host.instanceId();
  // Listed before its first step, so that code in that step can already stop it. That step runs
  // now, inside start(), not in the next frame.
  states_.push_back(state);
  ++host.routineCount_;
  advance(*state);
  return RoutineHandle(state);
}

void RoutineScheduler::advance(RoutineState& state) {
  if (state.finished) return;
  // Tells kill() that this coroutine is executing, so its frame must not be destroyed yet.
  state.running = true;
  bool more = false;
  try {
    more = state.routine.moveNext();
  } catch (...) {
    Console::exception(std::current_exception(), ObjectTable::isLive(state.hostId) ? state.host : nullptr);
  }
  state.running = false;
  if (state.finished) {  // stopped from inside its own step
    state.routine = Routine();
    return;
  }
  if (more)
    arm(state);
  else
    finish(state);
}

void RoutineScheduler::arm(RoutineState& state) {
  const TimeState& t = engine_.timeState();
  Wait& wait = state.routine.currentWait();
  state.waitKind = wait.kind;
  // The earliest frame for most waits is the next one, so a routine that yields in a loop can't
  // run twice in one phase.
  state.readyFrame = t.frameCount + 1;
  state.condition = nullptr;  // the previous wait's, if it had one
  state.operation.reset();
  switch (wait.kind) {
    case Wait::Kind::NEXT_FRAME:
    case Wait::Kind::HANDLE: break;
    case Wait::Kind::SECONDS: state.readyTime = t.time + wait.seconds; break;
    case Wait::Kind::REALTIME_SECONDS: state.readyTime = t.realtimeSinceStartup + wait.seconds; break;
    case Wait::Kind::END_OF_FRAME:
      // Yielded in frame 10 before the end phase, it is due at the end of frame 10; yielded during
      // that phase, it keeps frame 11.
      if (!engine_.inEndOfFramePhase()) state.readyFrame = t.frameCount;
      endOfFrameWaits_ = true;
      break;
    case Wait::Kind::UNTIL: state.condition = std::move(wait.condition); break;
    case Wait::Kind::ASYNC: state.operation = std::move(wait.operation); break;
    case Wait::Kind::ROUTINE: {
      auto child = std::make_shared<RoutineState>();
      child->routine = std::move(*wait.routine);
      wait.routine.reset();
      child->host = state.host;
      child->hostId = state.hostId;
      child->parent = state.shared_from_this();
      // Must be set before the child advances: a child that ends in its first step clears it and
      // resumes this routine from within that call. Setting it afterwards would block the parent
      // for good.
      state.waitingOnChild = true;
      states_.push_back(child);
      ++state.host->routineCount_;
      // This may finish the parent too and destroy its frame, so `wait` must not be used after it.
      advance(*child);
      break;
    }
  }
}

bool RoutineScheduler::ready(const RoutineState& s) const {
  const TimeState& t = engine_.timeState();
  if (s.waitingOnChild || t.frameCount < s.readyFrame) return false;
  switch (s.waitKind) {
    case Wait::Kind::NEXT_FRAME: return true;
    // The small margin absorbs rounding, so a time of 0.9999999999999999 meets a due time of 1.
    case Wait::Kind::SECONDS: return t.time + 1e-9 >= s.readyTime;
    case Wait::Kind::REALTIME_SECONDS: return t.realtimeSinceStartup + 1e-9 >= s.readyTime;
    case Wait::Kind::UNTIL: return !s.condition || s.condition();
    case Wait::Kind::HANDLE: return !s.routine.current().handle.isRunning();
    case Wait::Kind::ASYNC: return !s.operation || s.operation->isDone();
    case Wait::Kind::END_OF_FRAME:
    case Wait::Kind::ROUTINE: return false;
  }
  return false;
}

void RoutineScheduler::finish(RoutineState& state) {
  state.finished = true;
  state.routine = Routine();
  ++deadCount_;
  // The host pointer may dangle once its id is dead, so check the id before touching the count.
  if (ObjectTable::isLive(state.hostId)) --state.host->routineCount_;
  auto parent = std::move(state.parent);
  if (parent && !parent->finished) {
    parent->waitingOnChild = false;
    // The parent continues at once, in the same phase, rather than a frame later.
    advance(*parent);
  }
}

// Unlike finish(), this drops the parent link without resuming the parent.
void RoutineScheduler::kill(RoutineState& state) {
  if (state.finished) return;
  state.finished = true;
  state.parent.reset();
  ++deadCount_;
  if (ObjectTable::isLive(state.hostId)) --state.host->routineCount_;
  // A routine stopped from inside its own step is destroyed once that step returns.
  if (!state.running) state.routine = Routine();
}

void RoutineScheduler::stop(const RoutineHandle& handle) {
  auto target = handle.state().lock();
  if (!target || target->finished) return;
  kill(*target);
  // Nested routines it was waiting on go with it.
  bool changed = true;
  // Each kill can orphan a deeper routine, so passes repeat until one changes nothing: if A waits
  // on B and B on C, stopping A ends B, then C.
  while (changed) {
    changed = false;
    for (auto& s : states_)
      if (!s->finished && s->parent && s->parent->finished) {
        kill(*s);
        changed = true;
      }
  }
}

void RoutineScheduler::stopAll(const Component& host) {
  if (host.routineCount_ == 0) return;
  // The id is compared as well, because a new component could reuse the address of a destroyed
  // host.
  for (auto& s : states_)
    if (!s->finished && s->host == &host && s->hostId == host.instanceId()) kill(*s);
}

void RoutineScheduler::stopEverything() {
  for (auto& s : states_) {
    if (!s->finished) kill(*s);
  }
  // During a phase the loop still indexes states_, so clearing is left to compact().
  if (!inPhase_) states_.clear();
}

void RoutineScheduler::runFramePhase() {
  inPhase_ = true;
  // Routines added during the loop lie beyond `n` and wait for a later phase. Indexing also
  // survives the vector growing, which would invalidate iterators.
  const size_t n = states_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineState* s = states_[i].get();
    if (s->finished || s->waitingOnChild || s->waitKind == Wait::Kind::END_OF_FRAME) continue;
    if (!ObjectTable::isLive(s->hostId)) {
      kill(*s);
      continue;
    }
    bool go = false;
    try {
      // ready() may call a routine's own condition; if that throws, the routine is logged and
      // ended while the others go on.
      go = ready(*s);
    } catch (...) {
      Console::exception(std::current_exception(), s->host);
      kill(*s);
      continue;
    }
    if (go) advance(*s);
  }
  inPhase_ = false;
  compact();
}

void RoutineScheduler::runEndOfFramePhase() {
  // Most frames no routine waits for the end of the frame: then the pass over all of them is skipped.
  if (endOfFrameWaits_) {
    // Cleared before the loop so that a routine yielding this wait again can set it for the next
    // frame.
    endOfFrameWaits_ = false;
    inPhase_ = true;
    const size_t n = states_.size();
    const uint64_t frame = engine_.timeState().frameCount;
    for (size_t i = 0; i < n; ++i) {
      RoutineState* s = states_[i].get();
      if (s->finished || s->waitingOnChild || s->waitKind != Wait::Kind::END_OF_FRAME) continue;
      if (s->readyFrame > frame) {  // yielded in this phase: due at the end of the next frame
        endOfFrameWaits_ = true;
        continue;
      }
      if (!ObjectTable::isLive(s->hostId)) {
        kill(*s);
        continue;
      }
      advance(*s);
    }
    inPhase_ = false;
  }
  compact();
}

void RoutineScheduler::compact() {
  // Skips the pass over all states when none has ended since the last one.
  if (deadCount_ == 0) return;
  std::erase_if(states_, [](const std::shared_ptr<RoutineState>& s) { return s->finished && !s->running; });
  deadCount_ = 0;
}

size_t RoutineScheduler::activeCount() const {
  return static_cast<size_t>(std::count_if(states_.begin(), states_.end(), [](auto& s) { return !s->finished; }));
}

}  // namespace platform
