#pragma once

namespace VyrUtils::Interface {

// Turns a game's percentage into the score it is shown as.
class IStarsScoreGeter {
 public:
  virtual ~IStarsScoreGeter() = default;
  virtual int GetScore(int originalScore) = 0;
};

}  // namespace VyrUtils::Interface
