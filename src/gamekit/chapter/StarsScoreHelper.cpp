/*
 * Supplies the getter behind GetScore, making the default one on first use, and registers a reset
 * that zeroes LastScore and drops the getter.
 */
#include "src/gamekit/chapter/StarsScoreHelper.h"

#include "platform/core/Statics.h"
#include "src/gamekit/chapter/DefaultStarsScoreGeter.h"

namespace VyrUtils::Interface {

namespace {

platform::StaticReset resetScores{[] {
  StarsScoreHelper::LastScore = 0;
  StarsScoreHelper::ResetScoreGeter();
}};

}  // namespace

IStarsScoreGeter& StarsScoreHelper::iGeter() {
  if (!_iGeter) _iGeter = std::make_shared<DefaultStarsScoreGeter>();
  return *_iGeter;
}

}  // namespace VyrUtils::Interface
