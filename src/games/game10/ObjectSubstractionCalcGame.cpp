#include "src/games/game10/ObjectSubstractionCalcGame.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/Engine.h"
#include "src/common/logging/VYRLogger.h"
#include "src/events/MouseEventSystem.h"
#include "src/gamekit/CalcQuestionDraw.h"
#include "src/gamekit/RoundPattern.h"

namespace Games::Game10 {

using gamekit::RoundPattern;
using MathUtil::MathKeyType;
using VyrUtils::Common::Logging::VYRLogger;

ObjectSubstractionCalcGame::ObjectSubstractionCalcGame() {
  tracksWrongAnswers = false;
  goodLog = "";
  logsEndBeforeDie = true;
}

void ObjectSubstractionCalcGame::setUpPieces() {
  const std::pair<const char*, bool> pieces[] = {
      {"simpleCalc", static_cast<bool>(simpleCalc)},
      {"keyboard", static_cast<bool>(keyboard)},
      {"checkButton", static_cast<bool>(checkButton)},
      {"firstTerm", static_cast<bool>(firstTerm)},
      {"secondTerm", static_cast<bool>(secondTerm)},
      {"resultTerm", static_cast<bool>(resultTerm)},
      {"firstCrayonsArray", !firstCrayonsArray.empty() && firstCrayonsArray.front()},
      {"line", static_cast<bool>(line)},
  };
  std::string missing;
  for (const auto& [name, present] : pieces)
    if (!present) missing += std::string(missing.empty() ? "" : ", ") + name;
  if (!missing.empty()) {
    piecesMissing = "ObjectSubstractionCalcGame cannot play without its " + missing;
    VYRLogger::LogError(piecesMissing, this);
  }

  if (simpleCalc) simpleCalc->Configure();
  if (keyboard) keyboard->MathKeyPressed.subscribe(this, &ObjectSubstractionCalcGame::Keyboard_MathKeyPressed);
  if (checkButton)
    checkButton->addComponent<events::MouseEventSystem>().MouseEvent.subscribe(this,
                                                                               &ObjectSubstractionCalcGame::DoCheck);
  // Every crayon has the same looks; the first one's say how many there are.
  if (!firstCrayonsArray.empty() && firstCrayonsArray.front()) {
    objRandom.emplace(firstCrayonsArray.front()->children, false);
    clampToAsk(static_cast<int32_t>(firstCrayonsArray.front()->children.size()));
  } else {
    clampToAsk(0);
  }
  if (_blinker) _blinker->blink = true;
  spawnedLines.clear();
  DoReset();
}

void ObjectSubstractionCalcGame::DoReset() {
  for (auto& crossed : spawnedLines)
    if (crossed) platform::destroy(crossed.get());
  spawnedLines.clear();
  for (const auto* row : {&firstCrayonsArray, &resultCrayonsArray})
    for (const auto& crayon : *row)
      if (crayon) crayon->sceneObject().setActive(false);
}

void ObjectSubstractionCalcGame::ShowLevel() {
  std::optional<MathUtil::SimpleCalc> calc;
  int drawnLook = 0;
  // Everything is drawn before the screen changes, so a question that cannot be had ends the game.
  if (!drawOrWin([&] { MathUtil::drawCalcQuestion(piecesMissing, simpleCalc, objRandom, calc, drawnLook); })) return;
  _calc = calc;
  look = drawnLook;
  firstTerm->setNumber(_calc->FirstTerm());
  secondTerm->setNumber(_calc->SecondTerm());
  // Whatever the last question left in the answer place must not answer this one.
  setAnswer(0, false);

  spawnedLines.clear();
  const int shown = showRow(firstCrayonsArray, _calc->FirstTerm());
  for (int i = 0; i < std::min(shown, _calc->SecondTerm()); ++i) {
    auto* crayon = firstCrayonsArray[static_cast<size_t>(i)].get();
    if (!crayon) continue;
    spawnedLines.emplace_back(&platform::instantiate(line, crayon->transform().position(), transform().rotation()));
  }
  VYRLogger::Log(_calc->ToString(), this);
}

int ObjectSubstractionCalcGame::showRow(const CrayonRow& row, int count) {
  const int fits = std::min(count, static_cast<int>(row.size()));
  if (fits < count)
    VYRLogger::LogError("A row of " + std::to_string(row.size()) + " crayons cannot show " + std::to_string(count) +
                            "; showing " + std::to_string(fits),
                        this);
  for (int i = 0; i < fits; ++i) {
    auto* crayon = row[static_cast<size_t>(i)].get();
    if (!crayon) continue;
    crayon->sceneObject().setActive(true);
    crayon->setCurrentChildIndex(look);
  }
  return std::max(fits, 0);
}

bool ObjectSubstractionCalcGame::AnswerShown() const { return resultTerm && resultTerm->sceneObject().activeSelf(); }

void ObjectSubstractionCalcGame::setAnswer(int number, bool shown) {
  resultTerm->setNumber(number);
  resultTerm->sceneObject().setActive(shown);
}

void ObjectSubstractionCalcGame::update() {
  if (canClick && _blinker) _blinker->sceneObject().setActive(!AnswerShown());
}

void ObjectSubstractionCalcGame::Keyboard_MathKeyPressed(MathKeyType keyType, int keyValue, platform::SceneObject*) {
  if (!canClick || !resultTerm) return;
  if (keyType == MathKeyType::DELETE) setAnswer(0, false);
  // The number keys stand for 1, 2, 3 and on, and each replaces the whole answer.
  if (keyType == MathKeyType::NUMBER) setAnswer(keyValue + 1, true);
}

void ObjectSubstractionCalcGame::DoCheck(platform::SceneObject*, events::MouseEventType type) {
  if (!RoundPattern::acceptsClick(type, canClick) || !_calc) return;
  // Shown or not: a hidden 0 answers a result of 0.
  const int answer = resultTerm->currentNumber;
  if (answer == _calc->getResult()) {
    goodAnswer(answer);
    showRow(resultCrayonsArray, _calc->getResult());
    return;
  }
  if (wrongAnswer(answer)) setAnswer(0, false);
}

void ObjectSubstractionCalcGame::atCurtainCleared() {
  if (!this->gameIsDead) canClick = true;
}

}  // namespace Games::Game10
