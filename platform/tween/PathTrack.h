#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/TweenTrack.h"

namespace platform {

class Transform;

// World position along straight segments from where the transform stands when the tween begins
// through every point; time is spread by length, so the speed is even along the whole path.
class PathTrack final : public TweenTrack {
 public:
  PathTrack(Transform& transform, std::vector<Vec3> points);
  void begin() override;
  void apply(float progress) override;

 private:
  Transform* transform_;
  std::vector<Vec3> points_;
  std::vector<float> reach_;  // path length up to each point
};

}  // namespace platform
