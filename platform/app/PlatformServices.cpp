/*
 * Runs one initialisation at a time: a request creates a shared operation, and the INPUT frame
 * hook completes it in a later frame.
 */
#include "platform/app/PlatformServices.h"

namespace platform::app {

PlatformServices::PlatformServices(Engine& engine) : engine_(engine) {
  hook_ = engine_.addFrameHook(FramePhase::INPUT, [this] { runPending(); });
}

// The hook's lambda captures this, so it must not outlive the object.
PlatformServices::~PlatformServices() { engine_.removeFrameHook(hook_); }

std::shared_ptr<ServicesInitOperation> PlatformServices::initializeAsync() {
  if (pending_) return pending_;
  auto op = std::make_shared<ServicesInitOperation>();
  if (state_ == ServicesState::INITIALIZED) {
    op->done_ = true;
    op->succeeded_ = true;
    return op;
  }
  state_ = ServicesState::INITIALIZING;
  pending_ = op;
  requestedInFrame_ = engine_.timeState().frameCount;
  return op;
}

void PlatformServices::runPending() {
  // A request made in frame 10 is passed over for the rest of that frame and runs in 11.
  if (!pending_ || engine_.timeState().frameCount == requestedInFrame_) return;
  auto op = std::move(pending_);
  pending_.reset();
  try {
    // An empty initializer counts as a failure; after a failure or a throw, a new request tries
    // again.
    op->succeeded_ = initializer_ && initializer_();
  } catch (...) {
    op->error_ = std::current_exception();
  }
  op->done_ = true;
  state_ = op->succeeded() ? ServicesState::INITIALIZED : ServicesState::UNINITIALIZED;
}

}  // namespace platform::app
