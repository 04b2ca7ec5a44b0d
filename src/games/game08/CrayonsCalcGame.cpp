/*
 * Shows both terms of a calculation as crayon rows and compares the typed number with the result.
 * The result row stays empty until the answer is right, and clearing a question empties all three
 * rows.
 */
#include "src/games/game08/CrayonsCalcGame.h"

#include "src/common/logging/VYRLogger.h"
#include "src/gamekit/RoundPattern.h"

namespace Games::Game8 {

using gamekit::RoundPattern;
using VyrUtils::Common::Logging::VYRLogger;

void CrayonsCalcGame::setUpPieces() {
  setUpCalcPieces("CrayonsCalcGame", {});
  hideRows();
}

void CrayonsCalcGame::ShowLevel() {
  if (!drawQuestion()) return;
  setAnswer(_calc->getResult(), false);
  Show(firstCrayonsArray, _calc->FirstTerm(), false);
  Show(secondCrayonsArray, _calc->SecondTerm(), false);
  VYRLogger::Log(_calc->ToString(), this);
}

void CrayonsCalcGame::Show(const CrayonRow& array, int count, bool hideAll) {
  if (hideAll)
    hideRow(array);
  else
    showRow(array, count);
}

void CrayonsCalcGame::hideRows() {
  Show(firstCrayonsArray, 0, true);
  Show(secondCrayonsArray, 0, true);
  Show(resultCrayonsArray, 0, true);
}

void CrayonsCalcGame::DoCheck(platform::SceneObject* target, events::MouseEventType type) {
  // ShowLevel already puts the right result into the hidden answer. Without the AnswerShown test,
  // a check before anything is typed could pass.
  if (!RoundPattern::acceptsClick(type, canClick) || !_calc || !AnswerShown()) return;
  if (resultTerm->currentNumber == _calc->getResult()) {
    goodAnswer(target);
    // For 2 + 3 this fills five crayons.
    Show(resultCrayonsArray, _calc->getResult(), false);
    return;
  }
  if (wrongAnswer(target)) setAnswer(0, false);
}

}  // namespace Games::Game8
