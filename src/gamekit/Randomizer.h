#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <ranges>
#include <utility>

#include "src/gamekit/DefaultRandomRule.h"
#include "src/gamekit/IRandomizerRule.h"
#include "src/gamekit/NumberRange.h"

namespace VyrUtils::GameUtil {

// Draws integers uniformly from [Min, Max] and lets its rule veto values that came up already.
// Over an array or list it draws indexes; only the length counts, the elements are not kept.
// Copies share the rule.
class Randomizer {
 public:
  using Rule = std::shared_ptr<IRandomizerRule<int>>;

  Rule randomRule;

  // Each without a rule gets a DefaultRandomRule over its own range. A rule may be none only
  // there: std::invalid_argument.
  Randomizer(int min, int max, bool autoReset);
  Randomizer(int min, int max, Rule rules, bool autoReset);
  Randomizer(const NumberRange& minMax, bool autoReset);
  Randomizer(const NumberRange& minMax, Rule rules, bool autoReset);
  template <std::ranges::sized_range C>
  Randomizer(const C& array, bool autoReset) : Randomizer(0, lastIndex(std::ranges::size(array)), autoReset) {}
  template <std::ranges::sized_range C>
  Randomizer(const C& array, Rule rules, bool autoReset)
      : Randomizer(0, lastIndex(std::ranges::size(array)), std::move(rules), autoReset) {}

  // A randomizer whose rule is a new T(min, max) over the same range.
  template <class T>
  static Randomizer CreateRandomizer(int min, int max, bool autoReset) {
    return Randomizer(min, max, std::make_shared<T>(min, max), autoReset);
  }
  template <class T>
  static Randomizer CreateRandomizer(const NumberRange& minMax, bool autoReset) {
    return CreateRandomizer<T>(minMax.nrMin, minMax.nrMax, autoReset);
  }
  template <class T, std::ranges::sized_range C>
  static Randomizer CreateRandomizer(const C& array, bool autoReset) {
    return CreateRandomizer<T>(0, lastIndex(std::ranges::size(array)), autoReset);
  }

  int Min() const { return min; }
  int Max() const { return max; }

  // With doNotUseRules a plain uniform draw that neither asks nor tells the rule; otherwise the
  // rule-based draw with randomRule.
  int getRandom(bool doNotUseRules);
  // A uniform draw among the values of the range that the rule allows, which it then blocks.
  // When the rule has nothing left, or allows nothing in the range: with autoReset the rule is
  // reset once and the draw goes on; otherwise std::runtime_error. Also std::runtime_error when
  // even a fresh rule allows nothing (an empty range, say).
  int getRandom(IRandomizerRule<int>& rule);

 private:
  static int lastIndex(std::size_t length);
  void resetRule(IRandomizerRule<int>& rule) const;
  std::optional<int> drawAllowed(const IRandomizerRule<int>& rule) const;

  bool autoReset;
  int min;
  int max;
};

}  // namespace VyrUtils::GameUtil
