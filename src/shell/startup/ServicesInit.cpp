/*
 * Starts the platform services in a routine while update polls their state; whichever settles the
 * matter first goes through report, and dispatched_ drops later reports. Success is reported by
 * update alone, as the routine reports just failures.
 */
#include "src/shell/startup/ServicesInit.h"

#include "platform/app/PlatformServices.h"
#include "platform/core/Console.h"

namespace shell {

using platform::app::PlatformServices;
using platform::app::ServicesState;

void ServicesInit::start() { startRoutine(awaitServices()); }

platform::Routine ServicesInit::awaitServices() {
  std::shared_ptr<platform::app::ServicesInitOperation> op;
  try {
    op = PlatformServices::current().initializeAsync();
  } catch (...) {
    platform::Console::exception(std::current_exception(), this);
    // The state may still read "initialising": report now instead of waiting on it for ever.
    report(false);
    co_return;
  }
  co_yield op;
  if (auto error = op->error()) {
    platform::Console::exception(error, this);
    report(false);
  }
}

void ServicesInit::update() {
  if (dispatched_) return;
  ServicesState state = PlatformServices::current().state();
  if (state == ServicesState::INITIALIZING) return;
  // Any state but INITIALIZING counts as final, and INITIALIZED alone gives true.
  report(state == ServicesState::INITIALIZED);
}

void ServicesInit::report(bool initialised) {
  if (dispatched_) return;
  // Set before raising, so a handler that leads back here cannot report twice.
  dispatched_ = true;
  if (InitComplete.hasSubscribers()) InitComplete.raise(initialised);
}

}  // namespace shell
