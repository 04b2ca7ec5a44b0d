#pragma once

#include <string>

namespace platform::testing {

// The headless screen's size, as a window resized by the user would change it.
void setScreenSize(int width, int height);

// The platform services' next initialisation fails, or throws a runtime error with `message`.
void failServicesInit();
void throwOnServicesInit(std::string message);

}  // namespace platform::testing
