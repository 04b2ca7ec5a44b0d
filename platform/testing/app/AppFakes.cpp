/*
 * Bends the current render and platform services to a test's needs, by resizing the screen or
 * installing an initialiser that returns false or throws.
 */
#include "platform/testing/app/AppFakes.h"

#include <stdexcept>

#include "platform/app/PlatformServices.h"
#include "platform/render/RenderService.h"

namespace platform::testing {

void setScreenSize(int width, int height) { RenderService::current().setScreenSize(width, height); }

void failServicesInit() {
  app::PlatformServices::current().setInitializer([] { return false; });
}

// The lambda keeps its own copy of the message, so it can run after this call has returned.
void throwOnServicesInit(std::string message) {
  app::PlatformServices::current().setInitializer([message]() -> bool { throw std::runtime_error(message); });
}

}  // namespace platform::testing
