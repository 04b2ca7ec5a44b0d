#pragma once

namespace VyrUtils::GameUtil {

// Decides which drawn values a randomizer may hand out now, and remembers what it handed out.
template <class T>
class IRandomizerRule {
 public:
  virtual ~IRandomizerRule() = default;

  virtual bool IsBlocked(T arg) const = 0;
  // The value was drawn, or is to be left out.
  virtual void addBlock(T arg) = 0;
  virtual void removeBlock(T arg) = 0;
  // The value of the last addBlock, i.e. the last draw.
  virtual T getLastBlock() const = 0;
  virtual bool hasNumbersLeft() const = 0;
  virtual int getNumbersLeft() const = 0;
  // Forgets every draw.
  virtual void Reset() = 0;
};

}  // namespace VyrUtils::GameUtil
