#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "src/events/MouseEventType.h"
#include "src/gamekit/RoundGame.h"
#include "src/games/game05/RoboLightBulb.h"
#include "src/visual/ObjectSequence.h"

namespace Games::Game5 {

// Counting on and back by one: a row of numbered bulbs with one or two dark gaps; the child taps
// the answer bulb that belongs in the blinking gap and it flies there.
class RoboNumberSortGame : public gamekit::RoundGame<RoboLightBulb*> {
 public:
  static constexpr size_t ANSWERS = 3;
  // Questions before the first with two gaps.
  static constexpr int32_t ONE_GAP_QUESTIONS = 2;
  static constexpr double LIGHT_UP_WAIT = 0.5;

  // The numbered row, in order.
  std::vector<platform::Ref<RoboLightBulb>> lightBulbs;
  // Exactly ANSWERS, each with an ObjectResetter.
  std::vector<platform::Ref<RoboLightBulb>> answerLightBulbs;
  platform::Ref<VyrUtils::Visual::ObjectSequence> robo;

  RoboNumberSortGame();

  // A row of `count` numbers from a value drawn in [0, 1]: above one half it counts up from a
  // start in [0, 4], otherwise down from one in [5, 8].
  static std::vector<int> GenerateNumbers(float drawn, size_t count);

  void ResetRobo() { ResetMascot(); }

  int32_t Asked() const { return asked; }
  bool CanClick() const { return canClick; }
  VyrUtils::Visual::FadeScreen::FadeScreen* Curtain() const { return FSCreen.get(); }
  const std::vector<int>& Numbers() const { return numbers; }
  const std::vector<platform::Ref<RoboLightBulb>>& InactiveBulbs() const { return inactiveBulbs; }
  int32_t CurrentBlinkingBulb() const { return currentBlinkingBulb; }

 protected:
  void setUpPieces() override;
  void layOutQuestion() override;
  void clearQuestion() override;
  VyrUtils::Visual::ObjectSequence* mascot() const override { return robo.get(); }

 private:
  void OnAnswerLightBulbClick(RoboLightBulb* target, events::MouseEventType type);
  platform::Routine DoGoodAnim();
  RoboLightBulb* blinkingGap() const;

  std::vector<int> numbers;
  std::vector<platform::Ref<RoboLightBulb>> inactiveBulbs;
  int32_t currentBlinkingBulb = 0;
};

}  // namespace Games::Game5
