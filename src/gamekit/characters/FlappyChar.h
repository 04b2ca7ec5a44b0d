#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/physics/RaycastHit2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace VyrUtils::Characters {

// A physics character that keeps flying to the right and gets an upward push on every tap, except
// taps on the game's own controls.
class FlappyChar : public platform::Component {
 public:
  static constexpr float MAX_TILT = 45;

  // Component type names: a tap on an object carrying one of them does not push.
  std::vector<std::string> hitExceptionScriptNames{"GameCloseButton"};
  float forceToAdd = 2;
  float speed = 4;
  // Stopped: the body is kinematic until Init.
  bool dead = true;
  platform::Ref<platform::Rigidbody2D> body;

  void Init();

  void awake() override;
  void update() override;
  void lateUpdate() override;

 private:
  // Whether the pointer is over one of the exception objects.
  bool tapHitsException();
  void push();

  std::vector<platform::RaycastHit2D> hits_;
  bool reportedNoBody_ = false;
  bool reportedNoCamera_ = false;
};

}  // namespace VyrUtils::Characters
