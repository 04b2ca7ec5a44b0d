/*
 * Shows a subtraction as the first term's fruits with the removed ones crossed out, and brings in
 * a separate group for the result on ShowResult.
 */
#include "src/games/game13/SubstractionCalc.h"

#include "platform/core/Transform.h"

namespace Games::Game13 {

void SubstractionCalc::ShowResult() {
  if (calc) ShowGroup(resultFruits, calc->getResult(), "result fruits");
}

void SubstractionCalc::Hide() {
  HideGroup(fruits);
  HideGroup(resultFruits);
  for (auto& sign : operators) SetActive(sign, false);
}

void SubstractionCalc::ShowFruits() {
  ShowGroup(fruits, calc->FirstTerm(), "fruits");
  const int result = calc->getResult();
  // For 7 - 3 the result is 4, so crosses go on from index 4 and off at 0 to 3. ShowGroup must run
  // first, because it selects the look whose cross is set here.
  for (size_t i = 0; i < fruits.size(); ++i) {
    auto* look = fruits[i] ? fruits[i]->CurrentChild() : nullptr;
    if (!look || look->transform().childCount() == 0) continue;
    look->transform().child(0).sceneObject().setActive(static_cast<int>(i) >= result);
  }
  if (operators.size() > 1) SetActive(operators[1], true);
}

VyrUtils::Visual::ObjectSequence* SubstractionCalc::FirstFruit() const {
  return fruits.empty() ? nullptr : fruits.front().get();
}

}  // namespace Games::Game13
