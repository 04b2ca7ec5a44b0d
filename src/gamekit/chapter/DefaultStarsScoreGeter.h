#pragma once

#include "src/gamekit/chapter/IStarsScoreGeter.h"

namespace VyrUtils::Interface {

// Stars in steps: 0 below 17, 50 up to 49, 75 up to 82, 100 from 83.
class DefaultStarsScoreGeter : public IStarsScoreGeter {
 public:
  int GetScore(int originalScore) override;
};

}  // namespace VyrUtils::Interface
