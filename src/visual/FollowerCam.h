#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"

namespace VyrUtils::Visual {

// Moves its object (the camera) after a target: snapping at a fixed offset, or smoothly with a
// look-ahead in the direction the target runs; either axis can be left still or kept in limits.
class FollowerCam : public platform::Component {
 public:
  enum class UpdateType { Update = 0, FixedUpdate = 1, LateUpdate = 2 };

  // A target moving further than this between two moves turns the look-ahead its way.
  static constexpr float LOOK_AHEAD_THRESHOLD = 0.1f;
  static constexpr float LOOK_AHEAD_DISTANCE = 2.0f;
  // Units per second at which the look-ahead fades once the target stops.
  static constexpr float LOOK_AHEAD_RETURN_SPEED = 0.7f;

  platform::Ref<platform::SceneObject> target;
  bool followOnY = false;
  bool followOnX = false;
  bool constrainedOnX = false;
  bool constrainedOnY = false;
  bool useSmoothFollow = false;
  bool useOffsetForSmooth = false;
  float smoothing = 0.8f;
  UpdateType updateToUse = UpdateType::Update;
  float minY = 0;
  float maxY = 0;
  float minX = 0;
  float maxX = 0;
  platform::Vec3 offset;

  void InitCamera();

  void start() override;
  void update() override;
  void fixedUpdate() override;
  void lateUpdate() override;

 private:
  void move(float deltaTime);

  platform::Vec3 originalPosition;
  platform::Vec3 targetLastPostion;
  platform::Vec3 lookAheadPosition;
  platform::Vec3 currentVelocity;
};

}  // namespace VyrUtils::Visual
