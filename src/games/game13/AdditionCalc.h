#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "src/games/game13/FruitCalc.h"
#include "src/visual/ObjectSequence.h"

namespace Games::Game13 {

// An addition: a group of fruits for each term with a plus between them.
class AdditionCalc : public FruitCalc {
 public:
  std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>> leftTermFruits;
  std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>> rightTermFruits;
  std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>> resultFruits;
  platform::Ref<platform::SceneObject> plus;

  void ShowResult() override;
  // Its own fruits and plus only: the shared signs are the other board's to hide.
  void Hide() override;

 protected:
  void ShowFruits() override;
  VyrUtils::Visual::ObjectSequence* FirstFruit() const override;
};

}  // namespace Games::Game13
