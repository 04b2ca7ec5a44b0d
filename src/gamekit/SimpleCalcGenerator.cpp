/*
 * Draws two terms and an operation at random, builds a calculation from them and repeats until one
 * meets the result range, the carry rules and the memory of earlier texts. Configure validates the
 * settings and gates this: GenerateCalc returns none until a Configure has been accepted. The term
 * randomizers are dropped by Configure and built on the next GenerateCalc, while the operation
 * randomizer is built in Configure itself. GenerateCloseNumbers stands apart, static and using
 * none of this state.
 */
#include "src/gamekit/SimpleCalcGenerator.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <stdexcept>

#include "platform/core/Random.h"
#include "src/common/logging/VYRLogger.h"
#include "src/gamekit/SemiRandom.h"

namespace MathUtil {

using VyrUtils::Common::Logging::VYRLogger;
using VyrUtils::GameUtil::NumberRange;
using VyrUtils::GameUtil::Randomizer;
using VyrUtils::GameUtil::RandomizerRules::SemiRandom;

namespace {

const char* const NEEDS_MUST_HAVE = "Invalid configuration, witch specialTrecereCheck mustHaveTrecere must be true.";

bool addsOrSubtracts(MathOperation op) { return op == MathOperation::ADDITION || op == MathOperation::SUBTRACTION; }

// A range of one value is answered without touching the randomizer.
int drawTerm(const NumberRange& range, Randomizer& random) {
  return range.nrMin == range.nrMax ? range.nrMin : random.getRandom(false);
}

}  // namespace

bool SimpleCalcGenerator::refuse(const std::string& message) {
  VYRLogger::LogError(message, this);
  // The operations may already be the new ones, so the old settings cannot stand either.
  configured_ = false;
  return false;
}

// Only the operation list is copied here. The carry flags and the result range are read again for
// each candidate, so changing them later without another Configure skips these checks.
void SimpleCalcGenerator::Configure() {
  operations_.clear();
  if (useAddition) operations_.push_back(MathOperation::ADDITION);
  if (useSubstraction) operations_.push_back(MathOperation::SUBTRACTION);
  if (useMultiplication) operations_.push_back(MathOperation::MULTIPLICATION);
  if (useDivision) operations_.push_back(MathOperation::DIVISION);
  if (operations_.empty()) {
    refuse("Invalid configuration, no operations where selected!");
    return;
  }
  opRandom = Randomizer::CreateRandomizer<SemiRandom>(operations_, false);

  if (mustHaveTrecere && !canHaveTrecere) {
    refuse("Invalid configuration, mustHaveTrecere means canHaveTrecere must be true.");
    return;
  }
  if (specialTrecereCheck && !canHaveTrecere) {
    refuse("Invalid configuration, canHaveTrecere must be true if specialTrecereCheckParams is true.");
    return;
  }
  bool checkParams = false;
  if (!specialTrecereCheckParams.empty()) {
    if (!specialTrecereCheck) {
      refuse("Invalid configuration, specialTrecereCheck must be true if specialTrecereCheckParams is defined.");
      return;
    }
    if (!mustHaveTrecere) {
      refuse(NEEDS_MUST_HAVE);
      return;
    }
    checkParams = true;
  } else if (specialTrecereCheck) {
    if (!mustHaveTrecere) {
      refuse(NEEDS_MUST_HAVE);
      return;
    }
    checkParams = true;
  }
  if (checkParams) {
    // An nrMax of 100 has three digits, so three entries are needed, from hundreds to ones.
    const size_t digits = std::to_string(resultRange.nrMax).size();
    if (specialTrecereCheckParams.size() != digits) {
      refuse(
          "Invalid configuration, specialTrecereCheckParams length must match the maximum number of digits of a "
          "possible result. (" +
          std::to_string(specialTrecereCheckParams.size()) + "!=" + std::to_string(digits) + ")");
      return;
    }
    if (std::none_of(specialTrecereCheckParams.begin(), specialTrecereCheckParams.end(), [](bool b) { return b; })) {
      refuse("Invalid configuration: At least one element in specialTrecereCheckParams must be true!");
      return;
    }
  }
  const bool productsOrQuotients =
      std::any_of(operations_.begin(), operations_.end(), [](MathOperation op) { return !addsOrSubtracts(op); });
  if (productsOrQuotients && (canHaveTrecere || mustHaveTrecere))
    VYRLogger::LogWarning("Trecere check will not be performed for division and/or multiplication.", this);
  // Dropped so that the next GenerateCalc builds them from the term ranges as they stand then;
  // once built, they are reused until another accepted Configure.
  firstTermRandom.reset();
  secondTermRandom.reset();
  configured_ = true;
}

bool SimpleCalcGenerator::wasGenerated(const std::string& text) const {
  return std::find(generated.begin(), generated.end(), text) != generated.end();
}

// Products and quotients are judged by range and memory alone, since HasTrecere reports true for
// them without analysing anything.
bool SimpleCalcGenerator::acceptable(const SimpleCalc& calc, bool remember, bool& abort) const {
  if (!resultRange.verify(calc.getResult(), NumberRange::ComparisonMethod::EQ)) return false;
  if (addsOrSubtracts(calc.Operation())) {
    std::vector<bool> spots;
    const bool trecere = calc.HasTrecere(spots);
    if (!canHaveTrecere && trecere) return false;
    if (mustHaveTrecere && !trecere) return false;
    if (specialTrecereCheck) {
      // Columns follow the longer term, not the result: with an nrMax of 99, 120-50=70 fits the
      // range but has three columns against two entries.
      if (spots.size() > specialTrecereCheckParams.size()) {
        VYRLogger::LogError("Somethign went wrong, did trecere check for " + std::to_string(spots.size()) +
                                " but only " + std::to_string(specialTrecereCheckParams.size()) +
                                " are defined in specialTrecereCheckParams",
                            this);
        abort = true;
        return false;
      }
      // Pads on the left so that the ones columns line up: for three entries, 17+25=42 gives
      // {false, true}, which becomes {false, false, true}.
      spots.insert(spots.begin(), specialTrecereCheckParams.size() - spots.size(), false);
      if (spots != specialTrecereCheckParams) return false;
    }
  }
  return !(remember && wasGenerated(calc.ToString()));
}

std::optional<SimpleCalc> SimpleCalcGenerator::GenerateCalc(bool remember) {
  if (!configured_) {
    VYRLogger::LogError("Must call Configure before generating any calculations!", this);
    return std::nullopt;
  }
  if (!firstTermRandom) firstTermRandom = Randomizer::CreateRandomizer<SemiRandom>(firstTermRange, false);
  if (!secondTermRandom) secondTermRandom = Randomizer::CreateRandomizer<SemiRandom>(secondTermRange, false);
  try {
    // Refused divisions and rejected candidates use up attempts too, which ends the search when
    // nothing fits.
    for (int attempt = 0; attempt < MAX_GEN_ITTERATIONS; ++attempt) {
      const int first = drawTerm(firstTermRange, *firstTermRandom);
      const int second = drawTerm(secondTermRange, *secondTermRandom);
      // The draw is used as a position in operations_, so the list and opRandom must be rebuilt
      // together.
      const MathOperation op = operations_[static_cast<size_t>(opRandom->getRandom(true))];
      std::optional<SimpleCalc> calc;
      if (!SimpleCalc::Create(first, second, op, calc)) continue;
      bool abort = false;
      if (!acceptable(*calc, remember, abort)) {
        if (abort) return std::nullopt;
        continue;
      }
      // The swap comes after acceptance: the product stays the same, but the first term may now
      // come from secondTermRange.
      if (op == MathOperation::MULTIPLICATION && multiplicationCanInvertTerms && platform::Random::value() <= 0.5f)
        SimpleCalc::Create(second, first, op, calc);
      // Both orders are stored, so acceptable needs to look up only the text as drawn: after
      // 12+7=19, 7+12=19 is refused too.
      if (remember) {
        generated.push_back(calc->ToString());
        if (op == MathOperation::ADDITION || op == MathOperation::MULTIPLICATION)
          generated.push_back(calc->ToString(true));
      }
      return calc;
    }
  } catch (const std::exception& e) {
    // A term range whose ends are the wrong way round has nothing to draw.
    VYRLogger::LogError(std::string("Cannot draw a term from ") + firstTermRange.ToString() + " and " +
                            secondTermRange.ToString() + ": " + e.what(),
                        this);
    return std::nullopt;
  }
  VYRLogger::LogError("MAX_GEN_ITTERATIONS reached, invalid config?", this);
  return std::nullopt;
}

std::vector<int> SimpleCalcGenerator::GenerateCloseNumbers(int original, const NumberRange& range, int count) {
  return GenerateCloseNumbers(original, range.nrMin, range.nrMax, count);
}

// The checks make the loop able to finish: with original inside the range and max - min at least
// count, there are at least count other numbers within reach. For original 3, range 1 to 5 and
// count 4, these are exactly 1, 2, 4 and 5. They are returned in the order drawn, not sorted.
std::vector<int> SimpleCalcGenerator::GenerateCloseNumbers(int original, int min, int max, int count) {
  if (count < 2) throw std::invalid_argument("Invalid value for count, must be greater than 2");
  if (max < min) throw std::invalid_argument("min cannot be smaller than max");
  if (int64_t{max} - min < count)
    throw std::invalid_argument("count cannot be smaller than the difference between min and max");
  if (original < min || original > max)
    throw std::invalid_argument("Original number isnt in the given range, this can/will caouse an infinte loop!");
  std::vector<int> numbers;
  numbers.reserve(static_cast<size_t>(count));
  while (numbers.size() < static_cast<size_t>(count)) {
    // A distance of at least 1 keeps original out, and 64-bit arithmetic keeps the candidate from
    // overflowing near the ends of int.
    const int64_t d = int64_t{platform::Random::range(0, count)} + 1;
    const int64_t candidate = platform::Random::value() < 0.5f ? original - d : original + d;
    if (candidate < min || candidate > max) continue;
    const int n = static_cast<int>(candidate);
    if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) numbers.push_back(n);
  }
  return numbers;
}

}  // namespace MathUtil
