/*
 * Lays out a row of consecutive numbers, darkens one or two of them and offers their numbers among
 * the answer bulbs. The gaps are filled one at a time in the order of inactiveBulbs, with
 * currentBlinkingBulb as the index of the one being asked. A right tap advances that index and
 * starts DoGoodAnim, which lights the filled gap and then opens the next one or ends the round
 * with stars.
 */
#include "src/games/game05/RoboNumberSortGame.h"

#include <algorithm>
#include <string>

#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "src/common/collections/ArrayUtils.h"
#include "src/common/logging/VYRLogger.h"
#include "src/gamekit/ObjectResetter.h"
#include "src/gamekit/Randomizer.h"
#include "src/gamekit/RoundPattern.h"
#include "src/games/game05/RoboLightBulbMouseEvent.h"

namespace Games::Game5 {

using gamekit::RoundPattern;
using platform::Ref;
using VyrUtils::Common::Logging::VYRLogger;

RoboNumberSortGame::RoboNumberSortGame() { mascotResetName = "ResetRobo"; }

// A draw of 0.7 with start 3 and count 5 gives 3 4 5 6 7; a draw of 0.2 with start 5 gives 5 4 3 2
// 1. Counting down stays at zero or above only while count is at most start + 1.
std::vector<int> RoboNumberSortGame::GenerateNumbers(float drawn, size_t count) {
  const bool ascending = drawn > 0.5f;
  const int start = ascending ? platform::Random::range(0, 5) : platform::Random::range(5, 9);
  std::vector<int> row;
  for (size_t i = 0; i < count; ++i)
    row.push_back(ascending ? start + static_cast<int>(i) : start - static_cast<int>(i));
  return row;
}

void RoboNumberSortGame::setUpPieces() {
  // A wrong count is only logged: layOutQuestion still works with what is there and switches off
  // bulbs that get no answer.
  if (answerLightBulbs.size() != ANSWERS)
    VYRLogger::LogError("The game needs exactly " + std::to_string(ANSWERS) + " answer bulbs, not " +
                            std::to_string(answerLightBulbs.size()),
                        this);
  for (auto& bulb : answerLightBulbs)
    if (bulb)
      bulb->sceneObject().addComponent<RoboLightBulbMouseEvent>().MouseEvent.subscribe(
          this, &RoboNumberSortGame::OnAnswerLightBulbClick);
}

void RoboNumberSortGame::layOutQuestion() {
  canClick = true;
  currentBlinkingBulb = 0;
  numbers = GenerateNumbers(platform::Random::value(), lightBulbs.size());
  inactiveBulbs.clear();
  VyrUtils::GameUtil::Randomizer gapRandom(lightBulbs, false);

  for (size_t i = 0; i < lightBulbs.size(); ++i) {
    auto& bulb = *lightBulbs[i];
    bulb.sceneObject().setActive(true);
    bulb.Show();
    bulb.StopBlink();
    bulb.Number->setCurrentChildIndex(numbers[i]);
  }
  // The bulbs are shuffled rather than the answers. The gaps' numbers sit at the front of answers,
  // so with bulbs in a fixed order the right one would be found at the same place each time.
  common::ArrayUtils::randomize(answerLightBulbs);

  // The gaps' numbers first; the rest are numbers the row shows, so every wrong answer is in sight.
  std::vector<int> answers;
  const int gaps = std::min<int>(asked < ONE_GAP_QUESTIONS ? 1 : 2, static_cast<int>(lightBulbs.size()));
  for (int gap = 0; gap < gaps; ++gap) {
    const auto at = static_cast<size_t>(gapRandom.getRandom(*gapRandom.randomRule));
    lightBulbs[at]->Hide(false);
    inactiveBulbs.emplace_back(lightBulbs[at]);
    answers.push_back(numbers[at]);
  }
  // Fills up from the left of the row. With 3 4 5 6 7 and a gap at index 1, answers goes from 4 to
  // 4 3 5; with gaps at 1 and 3, drawn in that order, it goes from 4 6 to 4 6 3.
  for (size_t i = 0; i < lightBulbs.size() && answers.size() < ANSWERS; ++i)
    if (!lightBulbs[i]->IsHidden() && std::find(answers.begin(), answers.end(), numbers[i]) == answers.end())
      answers.push_back(numbers[i]);
  if (answers.size() < std::min(ANSWERS, answerLightBulbs.size()))
    VYRLogger::LogError("The row of " + std::to_string(lightBulbs.size()) + " bulbs cannot fill " +
                            std::to_string(ANSWERS) + " answers",
                        this);

  for (size_t i = 0; i < answerLightBulbs.size(); ++i) {
    auto& bulb = *answerLightBulbs[i];
    const bool used = i < answers.size();
    bulb.sceneObject().setActive(used);
    if (!used) continue;
    bulb.Show();
    bulb.Number->setCurrentChildIndex(answers[i]);
  }
  // Only the first gap blinks; a second one stays dark and still until DoGoodAnim reaches it.
  if (auto* gap = blinkingGap()) gap->Blink();
}

// Null means that no gap is left to fill, which is how DoGoodAnim knows that the round is over.
RoboLightBulb* RoboNumberSortGame::blinkingGap() const {
  const auto at = static_cast<size_t>(currentBlinkingBulb);
  return at < inactiveBulbs.size() ? inactiveBulbs[at].get() : nullptr;
}

// Move leaves a used answer bulb at the gap's position. The next layout switches bulbs on again
// but does not move them, so going back is left to the resetter.
void RoboNumberSortGame::clearQuestion() {
  for (auto& bulb : answerLightBulbs)
    if (auto* resetter = bulb ? bulb->getComponent<VyrUtils::GameUtil::ObjectResetter>() : nullptr) resetter->DoReset();
}

// Only the blinking gap counts: with two gaps, tapping the number of the other one is a wrong
// answer.
void RoboNumberSortGame::OnAnswerLightBulbClick(RoboLightBulb* target, events::MouseEventType type) {
  if (!RoundPattern::acceptsClick(type, canClick) || !target) return;
  RoboLightBulb* gap = blinkingGap();
  if (!gap) return;
  if (target->NumberShown() == gap->NumberShown()) {
    answeredWell(target);
    target->Move(gap->transform());
    // Advanced before the routine starts, because DoGoodAnim takes the filled gap to be the one
    // just before this index.
    currentBlinkingBulb += 1;
    startRoutine(DoGoodAnim());
    return;
  }
  wrongAnswer(target);
}

platform::Routine RoboNumberSortGame::DoGoodAnim() {
  // The wait is as long as the bulb's flight in Move, so the gap lights up about when the answer
  // arrives.
  co_yield platform::waitForSeconds(LIGHT_UP_WAIT);
  const auto filledAt = static_cast<size_t>(currentBlinkingBulb) - 1;
  if (auto* filled = filledAt < inactiveBulbs.size() ? inactiveBulbs[filledAt].get() : nullptr) {
    filled->StopBlink();
    filled->Show();
  }
  if (auto* next = blinkingGap()) {
    // The next gap is a question of its own, with its own wrong answers.
    RegisterQuestion(false);
    next->Blink();
    canClick = true;
  } else {
    VYRLogger::Log("Match done!", this);
    showStars();
  }
}

}  // namespace Games::Game5
