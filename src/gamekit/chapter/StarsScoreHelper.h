#pragma once

#include <memory>
#include <utility>

#include "src/gamekit/chapter/IStarsScoreGeter.h"

namespace VyrUtils::Interface {

// The last chapter game's percentage and the getter that turns it into its score.
class StarsScoreHelper {
 public:
  static inline int LastScore = 0;

  // The getter set last, or a DefaultStarsScoreGeter made and kept on first use.
  static IStarsScoreGeter& iGeter();
  static void iGeter(std::shared_ptr<IStarsScoreGeter> geter) { _iGeter = std::move(geter); }
  // The default comes back at the next use.
  static void ResetScoreGeter() { _iGeter.reset(); }

  static int GetScore() { return iGeter().GetScore(LastScore); }

 private:
  static inline std::shared_ptr<IStarsScoreGeter> _iGeter;
};

}  // namespace VyrUtils::Interface
