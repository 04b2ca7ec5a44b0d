#pragma once

#include <cstdint>
#include <vector>

#include "src/gamekit/IRandomizerRule.h"

namespace VyrUtils::GameUtil::RandomizerRules {

// No value comes twice before every value of the range came once.
class DefaultRandomRule : public IRandomizerRule<int> {
 public:
  DefaultRandomRule(int min, int max);

  bool IsBlocked(int arg) const override;
  void addBlock(int arg) override;
  void removeBlock(int arg) override;
  int getLastBlock() const override { return lastBlock; }
  bool hasNumbersLeft() const override { return nrLeft > 0; }
  // Saturates at the int range; the whole int range holds one value more than an int can count.
  int getNumbersLeft() const override;
  void Reset() override;

 protected:
  // Blocked values, each once. Values outside the range may be pre-blocked and count too.
  std::vector<int> asked;
  int64_t nrLeft;
  int64_t initialNrLeft;
  int lastBlock = 0;
};

}  // namespace VyrUtils::GameUtil::RandomizerRules
