/*
 * Keeps the glasses on two pans and turns the beam towards the angle its question sets. Taps and
 * calls from the game switch places on and off, and update then counts the active ones to refresh
 * `balanced` and `canCheck`. rightMass is kept by hand beside those counts, so adding or removing
 * a right glass must change both.
 */
#include "src/games/game12/Balance.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "src/events/MouseEventSystem.h"
#include "src/gamekit/RoundPattern.h"

namespace Games::Game12 {

namespace {
int activeCount(const std::vector<platform::Ref<platform::SceneObject>>& places) {
  return static_cast<int>(
      std::count_if(places.begin(), places.end(), [](const auto& place) { return place && place->activeSelf(); }));
}
}  // namespace

float Balance::targetAngle(QuestionType type) {
  switch (type) {
    case QuestionType::ANGLE_RIGHT: return -LEAN_DEGREES;
    case QuestionType::ANGLE_LEFT: return LEAN_DEGREES;
    case QuestionType::EQUILIBRIUM: break;
  }
  return 0;
}

bool Balance::fits(QuestionType type, int left, int right) {
  switch (type) {
    case QuestionType::ANGLE_RIGHT: return right > left;
    case QuestionType::ANGLE_LEFT: return right < left;
    case QuestionType::EQUILIBRIUM: break;
  }
  return right == left;
}

float Balance::beamStep(float rotation, float target, double deltaTime) {
  float d = target - rotation;
  // Wraps the difference into 0 to 360, and the next line turns anything above 180 into a negative
  // turn. From 350 to 8 the difference is -342, which becomes 18, so the beam goes forward 18
  // degrees.
  d = std::clamp(d - 360.f * std::floor(d / 360.f), 0.f, 360.f);
  if (d > 180) d -= 360;
  // Capping the share at 1 makes a frame longer than a second land on the target instead of
  // passing it.
  return rotation + d * static_cast<float>(std::clamp(deltaTime, 0.0, 1.0));
}

void Balance::start() {
  for (auto& glass : rightGlasses)
    if (glass) glass->addComponent<events::MouseEventSystem>().MouseEvent.subscribe(this, &Balance::OnGlassClick);
  rightMass = 0;
}

void Balance::update() {
  balanced = fits(questionType, getLeftActivedGlasses(), getRightActivedGlasses());
  if (balanceRb)
    balanceRb->moveRotation(beamStep(balanceRb->rotation(), targetAngle(questionType), platform::Time::deltaTime()));
  canCheck = getRightActivedGlasses() > 0;
}

int Balance::getLeftActivedGlasses() const { return activeCount(leftGlasses); }

int Balance::getRightActivedGlasses() const { return activeCount(rightGlasses); }

void Balance::Configure(QuestionType type) { questionType = type; }

void Balance::OnGlassClick(platform::SceneObject* target, events::MouseEventType type) {
  if (!gamekit::RoundPattern::acceptsClick(type, canClick) || !target) return;
  RemoveRightGlass(*target);
}

void Balance::RemoveRightGlass(platform::SceneObject& target) {
  rightMass -= 1;
  target.setActive(false);
  // Raised last, so listeners find the place already free and rightMass already lowered.
  OnGlassReturn.raise();
}

bool Balance::AddRightGlass() {
  platform::SceneObject* place = findInactiveGlass();
  if (!place) return false;
  place->setActive(true);
  rightMass += 1;
  return true;
}

platform::SceneObject* Balance::findInactiveGlass() const {
  for (auto& glass : rightGlasses)
    if (glass && !glass->activeSelf()) return glass.get();
  return nullptr;
}

void Balance::ResetBalance() {
  for (auto* pan : {&leftGlasses, &rightGlasses})
    for (auto& glass : *pan)
      if (glass) glass->setActive(false);
  rightMass = 0;
}

// Only switches places on: asking for 4 after 6 leaves 6 active unless ResetBalance ran between.
// Counts beyond the pan's size are cut to it.
void Balance::SetLeftGlassesCount(int count) {
  for (int i = 0; i < count && i < static_cast<int>(leftGlasses.size()); ++i)
    if (auto& glass = leftGlasses[static_cast<size_t>(i)]) glass->setActive(true);
}

// Sets the tally alone; no place on the pan changes.
void Balance::SetRightGlassesCount(int count) { rightMass = count; }

}  // namespace Games::Game12
