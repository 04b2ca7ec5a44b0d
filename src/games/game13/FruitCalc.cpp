/*
 * Carries one board from drawing a calculation to showing it. DrawCalc fills `calc` and leaves the
 * screen alone; ShowCalc then sets the digits, picks a look and has the subclass place its fruits
 * through ShowFruits. Without a drawn calculation ShowCalc does nothing, so DrawCalc has to
 * succeed first.
 */
#include "src/games/game13/FruitCalc.h"

#include <algorithm>

#include "platform/core/Random.h"
#include "src/common/logging/VYRLogger.h"

namespace Games::Game13 {

using VyrUtils::Common::Logging::VYRLogger;
using VyrUtils::Visual::ObjectSequence;

bool FruitCalc::DrawCalc() {
  // Emptied first, so that a failed draw cannot pass off the previous calculation as the new one.
  calc.reset();
  if (!calcGenerator) {
    VYRLogger::LogError("No calculation generator on " + sceneObject().name(), this);
    return false;
  }
  calcGenerator->Configure();
  if (calcGenerator->configured()) calc = calcGenerator->GenerateCalc(true);
  return calc.has_value();
}

void FruitCalc::ShowCalc() {
  if (!calc) return;
  firstTerm->setCurrentChildIndex(calc->FirstTerm());
  secondTerm->setCurrentChildIndex(calc->SecondTerm());
  resultTerm->setCurrentChildIndex(calc->getResult());
  resultTerm->sceneObject().setActive(false);
  const ObjectSequence* first = FirstFruit();
  const int looks = first ? static_cast<int>(first->children.size()) : 0;
  // The minimum of 1 keeps the upper bound above 0 when there is no first fruit or it has no
  // looks. ShowGroup reads fruitIndex, so it is set before ShowFruits.
  fruitIndex = platform::Random::range(0, std::max(looks, 1));
  ShowFruits();
  VYRLogger::Log(calc->ToString(), this);
}

void FruitCalc::ShowGroup(const std::vector<platform::Ref<ObjectSequence>>& group, int count,
                          const std::string& groupName) {
  if (count > static_cast<int>(group.size()))
    VYRLogger::LogError("The " + groupName + " of " + sceneObject().name() + " holds " + std::to_string(group.size()) +
                            " fruits, " + std::to_string(count) + " asked; showing what fits",
                        this);
  // Only switches on: with count 3 in a group of 5, fruits 0 to 2 appear and 3 and 4 keep their
  // state, so the board must be hidden beforehand.
  for (int i = 0; i < count && i < static_cast<int>(group.size()); ++i) {
    auto& fruit = group[static_cast<size_t>(i)];
    if (!fruit) continue;
    fruit->setCurrentChildIndex(fruitIndex);
    fruit->sceneObject().setActive(true);
  }
}

void FruitCalc::HideGroup(const std::vector<platform::Ref<ObjectSequence>>& group) {
  for (auto& fruit : group)
    if (fruit) fruit->sceneObject().setActive(false);
}

void FruitCalc::SetActive(const platform::Ref<platform::SceneObject>& o, bool active) {
  if (o) o->setActive(active);
}

}  // namespace Games::Game13
