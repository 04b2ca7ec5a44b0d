/*
 * Converts between float colours and 8-bit pixels, one channel at a time.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/Math.h"

namespace platform {

// One RGBA8 pixel, in that byte order.
struct Color32 {
  // A default pixel is fully transparent black, whereas three-channel construction is opaque.
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr Color32() = default;
  constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color32&) const = default;

  // Clamps before scaling so the result fits a byte, then rounds to nearest: 0.5 gives 127.5,
  // stored as 128.
  static uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
  static Color32 from(Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }
  constexpr Color toColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

}  // namespace platform
