#pragma once

#include <cstdint>

#include "src/gamekit/IRandomizerRule.h"

namespace VyrUtils::GameUtil::RandomizerRules {

// Only the previous value is blocked, so a value never follows itself.
class SemiRandom : public IRandomizerRule<int> {
 public:
  // The upper end is not needed.
  SemiRandom(int min, int max);

  bool IsBlocked(int arg) const override { return arg == asked; }
  void addBlock(int arg) override;
  // Unblocks the previous value, whatever arg is.
  void removeBlock(int arg) override;
  int getLastBlock() const override { return lastBlock; }
  bool hasNumbersLeft() const override { return true; }
  int getNumbersLeft() const override;
  void Reset() override { asked = none(); }

 private:
  // min - 1 marks "no previous value"; 64-bit so that it exists below the smallest int too.
  int64_t none() const { return int64_t{min} - 1; }

  int64_t asked;
  int min;
  int lastBlock = 0;
};

}  // namespace VyrUtils::GameUtil::RandomizerRules
