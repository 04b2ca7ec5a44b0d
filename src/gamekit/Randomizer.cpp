#include "src/gamekit/Randomizer.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "platform/core/Random.h"
#include "src/common/logging/VYRLogger.h"

namespace VyrUtils::GameUtil {

using VyrUtils::Common::Logging::VYRLogger;

namespace {

// Uniform in [0, span) for span in [1, 2^32]: a whole int range holds 2^32 values.
uint64_t uniformBelow(uint64_t span) {
  constexpr uint64_t WORDS = uint64_t{1} << 32;
  const uint64_t limit = WORDS - WORDS % span;
  uint64_t r;
  do r = platform::Random::nextUInt();
  while (r >= limit);
  return r % span;
}

// Before giving up on redrawing and counting what is left. With this many misses in a row the
// allowed values are a small share of the range.
constexpr int REJECTION_TRIES = 32;

}  // namespace

Randomizer::Randomizer(int min, int max, bool autoReset)
    : Randomizer(min, max, std::make_shared<RandomizerRules::DefaultRandomRule>(min, max), autoReset) {}

Randomizer::Randomizer(int min, int max, Rule rules, bool autoReset)
    : randomRule(std::move(rules)), autoReset(autoReset), min(min), max(max) {
  if (!randomRule) throw std::invalid_argument("Value cannot be null. (Parameter 'rules')");
}

Randomizer::Randomizer(const NumberRange& minMax, bool autoReset) : Randomizer(minMax.nrMin, minMax.nrMax, autoReset) {}

Randomizer::Randomizer(const NumberRange& minMax, Rule rules, bool autoReset)
    : Randomizer(minMax.nrMin, minMax.nrMax, std::move(rules), autoReset) {}

int Randomizer::lastIndex(std::size_t length) {
  if (length > static_cast<std::size_t>(std::numeric_limits<int>::max()) + 1)
    throw std::out_of_range("Too many elements to draw an index from");
  return static_cast<int>(static_cast<int64_t>(length) - 1);
}

int Randomizer::getRandom(bool doNotUseRules) {
  if (!doNotUseRules) {
    if (!randomRule) throw std::runtime_error("randomRule is not set");
    return getRandom(*randomRule);
  }
  if (max < min) throw std::runtime_error("No value can be drawn");
  return static_cast<int>(min + static_cast<int64_t>(uniformBelow(static_cast<uint64_t>(int64_t{max} - min + 1))));
}

int Randomizer::getRandom(IRandomizerRule<int>& rule) {
  bool wasReset = false;
  if (!rule.hasNumbersLeft()) {
    if (!autoReset) throw std::runtime_error("No more numbers left, should use randomRule.Reset maybe?");
    resetRule(rule);
    wasReset = true;
  }
  std::optional<int> value = drawAllowed(rule);
  // A rule can still count values left that lie outside this range, or block the only value.
  if (!value && autoReset && !wasReset) {
    resetRule(rule);
    value = drawAllowed(rule);
  }
  if (!value) throw std::runtime_error("No value can be drawn");
  rule.addBlock(*value);
  return *value;
}

void Randomizer::resetRule(IRandomizerRule<int>& rule) const {
  rule.Reset();
  VYRLogger::Log("No more numbers left, auto reseting!");
}

std::optional<int> Randomizer::drawAllowed(const IRandomizerRule<int>& rule) const {
  if (max < min) return std::nullopt;
  const uint64_t span = static_cast<uint64_t>(int64_t{max} - min + 1);
  for (int i = 0; i < REJECTION_TRIES; ++i) {
    const int value = static_cast<int>(min + static_cast<int64_t>(uniformBelow(span)));
    if (!rule.IsBlocked(value)) return value;
  }
  // Redrawing would rarely hit what is left, and never end when nothing is: pick among the
  // allowed values directly. Either way every allowed value is equally likely.
  uint64_t allowed = 0;
  for (int64_t v = min; v <= max; ++v) allowed += rule.IsBlocked(static_cast<int>(v)) ? 0 : 1;
  if (allowed == 0) return std::nullopt;
  uint64_t pick = uniformBelow(allowed);
  for (int64_t v = min;; ++v)
    if (!rule.IsBlocked(static_cast<int>(v)) && pick-- == 0) return static_cast<int>(v);
}

}  // namespace VyrUtils::GameUtil
