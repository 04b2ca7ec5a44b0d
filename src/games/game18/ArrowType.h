#pragma once

namespace Games::Game18 {

// The direction of a step; the arrows' children and the spoken directions follow this order.
enum class ArrowType { RIGHT = 0, LEFT = 1, UP = 2, DOWN = 3 };

inline constexpr int ARROW_TYPES = 4;

}  // namespace Games::Game18
