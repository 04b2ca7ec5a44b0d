/*
 * Shows and hides the fruit groups and signs that picture an addition, taking the group sizes from
 * the calculation's terms and result.
 */
#include "src/games/game13/AdditionCalc.h"

namespace Games::Game13 {

// Does nothing while no calculation is set.
void AdditionCalc::ShowResult() {
  if (calc) ShowGroup(resultFruits, calc->getResult(), "result fruits");
}

void AdditionCalc::Hide() {
  HideGroup(leftTermFruits);
  HideGroup(rightTermFruits);
  HideGroup(resultFruits);
  SetActive(plus, false);
}

void AdditionCalc::ShowFruits() {
  ShowGroup(leftTermFruits, calc->FirstTerm(), "left term fruits");
  ShowGroup(rightTermFruits, calc->SecondTerm(), "right term fruits");
  if (!operators.empty()) SetActive(operators[0], true);
  SetActive(plus, true);
}

// Null when the left group is empty.
VyrUtils::Visual::ObjectSequence* AdditionCalc::FirstFruit() const {
  return leftTermFruits.empty() ? nullptr : leftTermFruits.front().get();
}

}  // namespace Games::Game13
