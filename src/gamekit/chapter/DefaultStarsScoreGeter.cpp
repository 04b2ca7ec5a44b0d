/*
 * Checks the thresholds in ascending order, so 16 gives 0 and 17 gives 50.
 */
#include "src/gamekit/chapter/DefaultStarsScoreGeter.h"

namespace VyrUtils::Interface {

int DefaultStarsScoreGeter::GetScore(int originalScore) {
  if (originalScore < 17) return 0;
  if (originalScore < 50) return 50;
  if (originalScore < 83) return 75;
  return 100;
}

}  // namespace VyrUtils::Interface
