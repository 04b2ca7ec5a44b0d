/*
 * Runs the rounds of the fruit calculation game: it picks a board, has it draw a calculation,
 * deals the result and two wrong numbers to the buttons, and judges the tap. Setup first narrows
 * the boards' result ranges to what the buttons can show. A question is drawn in full before
 * anything on screen is replaced, and a draw that fails ends the game through cannotLayOut.
 * `currentCalc` links the two halves: the layout sets it and the click handler reads the expected
 * result from it.
 */
#include "src/games/game13/FruitCalcGame.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/core/Engine.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "src/common/collections/ArrayUtils.h"
#include "src/common/logging/VYRLogger.h"
#include "src/events/SequenceMouseEvent.h"
#include "src/gamekit/NumberRange.h"
#include "src/gamekit/ObjectResetter.h"
#include "src/gamekit/RoundPattern.h"
#include "src/gamekit/SimpleCalcGenerator.h"

namespace Games::Game13 {

using gamekit::RoundPattern;
using VyrUtils::Common::Logging::VYRLogger;
using VyrUtils::Visual::ObjectSequence;

std::vector<int> FruitCalcGame::AnswerNumbers(int result) {
  std::vector<int> numbers = MathUtil::SimpleCalcGenerator::GenerateCloseNumbers(
      result, VyrUtils::GameUtil::NumberRange(MIN_RESULT, MAX_RESULT), ANSWER_BUTTONS - 1);
  // The result goes in last and the shuffle follows, so its button cannot be told from its
  // position.
  numbers.push_back(result);
  common::ArrayUtils::randomizeList(numbers);
  return numbers;
}

void FruitCalcGame::setUpPieces() {
  // Draws board indexes. With no boards the range would be 0 to -1, which is why layOutQuestion
  // tests for an empty list before drawing.
  calcRandom.emplace(0, static_cast<int>(fruitCalcs.size()) - 1, true);
  for (auto& button : AnswerButtons)
    if (button)
      button->sceneObject().addComponent<events::SequenceMouseEvent>().MouseEvent.subscribe(
          this, &FruitCalcGame::OnAnswerButtonClick);
  if (AnswerButtons.size() != ANSWER_BUTTONS)
    VYRLogger::LogError("The game needs " + std::to_string(ANSWER_BUTTONS) + " answer buttons, it has " +
                            std::to_string(AnswerButtons.size()),
                        this);
  // The buttons show 1..9 only; a board that could ask for more would leave them unanswerable.
  for (auto& board : fruitCalcs) {
    if (!board || !board->calcGenerator) continue;
    auto& range = board->calcGenerator->resultRange;
    // A range may be given in either order, hence min and max. 0..12 becomes 1..9 and is reported;
    // 9..1 gives 1 and 9 and is left as it stands; 12..15 collapses to 9..9.
    const int low = std::clamp(std::min(range.nrMin, range.nrMax), MIN_RESULT, MAX_RESULT);
    const int high = std::clamp(std::max(range.nrMin, range.nrMax), MIN_RESULT, MAX_RESULT);
    if (low == std::min(range.nrMin, range.nrMax) && high == std::max(range.nrMin, range.nrMax)) continue;
    VYRLogger::LogError("The results of " + board->sceneObject().name() + " " + range.ToString() +
                            " leave the answer buttons' " + std::to_string(MIN_RESULT) + ".." +
                            std::to_string(MAX_RESULT) + "; narrowed to it",
                        this);
    // `range` is a reference, so this changes the generator's own settings, not a copy.
    range.nrMin = low;
    range.nrMax = high;
  }
}

void FruitCalcGame::cannotLayOut(const std::string& why) {
  VYRLogger::LogError("Cannot lay out another calculation (" + why + "), ending the game", this);
  // Clicks are shut off before the end starts, so no late tap is judged.
  canClick = false;
  die(1);
}

void FruitCalcGame::layOutQuestion() {
  if (fruitCalcs.empty()) return cannotLayOut("no boards");
  // Everything is drawn before the screen changes, so a failed draw leaves no half-shown board.
  FruitCalc* board = fruitCalcs[static_cast<size_t>(calcRandom->getRandom(*calcRandom->randomRule))].get();
  if (!board || !board->DrawCalc())
    return cannotLayOut(board ? board->sceneObject().name() + " has no calculation left" : "a board is missing");
  std::vector<int> numbers;
  try {
    numbers = AnswerNumbers(board->calc->getResult());
  } catch (const std::invalid_argument& e) {
    return cannotLayOut(e.what());
  }
  // Hiding must come before ShowCalc. Boards may share signs, and a subtraction board's Hide
  // switches off every sign it knows, so hiding afterwards could remove the new board's sign. It
  // also clears fruits that ShowGroup would leave on.
  for (auto& other : fruitCalcs)
    if (other) other->Hide();
  currentCalc = board;
  board->ShowCalc();
  // A button's child index is the number it stands for, and the click handler reads it back the
  // same way.
  for (size_t i = 0; i < AnswerButtons.size() && i < numbers.size(); ++i)
    if (AnswerButtons[i]) AnswerButtons[i]->setCurrentChildIndex(numbers[i]);
}

void FruitCalcGame::clearQuestion() {
  for (auto* resetter : platform::findObjectsOfType<VyrUtils::GameUtil::ObjectResetter>()) resetter->DoReset();
}

void FruitCalcGame::atCurtainCleared() {
  RoundGame::atCurtainCleared();
  // The blinker waits for a game that goes on.
  if (gameIsDead) return;
  if (blinker) blinker->sceneObject().setActive(true);
}

void FruitCalcGame::OnAnswerButtonClick(ObjectSequence* target, events::MouseEventType type) {
  if (!RoundPattern::acceptsClick(type, canClick) || !target || !currentCalc || !currentCalc->calc) return;
  const int number = static_cast<int>(target->CurrentChildIndex());
  auto& result = *currentCalc->resultTerm;
  // The tapped number appears in the result's place even when it is wrong, so the child sees the
  // calculation completed with it.
  result.sceneObject().setActive(true);
  result.setCurrentChildIndex(number);
  if (number == currentCalc->calc->getResult()) {
    answeredWell(target);
    currentCalc->ShowResult();
    if (blinker) blinker->sceneObject().setActive(false);
    // The other buttons fall away and the right one stays.
    for (auto& button : AnswerButtons)
      if (button && button.get() != target) Drop(*button);
    showStars();
    return;
  }
  // When wrongAnswer returns false, the tapped number stays up and the button does not drop.
  if (!wrongAnswer(target)) return;
  result.sceneObject().setActive(false);
  Drop(*target);
}

void FruitCalcGame::Drop(ObjectSequence& button) {
  platform::tweenPositionY(button.transform(), DROP_Y, DROP_SECONDS).setEase(platform::Ease::IN_OUT_BACK);
}

}  // namespace Games::Game13
