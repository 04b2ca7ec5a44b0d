#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "src/gamekit/MathOperation.h"
#include "src/gamekit/NumberRange.h"
#include "src/gamekit/Randomizer.h"
#include "src/gamekit/SimpleCalc.h"

namespace MathUtil {

// Draws calculations within the ranges and carry/borrow rules a scene sets, optionally never
// handing out one twice (nor its commuted form).
class SimpleCalcGenerator : public platform::Component {
 public:
  static constexpr int MAX_GEN_ITTERATIONS = 1000;

  bool useAddition = true;
  bool useSubstraction = false;
  bool useMultiplication = false;
  bool useDivision = false;
  bool canHaveTrecere = true;
  bool mustHaveTrecere = false;
  bool specialTrecereCheck = false;
  // Per digit column of the result, most significant first: whether it must carry or borrow.
  std::vector<bool> specialTrecereCheckParams;
  bool multiplicationCanInvertTerms = true;
  VyrUtils::GameUtil::NumberRange firstTermRange;
  VyrUtils::GameUtil::NumberRange secondTermRange;
  // Both ends included.
  VyrUtils::GameUtil::NumberRange resultRange;

  // Text forms handed out with remembering; kept across Configure calls.
  std::vector<std::string> generated;

  // Must run, and be accepted, before GenerateCalc; a refusal logs why and leaves the generator
  // unusable until an accepted one.
  void Configure();
  // None, with the reason logged, when no calculation meeting the settings was found.
  std::optional<SimpleCalc> GenerateCalc(bool remember);

  bool configured() const { return configured_; }
  const std::vector<MathOperation>& operations() const { return operations_; }

  // `count` distinct numbers of [min, max], each within `count` of original and none equal to it.
  // std::invalid_argument when the arguments cannot give that many.
  static std::vector<int> GenerateCloseNumbers(int original, const VyrUtils::GameUtil::NumberRange& range, int count);
  static std::vector<int> GenerateCloseNumbers(int original, int min, int max, int count);

 private:
  bool refuse(const std::string& message);
  // Sets `abort` when the settings cannot judge the calculation, so generating must stop.
  bool acceptable(const SimpleCalc& calc, bool remember, bool& abort) const;
  bool wasGenerated(const std::string& text) const;

  std::optional<VyrUtils::GameUtil::Randomizer> firstTermRandom;
  std::optional<VyrUtils::GameUtil::Randomizer> secondTermRandom;
  std::optional<VyrUtils::GameUtil::Randomizer> opRandom;
  bool configured_ = false;
  std::vector<MathOperation> operations_;
};

}  // namespace MathUtil
