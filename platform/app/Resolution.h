#pragma once

namespace platform::app {

// A screen mode in pixels; a refresh rate of 0 means unknown.
struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 0;
  constexpr bool operator==(const Resolution&) const = default;
};

}  // namespace platform::app
