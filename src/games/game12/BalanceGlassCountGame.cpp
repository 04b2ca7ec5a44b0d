/*
 * Moves glasses between a supply and the right pan and judges whether the pans fit the question.
 * Each glass put on the pan hides one in the supply, and the balance's OnGlassReturn event shows
 * one again. Balance decides whether the pans fit, while this class draws the question, shows the
 * check button and reports the answer.
 */
#include "src/games/game12/BalanceGlassCountGame.h"

#include <string>

#include "platform/core/Random.h"
#include "src/common/logging/VYRLogger.h"
#include "src/events/MouseEventSystem.h"
#include "src/gamekit/RoundPattern.h"

namespace Games::Game12 {

using gamekit::RoundPattern;
using VyrUtils::Common::Logging::VYRLogger;

// A right lean needs more glasses on the right than on the left, so 5 on the left already take 6.
// The draw gives 4 or 5 for that question and 4 to 6 for the others.
int BalanceGlassCountGame::drawLeftCount(QuestionType type) {
  const int max = type == QuestionType::ANGLE_RIGHT ? MAX_LEFT_LEANING_RIGHT : MAX_LEFT;
  return platform::Random::range(MIN_LEFT, max + 1);
}

void BalanceGlassCountGame::setUpPieces() {
  for (auto& glass : glasses)
    if (glass)
      glass->addComponent<events::MouseEventSystem>().MouseEvent.subscribe(this, &BalanceGlassCountGame::OnGlassClick);
  balance->OnGlassReturn.subscribe(this, [this] { Balance_OnGlassReturn(); });
  checkButton->addComponent<events::MouseEventSystem>().MouseEvent.subscribe(this, &BalanceGlassCountGame::DoCheck);
  // The numbers 0 to 2 are cast straight to QuestionType, so this range and the enum must change
  // together.
  questionRandom.emplace(0, 2, true);
  // Short pans cannot show every question or take every glass; the game still runs on them.
  if (balance->leftGlasses.size() < static_cast<size_t>(MAX_LEFT))
    VYRLogger::LogError("The left pan has " + std::to_string(balance->leftGlasses.size()) + " places, it needs " +
                            std::to_string(MAX_LEFT),
                        this);
  if (balance->rightGlasses.size() < glasses.size())
    VYRLogger::LogError("The right pan has " + std::to_string(balance->rightGlasses.size()) + " places for " +
                            std::to_string(glasses.size()) + " supply glasses",
                        this);
}

void BalanceGlassCountGame::layOutQuestion() {
  questionType = static_cast<QuestionType>(questionRandom->getRandom(*questionRandom->randomRule));
  // Relies on clearQuestion having emptied the pans, as this call only adds glasses.
  balance->SetLeftGlassesCount(drawLeftCount(questionType));
  balance->Configure(questionType);
}

void BalanceGlassCountGame::clearQuestion() {
  for (auto& glass : glasses)
    if (glass) glass->setActive(true);
  balance->ResetBalance();
}

void BalanceGlassCountGame::atCurtainCleared() {
  RoundGame::atCurtainCleared();
  // The balance has its own click flag, which DoCheck turns off after a good answer.
  balance->canClick = true;
}

void BalanceGlassCountGame::update() {
  if (checkButton && balance && checkButton->activeSelf() != balance->canCheck)
    checkButton->setActive(balance->canCheck);
}

void BalanceGlassCountGame::OnGlassClick(platform::SceneObject* target, events::MouseEventType type) {
  if (!RoundPattern::acceptsClick(type, canClick) || !target) return;
  // A full right pan keeps the glass in the supply rather than lose it.
  if (balance->AddRightGlass()) target->setActive(false);
}

void BalanceGlassCountGame::Balance_OnGlassReturn() {
  // Shows the first hidden supply glass, not necessarily the one tapped before; only the number
  // has to match.
  if (auto* glass = findInactiveGlass()) glass->setActive(true);
}

platform::SceneObject* BalanceGlassCountGame::findInactiveGlass() const {
  for (auto& glass : glasses)
    if (glass && !glass->activeSelf()) return glass.get();
  return nullptr;
}

void BalanceGlassCountGame::DoCheck(platform::SceneObject*, events::MouseEventType type) {
  if (!RoundPattern::acceptsClick(type, canClick)) return;
  // The fit decides the outcome, and rightMass is just the answer passed on. The pan is locked
  // before goodAnswer runs, while a wrong answer leaves its glasses movable.
  if (balance->balanced) {
    balance->canClick = false;
    goodAnswer(balance->rightMass);
  } else {
    wrongAnswer(balance->rightMass);
  }
}

}  // namespace Games::Game12
