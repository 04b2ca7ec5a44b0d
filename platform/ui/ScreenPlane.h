#pragma once

#include <optional>

#include "platform/core/Math.h"

namespace platform {

class Camera;

// Where a screen point, seen through `camera` (straight along z without one, as on a screen
// overlay whose world units are pixels), meets the plane z = 0 of a local space, in that space;
// none when the plane is seen edge-on.
std::optional<Vec2> screenPointToLocalPlane(Vec2 screen, const Camera* camera, const Mat4& localToWorld);

}  // namespace platform
