/*
 * Moves the camera after its target in whichever update phase `updateToUse` selects. `InitCamera`
 * runs at start and records the camera's position, the offset and the target's position, on which
 * `move` depends. `move` works out x and y, overrides or limits each axis, and stores the target's
 * position for the next comparison.
 */
#include "src/visual/FollowerCam.h"

#include <cmath>

#include "platform/core/Console.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace VyrUtils::Visual {

namespace {
// Tested one bound after the other, so limits given the wrong way round still give a value.
float limit(float v, float lo, float hi) {
  // With the bounds swapped, `limit(5, 10, 0)` gives 10, since the lower one is tested first.
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}
}  // namespace

void FollowerCam::InitCamera() {
  originalPosition = transform().position();
  if (!target) {
    offset = {};
    platform::Console::warning("FollowerCam(" + sceneObject().name() + ") has no target to follow", this);
    return;
  }
  platform::Vec3 at = target->transform().position();
  offset = originalPosition - at;
  // Recorded here too, or a target standing still away from the origin would count as moving.
  targetLastPostion = at;
}

void FollowerCam::start() { InitCamera(); }

void FollowerCam::update() {
  if (updateToUse == UpdateType::Update) move(static_cast<float>(platform::Time::deltaTime()));
}

void FollowerCam::fixedUpdate() {
  if (updateToUse == UpdateType::FixedUpdate) move(static_cast<float>(platform::Time::fixedDeltaTime()));
}

void FollowerCam::lateUpdate() {
  if (updateToUse == UpdateType::LateUpdate) move(static_cast<float>(platform::Time::deltaTime()));
}

void FollowerCam::move(float deltaTime) {
  if ((!followOnX && !followOnY) || !target) return;
  platform::Vec3 position = transform().position();
  platform::Vec3 targetPosition = target->transform().position();
  float x, y;
  if (useSmoothFollow) {
    platform::Vec3 goal = useOffsetForSmooth ? targetPosition + offset : targetPosition;
    // Movement since the last move, not per second. A step of 0.25 exceeds the threshold and sets
    // the look-ahead to 2 at once; after a stop it takes just under 3 seconds to shrink back to
    // zero.
    float dx = targetPosition.x - targetLastPostion.x;
    if (std::fabs(dx) > LOOK_AHEAD_THRESHOLD)
      lookAheadPosition = platform::Vec3{LOOK_AHEAD_DISTANCE, 0, 0} * (dx >= 0 ? 1.0f : -1.0f);
    else
      lookAheadPosition =
          platform::mathf::moveTowards(lookAheadPosition, platform::Vec3::zero(), LOOK_AHEAD_RETURN_SPEED * deltaTime);
    platform::Vec3 aim = goal + lookAheadPosition;
    aim.z = position.z + lookAheadPosition.z;
    // `currentVelocity` is carried from one move to the next by the damping; resetting it in
    // between would make the motion jerky.
    platform::Vec3 next = platform::mathf::smoothDamp(position, aim, currentVelocity, smoothing, deltaTime);
    x = next.x;
    y = next.y;
  } else {
    platform::Vec3 snapped = targetPosition + offset;
    x = snapped.x;
    y = snapped.y;
  }
  // An axis that is not followed returns to its recorded position, and its limits are ignored.
  if (!followOnX)
    x = originalPosition.x;
  else if (constrainedOnX)
    x = limit(x, minX, maxX);
  if (!followOnY)
    y = originalPosition.y;
  else if (constrainedOnY)
    y = limit(y, minY, maxY);
  // Depth always comes from the recorded position, so the target's z never shifts the camera.
  transform().setPosition({x, y, originalPosition.z});
  targetLastPostion = targetPosition;
}

}  // namespace VyrUtils::Visual
