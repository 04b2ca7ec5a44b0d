#include "src/games/game08/CrayonsCalcGame.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "src/common/logging/VYRLogger.h"
#include "src/events/MouseEventSystem.h"
#include "src/gamekit/CalcQuestionDraw.h"
#include "src/gamekit/RoundPattern.h"

namespace Games::Game8 {

using gamekit::RoundPattern;
using MathUtil::MathKeyType;
using VyrUtils::Common::Logging::VYRLogger;

CrayonsCalcGame::CrayonsCalcGame() { tracksWrongAnswers = false; }

void CrayonsCalcGame::setUpPieces() {
  const std::pair<const char*, bool> pieces[] = {
      {"simpleCalc", static_cast<bool>(simpleCalc)},
      {"keyboard", static_cast<bool>(keyboard)},
      {"checkButton", static_cast<bool>(checkButton)},
      {"firstTerm", static_cast<bool>(firstTerm)},
      {"secondTerm", static_cast<bool>(secondTerm)},
      {"resultTerm", static_cast<bool>(resultTerm)},
      {"firstCrayonsArray", !firstCrayonsArray.empty() && firstCrayonsArray.front()},
  };
  std::string missing;
  for (const auto& [name, present] : pieces)
    if (!present) missing += std::string(missing.empty() ? "" : ", ") + name;
  if (!missing.empty()) {
    piecesMissing = "CrayonsCalcGame cannot play without its " + missing;
    VYRLogger::LogError(piecesMissing, this);
  }

  if (simpleCalc) simpleCalc->Configure();
  if (keyboard) keyboard->MathKeyPressed.subscribe(this, &CrayonsCalcGame::Keyboard_MathKeyPressed);
  if (checkButton)
    checkButton->addComponent<events::MouseEventSystem>().MouseEvent.subscribe(this, &CrayonsCalcGame::DoCheck);
  // Every crayon has the same looks; the first one's say how many there are.
  if (!firstCrayonsArray.empty() && firstCrayonsArray.front()) {
    objRandom.emplace(firstCrayonsArray.front()->children, false);
    clampToAsk(static_cast<int32_t>(firstCrayonsArray.front()->children.size()));
  } else {
    clampToAsk(0);
  }
  if (_blinker) _blinker->blink = true;
  hideRows();
}

void CrayonsCalcGame::ShowLevel() {
  std::optional<MathUtil::SimpleCalc> calc;
  int drawnLook = 0;
  // Everything is drawn before the screen changes, so a question that cannot be had ends the game.
  if (!drawOrWin([&] { MathUtil::drawCalcQuestion(piecesMissing, simpleCalc, objRandom, calc, drawnLook); })) return;
  _calc = calc;
  look = drawnLook;
  firstTerm->setNumber(_calc->FirstTerm());
  secondTerm->setNumber(_calc->SecondTerm());
  setAnswer(_calc->getResult(), false);
  Show(firstCrayonsArray, _calc->FirstTerm(), false);
  Show(secondCrayonsArray, _calc->SecondTerm(), false);
  VYRLogger::Log(_calc->ToString(), this);
}

void CrayonsCalcGame::Show(const CrayonRow& array, int count, bool hideAll) {
  if (hideAll) {
    for (const auto& crayon : array)
      if (crayon) crayon->sceneObject().setActive(false);
    return;
  }
  const int fits = std::min(count, static_cast<int>(array.size()));
  if (fits < count)
    VYRLogger::LogError("A row of " + std::to_string(array.size()) + " crayons cannot show " + std::to_string(count) +
                            "; showing " + std::to_string(fits),
                        this);
  for (int i = 0; i < fits; ++i) {
    auto* crayon = array[static_cast<size_t>(i)].get();
    if (!crayon) continue;
    crayon->sceneObject().setActive(true);
    crayon->setCurrentChildIndex(look);
  }
}

void CrayonsCalcGame::hideRows() {
  Show(firstCrayonsArray, 0, true);
  Show(secondCrayonsArray, 0, true);
  Show(resultCrayonsArray, 0, true);
}

bool CrayonsCalcGame::AnswerShown() const { return resultTerm && resultTerm->sceneObject().activeSelf(); }

void CrayonsCalcGame::setAnswer(int number, bool shown) {
  resultTerm->setNumber(number);
  resultTerm->sceneObject().setActive(shown);
}

void CrayonsCalcGame::update() {
  if (canClick && _blinker) _blinker->sceneObject().setActive(!AnswerShown());
}

void CrayonsCalcGame::Keyboard_MathKeyPressed(MathKeyType keyType, int keyValue, platform::SceneObject*) {
  if (!canClick || !resultTerm) return;
  if (keyType == MathKeyType::DELETE) setAnswer(0, false);
  // The number keys stand for 1, 2, 3 and on, and each replaces the whole answer.
  if (keyType == MathKeyType::NUMBER) setAnswer(keyValue + 1, true);
}

void CrayonsCalcGame::DoCheck(platform::SceneObject* target, events::MouseEventType type) {
  if (!RoundPattern::acceptsClick(type, canClick) || !_calc || !AnswerShown()) return;
  if (resultTerm->currentNumber == _calc->getResult()) {
    goodAnswer(target);
    Show(resultCrayonsArray, _calc->getResult(), false);
    return;
  }
  if (wrongAnswer(target)) setAnswer(0, false);
}

void CrayonsCalcGame::atCurtainCleared() {
  if (!this->gameIsDead) canClick = true;
}

}  // namespace Games::Game8
