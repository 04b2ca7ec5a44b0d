#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody2D.h"
#include "src/events/MouseEventType.h"
#include "src/games/game12/QuestionType.h"

namespace Games::Game12 {

// A two-pan balance: a glass is on a pan while its place is active. The beam leans as the question
// asks, whatever the pans hold; the counts only decide whether the answer fits.
class Balance : public platform::Component {
 public:
  static constexpr float LEAN_DEGREES = 8;

  platform::Ref<platform::Rigidbody2D> balanceRb;
  std::vector<platform::Ref<platform::SceneObject>> leftGlasses;
  std::vector<platform::Ref<platform::SceneObject>> rightGlasses;
  // Glasses put on the right pan in this question, less those taken back: the answer key.
  int32_t rightMass = 0;
  // A glass was taken off the right pan.
  platform::Event<> OnGlassReturn;
  // Recomputed every frame.
  bool balanced = false;
  bool canCheck = false;
  // Glasses on the right pan may be taken back.
  bool canClick = true;
  QuestionType questionType = QuestionType::ANGLE_LEFT;

  // The beam's angle for a question, in degrees counter-clockwise.
  static float targetAngle(QuestionType type);
  // Whether right-pan glasses against left-pan glasses answer the question.
  static bool fits(QuestionType type, int left, int right);
  // The beam's rotation one frame of `deltaTime` seconds after `rotation`, heading the shorter way
  // round to `target` and covering the frame's share of what is left.
  static float beamStep(float rotation, float target, double deltaTime);

  void start() override;
  void update() override;

  int getLeftActivedGlasses() const;
  int getRightActivedGlasses() const;
  void Configure(QuestionType type);
  void OnGlassClick(platform::SceneObject* target, events::MouseEventType type);
  void RemoveRightGlass(platform::SceneObject& target);
  // False when every right-pan place is taken: then nothing changes.
  bool AddRightGlass();
  platform::SceneObject* findInactiveGlass() const;
  void ResetBalance();
  void SetLeftGlassesCount(int count);
  void SetRightGlassesCount(int count);
};

}  // namespace Games::Game12
