/*
 * Remembers drawn values in asked and counts the rest, keeping nrLeft equal to initialNrLeft minus
 * the size of asked.
 */
#include "src/gamekit/DefaultRandomRule.h"

#include <algorithm>
#include <limits>

namespace VyrUtils::GameUtil::RandomizerRules {

// Widened before subtracting, as the full int range would overflow; 1 to 3 gives 3.
DefaultRandomRule::DefaultRandomRule(int min, int max)
    : nrLeft(int64_t{max} - min + 1), initialNrLeft(int64_t{max} - min + 1) {}

bool DefaultRandomRule::IsBlocked(int arg) const { return std::find(asked.begin(), asked.end(), arg) != asked.end(); }

void DefaultRandomRule::addBlock(int arg) {
  // Counting a repeated value twice would break the count.
  if (IsBlocked(arg)) return;
  asked.push_back(arg);
  lastBlock = arg;
  --nrLeft;
}

void DefaultRandomRule::removeBlock(int arg) {
  auto it = std::find(asked.begin(), asked.end(), arg);
  if (it == asked.end()) return;
  asked.erase(it);
  ++nrLeft;
}

int DefaultRandomRule::getNumbersLeft() const {
  return static_cast<int>(
      std::clamp<int64_t>(nrLeft, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void DefaultRandomRule::Reset() {
  // lastBlock survives, so the last value drawn is still known afterwards.
  asked.clear();
  nrLeft = initialNrLeft;
}

}  // namespace VyrUtils::GameUtil::RandomizerRules
