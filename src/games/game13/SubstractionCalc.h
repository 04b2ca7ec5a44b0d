#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "src/games/game13/FruitCalc.h"
#include "src/visual/ObjectSequence.h"

namespace Games::Game13 {

// A subtraction: the first term's fruits with the last second-term many crossed out. The first
// child of each look of a fruit is its cross.
class SubstractionCalc : public FruitCalc {
 public:
  std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>> fruits;
  std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>> resultFruits;

  void ShowResult() override;
  // Its fruits and every sign.
  void Hide() override;

 protected:
  void ShowFruits() override;
  VyrUtils::Visual::ObjectSequence* FirstFruit() const override;
};

}  // namespace Games::Game13
