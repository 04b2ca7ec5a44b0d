/*
 * Keeps the one blocked value in asked, where min - 1 stands for none, a number below the range.
 */
#include "src/gamekit/SemiRandom.h"

#include <limits>

namespace VyrUtils::GameUtil::RandomizerRules {

SemiRandom::SemiRandom(int min, int /*max*/) : asked(int64_t{min} - 1), min(min) {}

void SemiRandom::addBlock(int arg) {
  asked = arg;
  // Kept apart from asked, so getLastBlock still answers after the value is unblocked.
  lastBlock = arg;
}

void SemiRandom::removeBlock(int /*arg*/) { asked = none(); }

int SemiRandom::getNumbersLeft() const { return std::numeric_limits<int>::max(); }

}  // namespace VyrUtils::GameUtil::RandomizerRules
