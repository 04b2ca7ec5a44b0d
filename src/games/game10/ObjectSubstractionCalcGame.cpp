/*
 * Lays out a subtraction as a row of crayons with the first ones crossed out, and judges the
 * number in the answer place. ShowLevel draws the terms and spawns one line for each crossed
 * crayon, DoCheck compares the answer with the calculation's result, and DoReset destroys the
 * lines and hides both rows.
 */
#include "src/games/game10/ObjectSubstractionCalcGame.h"

#include <algorithm>
#include <cstddef>

#include "platform/core/Engine.h"
#include "src/common/logging/VYRLogger.h"
#include "src/gamekit/RoundPattern.h"

namespace Games::Game10 {

using gamekit::RoundPattern;
using VyrUtils::Common::Logging::VYRLogger;

ObjectSubstractionCalcGame::ObjectSubstractionCalcGame() {
  goodLog = "";
  logsEndBeforeDie = true;
}

void ObjectSubstractionCalcGame::setUpPieces() {
  setUpCalcPieces("ObjectSubstractionCalcGame", {{"line", static_cast<bool>(line)}});
  spawnedLines.clear();
  DoReset();
}

void ObjectSubstractionCalcGame::DoReset() {
  for (auto& crossed : spawnedLines)
    if (crossed) platform::destroy(crossed.get());
  spawnedLines.clear();
  hideRow(firstCrayonsArray);
  hideRow(resultCrayonsArray);
}

void ObjectSubstractionCalcGame::ShowLevel() {
  if (!drawQuestion()) return;
  // Whatever the last question left in the answer place must not answer this one.
  setAnswer(0, false);

  // Only empties the list; destroying the lines is left to DoReset.
  spawnedLines.clear();
  const int shown = showRow(firstCrayonsArray, _calc->FirstTerm());
  // The smaller bound keeps the index inside the shown row: 7 shown and 3 subtracted cross out
  // crayons 0, 1 and 2.
  for (int i = 0; i < std::min(shown, _calc->SecondTerm()); ++i) {
    auto* crayon = firstCrayonsArray[static_cast<size_t>(i)].get();
    if (!crayon) continue;
    spawnedLines.emplace_back(&platform::instantiate(line, crayon->transform().position(), transform().rotation()));
  }
  VYRLogger::Log(_calc->ToString(), this);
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
  // The typed number is wiped only when wrongAnswer returns true.
  if (wrongAnswer(answer)) setAnswer(0, false);
}

}  // namespace Games::Game10
