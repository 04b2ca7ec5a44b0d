#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Object.h"
#include "src/events/MouseEventType.h"
#include "src/gamekit/Blinker.h"
#include "src/gamekit/Randomizer.h"
#include "src/gamekit/RoundGame.h"
#include "src/games/game13/FruitCalc.h"
#include "src/visual/ObjectSequence.h"

namespace Games::Game13 {

// Fruit calculations: an addition or a subtraction in digits and fruits, and three answer buttons;
// the child taps the result. The answer is the tapped button.
class FruitCalcGame : public gamekit::RoundGame<VyrUtils::Visual::ObjectSequence*> {
 public:
  static constexpr int ANSWER_BUTTONS = 3;
  // What the answer buttons can show.
  static constexpr int MIN_RESULT = 1;
  static constexpr int MAX_RESULT = 9;
  static constexpr float DROP_Y = -7;
  static constexpr double DROP_SECONDS = 0.25;

  platform::Ref<Blinker> blinker;
  std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>> AnswerButtons;
  std::vector<platform::Ref<FruitCalc>> fruitCalcs;

  FruitCalcGame() { logsEndBeforeDie = true; }

  // The result and two close numbers of 1..9, shuffled. std::invalid_argument for a result that
  // leaves no two such numbers.
  static std::vector<int> AnswerNumbers(int result);

  FruitCalc* CurrentCalc() const { return currentCalc.get(); }
  int32_t Asked() const { return asked; }
  bool CanClick() const { return canClick; }
  VyrUtils::Visual::FadeScreen::FadeScreen* Curtain() const { return FSCreen.get(); }

 protected:
  void setUpPieces() override;
  void layOutQuestion() override;
  void clearQuestion() override;
  void atCurtainCleared() override;

 private:
  void OnAnswerButtonClick(VyrUtils::Visual::ObjectSequence* target, events::MouseEventType type);
  void Drop(VyrUtils::Visual::ObjectSequence& button);
  // A layout that cannot be made ends the game won rather than leave it half shown.
  void cannotLayOut(const std::string& why);

  std::optional<VyrUtils::GameUtil::Randomizer> calcRandom;
  platform::Ref<FruitCalc> currentCalc;
};

}  // namespace Games::Game13
