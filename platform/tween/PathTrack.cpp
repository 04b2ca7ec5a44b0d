#include "platform/tween/PathTrack.h"

#include <algorithm>

#include "platform/core/Transform.h"

namespace platform {

PathTrack::PathTrack(Transform& transform, std::vector<Vec3> points)
    : transform_(&transform), points_(std::move(points)) {
  // Room for the start point, so beginning allocates nothing.
  points_.reserve(points_.size() + 1);
  reach_.reserve(points_.size() + 1);
}

void PathTrack::begin() {
  points_.insert(points_.begin(), transform_->position());
  reach_.assign(1, 0.0f);
  for (size_t i = 1; i < points_.size(); ++i)
    reach_.push_back(reach_.back() + Vec3::distance(points_[i - 1], points_[i]));
}

void PathTrack::apply(float progress) {
  const float total = reach_.back();
  if (total <= 0) {
    transform_->setPosition(progress >= 1 ? points_.back() : points_.front());
    return;
  }
  // Overshooting eases stop at the path's ends: there is no segment beyond them.
  const float along = std::clamp(progress, 0.0f, 1.0f) * total;
  auto it = std::upper_bound(reach_.begin() + 1, reach_.end(), along);
  size_t end = it == reach_.end() ? reach_.size() - 1 : static_cast<size_t>(it - reach_.begin());
  float length = reach_[end] - reach_[end - 1];
  float f = length > 0 ? (along - reach_[end - 1]) / length : 1.0f;
  transform_->setPosition(Vec3::lerp(points_[end - 1], points_[end], f));
}

}  // namespace platform
