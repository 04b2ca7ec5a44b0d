#include "src/gamekit/characters/FlappyChar.h"

#include <algorithm>

#include "platform/core/Console.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "src/common/camera/VYRCam.h"

namespace VyrUtils::Characters {

using platform::Input;

void FlappyChar::Init() { dead = false; }

void FlappyChar::awake() {
  body = getComponent<platform::Rigidbody2D>();
  // Physics steps run before the first frame's update; held from the start, it does not drop in them.
  if (body && dead) body->setBodyType(platform::RigidbodyType2D::KINEMATIC);
}

void FlappyChar::update() {
  if (!body) {
    if (!reportedNoBody_) platform::Console::error("FlappyChar(" + name() + ") has no 2D rigid body to fly", this);
    reportedNoBody_ = true;
    return;
  }
  body->setBodyType(dead ? platform::RigidbodyType2D::KINEMATIC : platform::RigidbodyType2D::DYNAMIC);

  if (Input::getMouseButtonDown(0)) {
    if (tapHitsException()) return;
    push();
  }
  for (const platform::Touch& touch : Input::touches()) {
    if (touch.phase != platform::TouchPhase::ENDED) continue;
    if (tapHitsException()) return;
    push();
    push();
    break;
  }
}

void FlappyChar::lateUpdate() {
  if (dead || !body) return;
  body->setVelocity({speed, body->velocity().y});
  float rotation = body->rotation();
  float limited = std::clamp(rotation, -MAX_TILT, MAX_TILT);
  if (limited != rotation) body->setRotation(limited);
}

bool FlappyChar::tapHitsException() {
  platform::Camera* camera = platform::Camera::main();
  if (!camera) {
    // Nothing can be seen under the pointer, so nothing is in the way of the push.
    if (!reportedNoCamera_)
      platform::Console::warning("FlappyChar(" + name() + "): no main camera to test taps with", this);
    reportedNoCamera_ = true;
    return false;
  }
  platform::Ray ray = camera->screenPointToRay(common::VYRCam::mousePosition());
  // Every hit, not the first: their order is unspecified and the button may lie under another collider.
  platform::Physics2D::raycastAll(ray.origin.xy(), ray.direction.xy(), platform::Physics2D::INFINITE_DISTANCE, hits_);
  for (const platform::RaycastHit2D& hit : hits_) {
    if (!hit.collider) continue;
    platform::SceneObject& hitObject = hit.collider->sceneObject();
    for (const std::string& typeName : hitExceptionScriptNames)
      if (hitObject.getComponent(typeName)) return true;
  }
  return false;
}

void FlappyChar::push() { body->addForce({0, forceToAdd}); }

}  // namespace VyrUtils::Characters
