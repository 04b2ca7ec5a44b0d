/*
 * Exercises Randomizer, which draws integers between two inclusive ends and lets a rule object
 * decide which may come. A normal draw skips what the rule blocks and then blocks the value it
 * gives, so DefaultRandomRule yields each value once while SemiRandom bars only the previous one.
 * When nothing can be drawn, the draw throws or, with auto reset, logs, resets the rule and tries
 * once more. Results are random, so the tests compare sets, counts and neighbours instead of fixed
 * sequences.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/testing/storage/StorageTest.h"
#include "src/gamekit/DefaultRandomRule.h"
#include "src/gamekit/Randomizer.h"
#include "src/gamekit/SemiRandom.h"

using platform::LogType;
using ::testing::UnorderedElementsAre;
using ::testing::UnorderedElementsAreArray;
using VyrUtils::GameUtil::IRandomizerRule;
using VyrUtils::GameUtil::NumberRange;
using VyrUtils::GameUtil::Randomizer;
using VyrUtils::GameUtil::RandomizerRules::DefaultRandomRule;
using VyrUtils::GameUtil::RandomizerRules::SemiRandom;

namespace {

// EXHAUSTED is raised when the rule itself reports no numbers left. NOTHING_ALLOWED is raised when
// the rule still claims some but blocks the whole range, or when a reset did not help. AUTO_RESET
// is a log line, not an error. All are compared as whole texts, so the wording must match letter
// for letter.
const char* const EXHAUSTED = "No more numbers left, should use randomRule.Reset maybe?";
const char* const AUTO_RESET = "No more numbers left, auto reseting!";
const char* const NOTHING_ALLOWED = "No value can be drawn";

class RandomizerTest : public platform::testing::StorageTest {
 protected:
  // An exception from getRandom passes straight through, so asking for more than the rule allows
  // ends the test unless auto reset is on.
  static std::vector<int> draw(Randomizer& r, int count, bool doNotUseRules = false) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(r.getRandom(doNotUseRules));
    return values;
  }
  // Both ends are included and max below min gives an empty list; max must be less than INT_MAX,
  // since v has to pass it to end the loop.
  static std::vector<int> range(int min, int max) {
    std::vector<int> values;
    for (int v = min; v <= max; ++v) values.push_back(v);
    return values;
  }
  // The message of the std::runtime_error that the draw raises; empty when it draws.
  static std::string drawError(Randomizer& r) {
    try {
      // A draw that succeeds still uses up a value of the rule.
      r.getRandom(false);
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return "";
  }
  int autoResets() const {
    const std::vector<std::string> logs = messages(LogType::LOG);
    return static_cast<int>(std::count(logs.begin(), logs.end(), AUTO_RESET));
  }
};

// Blocks every value but a few and remembers nothing, so each draw has the same allowed set.
class OnlyThese : public IRandomizerRule<int> {
 public:
  explicit OnlyThese(std::set<int> allowed) : allowed(std::move(allowed)) {}
  bool IsBlocked(int arg) const override { return !allowed.count(arg); }
  // Blocking does nothing, so drawn values stay available and the allowed set never shrinks.
  void addBlock(int) override {}
  void removeBlock(int) override {}
  int getLastBlock() const override { return 0; }
  bool hasNumbersLeft() const override { return true; }
  int getNumbersLeft() const override { return static_cast<int>(allowed.size()); }
  void Reset() override {}

 private:
  std::set<int> allowed;
};

TEST_F(RandomizerTest, GivesEveryValueOnceThenFailsAndStaysExhausted) {
  // One pass could come out right by luck, so the order is drawn afresh twenty times.
  for (int round = 0; round < 20; ++round) {
    Randomizer r(0, 2, false);
    EXPECT_THAT(draw(r, 3), UnorderedElementsAre(0, 1, 2));
    EXPECT_FALSE(r.randomRule->hasNumbersLeft());
    EXPECT_EQ(drawError(r), EXHAUSTED);
    // The second failure shows that a failed draw does not reset the rule.
    EXPECT_EQ(drawError(r), EXHAUSTED);
    EXPECT_EQ(r.randomRule->getNumbersLeft(), 0);
  }
  EXPECT_TRUE(console().empty());
}

TEST_F(RandomizerTest, AutoResetLogsAndStartsANewOrderEachTime) {
  Randomizer r(0, 2, true);
  // Twelve draws from three values make four full orders. The rule runs out before draws 4, 7 and
  // 10, which gives three resets; the last order is used up but no draw follows it.
  std::vector<int> values = draw(r, 12);
  for (int order = 0; order < 4; ++order)
    EXPECT_THAT(std::vector<int>(values.begin() + order * 3, values.begin() + order * 3 + 3),
                UnorderedElementsAre(0, 1, 2));
  EXPECT_EQ(autoResets(), 3);
  EXPECT_THAT(messages(LogType::LOG), ::testing::Each(AUTO_RESET));
}

TEST_F(RandomizerTest, ArrayListAndRangeFormsDrawTheirOwnRange) {
  // Only the sizes matter: five elements give the range 0 to 4, four give 0 to 3, and the contents
  // 7, 8, 9 below are never drawn as values.
  const std::array<char, 5> array{};
  const std::vector<std::string> list(4);
  const int cArray[3] = {7, 8, 9};
  std::vector<Randomizer> randomizers{
      Randomizer(array, false),
      Randomizer(list, std::make_shared<DefaultRandomRule>(0, 3), false),
      Randomizer(cArray, false),
      Randomizer(NumberRange(2, 6), false),
      Randomizer(NumberRange(6, 9), std::make_shared<DefaultRandomRule>(6, 9), false),
      Randomizer::CreateRandomizer<DefaultRandomRule>(array, false),
      Randomizer::CreateRandomizer<DefaultRandomRule>(list, false),
      Randomizer::CreateRandomizer<DefaultRandomRule>(NumberRange(-3, -1), false),
      Randomizer::CreateRandomizer<DefaultRandomRule>(10, 14, false),
  };
  // The pairs match the randomizers by index, so an entry added to one list needs its partner at
  // the same place in the other.
  const std::vector<std::pair<int, int>> expected{{0, 4}, {0, 3}, {0, 2},   {2, 6},  {6, 9},
                                                  {0, 4}, {0, 3}, {-3, -1}, {10, 14}};
  for (size_t i = 0; i < randomizers.size(); ++i) {
    SCOPED_TRACE(i);
    Randomizer& r = randomizers[i];
    EXPECT_EQ(r.Min(), expected[i].first);
    EXPECT_EQ(r.Max(), expected[i].second);
    // Drawing max - min + 1 values uses the range up exactly; -3 to -1 takes three draws.
    EXPECT_THAT(draw(r, r.Max() - r.Min() + 1), UnorderedElementsAreArray(range(r.Min(), r.Max())));
    EXPECT_EQ(drawError(r), EXHAUSTED);
  }
}

TEST_F(RandomizerTest, CreateRandomizerGivesTheRuleTheSameRange) {
  Randomizer semi = Randomizer::CreateRandomizer<SemiRandom>(std::vector<int>(4), false);
  // The cast succeeds only if the template argument really chose the rule's type.
  EXPECT_NE(std::dynamic_pointer_cast<SemiRandom>(semi.randomRule), nullptr);
  EXPECT_EQ(semi.Max(), 3);
  Randomizer plain = Randomizer::CreateRandomizer<DefaultRandomRule>(NumberRange(1, 9), false);
  EXPECT_EQ(plain.randomRule->getNumbersLeft(), 9);
}

TEST_F(RandomizerTest, PreBlockedValuesAreSkippedAndCountAsDrawn) {
  for (int round = 0; round < 20; ++round) {
    Randomizer r(1, 5, false);
    r.randomRule->addBlock(3);
    // A block set by hand is recorded like a drawn value, so it also becomes the last block.
    EXPECT_EQ(r.randomRule->getLastBlock(), 3);
    EXPECT_EQ(r.randomRule->getNumbersLeft(), 4);
    std::vector<int> values = draw(r, 4);
    EXPECT_THAT(values, UnorderedElementsAre(1, 2, 4, 5));
    EXPECT_EQ(r.randomRule->getLastBlock(), values.back());
    EXPECT_EQ(drawError(r), EXHAUSTED);
  }
  // Outside the range it still uses up a value.
  Randomizer r(1, 3, false);
  // The count goes by the number of blocks: 40 takes one of the three places, so two draws exhaust
  // the rule although one value in range never came.
  r.randomRule->addBlock(40);
  draw(r, 2);
  EXPECT_EQ(drawError(r), EXHAUSTED);
}

TEST_F(RandomizerTest, DefaultRuleBlocksEachValueOnceAndForgetsOnReset) {
  DefaultRandomRule rule(0, 9);
  rule.addBlock(2);
  rule.addBlock(4);
  // Blocking 2 again changes nothing: two of ten values are blocked, which leaves 8, and the last
  // block stays 4.
  rule.addBlock(2);
  EXPECT_EQ(rule.getNumbersLeft(), 8);
  EXPECT_EQ(rule.getLastBlock(), 4);
  // Freeing a value that is not blocked must not raise the count.
  rule.removeBlock(7);
  EXPECT_EQ(rule.getNumbersLeft(), 8);
  rule.removeBlock(2);
  EXPECT_EQ(rule.getNumbersLeft(), 9);
  EXPECT_FALSE(rule.IsBlocked(2));
  rule.removeBlock(2);
  EXPECT_EQ(rule.getNumbersLeft(), 9);
  EXPECT_TRUE(rule.IsBlocked(4));

  rule.Reset();
  EXPECT_FALSE(rule.IsBlocked(4));
  EXPECT_EQ(rule.getNumbersLeft(), 10);
  // Reset frees the values but keeps the memory of the last block.
  EXPECT_EQ(rule.getLastBlock(), 4);
  EXPECT_EQ(DefaultRandomRule(0, 9).getLastBlock(), 0);
}

TEST_F(RandomizerTest, SemiRandomNeverRepeatsAtOnceAndNeverRunsOut) {
  Randomizer r = Randomizer::CreateRandomizer<SemiRandom>(0, 3, false);
  // With this many draws it is practically impossible for one of the four values to be missing by
  // chance.
  std::vector<int> values = draw(r, 2000);
  for (size_t i = 1; i < values.size(); ++i) ASSERT_NE(values[i], values[i - 1]) << "at " << i;
  EXPECT_EQ(std::set<int>(values.begin(), values.end()), (std::set<int>{0, 1, 2, 3}));
  EXPECT_TRUE(r.randomRule->hasNumbersLeft());
  // At most one value is blocked at a time, so the rule reports INT_MAX as a count that never runs
  // down.
  EXPECT_EQ(r.randomRule->getNumbersLeft(), INT_MAX);
  EXPECT_EQ(r.randomRule->getLastBlock(), values.back());

  // The "nothing drawn yet" marker lies below the range, so the lowest value can come first.
  std::set<int> firsts;
  // Each draw uses a new randomizer with its own rule, so all hundred are first draws; a marker
  // inside the range would keep one value from ever appearing.
  for (int i = 0; i < 100; ++i) firsts.insert(Randomizer::CreateRandomizer<SemiRandom>(0, 3, false).getRandom(false));
  EXPECT_EQ(firsts, (std::set<int>{0, 1, 2, 3}));
  EXPECT_TRUE(console().empty());
}

TEST_F(RandomizerTest, SemiRandomRemoveBlockAndResetFreeThePreviousValue) {
  SemiRandom rule(0, 3);
  EXPECT_FALSE(rule.IsBlocked(0));
  rule.addBlock(2);
  EXPECT_TRUE(rule.IsBlocked(2));
  rule.removeBlock(3);  // whatever value is named
  EXPECT_FALSE(rule.IsBlocked(2));
  rule.addBlock(1);
  rule.Reset();
  EXPECT_FALSE(rule.IsBlocked(1));
  EXPECT_EQ(rule.getLastBlock(), 1);
}

TEST_F(RandomizerTest, DrawsWithoutRulesRepeatAndLeaveTheRuleAlone) {
  Randomizer r(0, 2, false);
  r.randomRule->addBlock(1);
  std::vector<int> values = draw(r, 60, true);
  EXPECT_EQ(std::set<int>(values.begin(), values.end()), (std::set<int>{0, 1, 2}));
  // One value of three was blocked by hand, and the sixty draws without rules added no more.
  EXPECT_EQ(r.randomRule->getNumbersLeft(), 2);
  EXPECT_EQ(r.randomRule->getLastBlock(), 1);
  EXPECT_TRUE(r.randomRule->IsBlocked(1));
  EXPECT_FALSE(r.randomRule->IsBlocked(0));

  // Also when the rule is exhausted.
  draw(r, 2);
  EXPECT_EQ(drawError(r), EXHAUSTED);
  EXPECT_NO_THROW(draw(r, 5, true));
}

TEST_F(RandomizerTest, DrawWithAGivenRuleUsesThatRule) {
  Randomizer r(0, 4, false);
  SemiRandom other(0, 4);
  for (int i = 0; i < 10; ++i) r.getRandom(other);
  // All five values are still free because the blocks went to the rule passed in, not to the
  // randomizer's own.
  EXPECT_EQ(r.randomRule->getNumbersLeft(), 5);
}

// Each of these used to redraw for ever.
TEST_F(RandomizerTest, ADrawThatNoValueCanSatisfyFailsOrResetsOnce) {
  struct Case {
    const char* name;
    int min, max;
    std::shared_ptr<IRandomizerRule<int>> rule;
    int goodDraws;  // before the first draw that nothing satisfies
    std::string withoutAutoReset;
    bool drawsAfterReset;
  };
  // In the first case 5 is drawn once and then barred as the previous value, while the rule still
  // claims numbers. In the second the rule counts ten values, so after three draws it reports
  // seven left though 0 to 2 are all blocked. The last two ranges hold nothing even after a reset.
  const std::vector<Case> cases{
      {"one value, no repeat", 5, 5, std::make_shared<SemiRandom>(5, 5), 1, NOTHING_ALLOWED, true},
      {"rule wider than the range", 0, 2, std::make_shared<DefaultRandomRule>(0, 9), 3, NOTHING_ALLOWED, true},
      {"empty range", 0, -1, std::make_shared<DefaultRandomRule>(0, -1), 0, EXHAUSTED, false},
      {"empty range, no repeat", 0, -1, std::make_shared<SemiRandom>(0, -1), 0, NOTHING_ALLOWED, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool autoReset : {false, true}) {
      SCOPED_TRACE(autoReset);
      clearConsole();
      // The two passes share one rule object, so blocks left by the first must go before the
      // second.
      c.rule->Reset();
      Randomizer r(c.min, c.max, c.rule, autoReset);
      draw(r, c.goodDraws);
      if (!autoReset) {
        EXPECT_EQ(drawError(r), c.withoutAutoReset);
        EXPECT_EQ(autoResets(), 0);
      } else if (c.drawsAfterReset) {
        // The first of these draws finds nothing, resets and then succeeds; the others need no
        // further reset.
        std::vector<int> again = draw(r, c.goodDraws);
        EXPECT_THAT(again, UnorderedElementsAreArray(range(c.min, c.max)));
        EXPECT_EQ(autoResets(), 1);
      } else {
        EXPECT_EQ(drawError(r), NOTHING_ALLOWED);
        EXPECT_EQ(autoResets(), 1);  // once per draw, never in a loop
      }
    }
  }
  // A list with no elements gives the range 0 to -1.
  std::vector<int> none;
  EXPECT_EQ(Randomizer(none, false).Max(), -1);
  Randomizer empty(none, true);
  // Neither turning the rules off nor auto reset can produce a value from an empty range, so the
  // draw must throw.
  EXPECT_THROW(empty.getRandom(true), std::runtime_error);
}

TEST_F(RandomizerTest, TheLastFewValuesAreEquallyLikely) {
  // Redrawing almost always misses here, so the draw must pick among what is left itself.
  Randomizer r(0, 1999, std::make_shared<OnlyThese>(std::set<int>{0, 1000, 1999}), false);
  std::map<int, int> counts;
  for (int value : draw(r, 1500)) ++counts[value];
  ASSERT_EQ(counts.size(), 3u);
  // Each value is expected 1500 / 3 = 500 times with a standard deviation of about 18, so a margin
  // of 80 leaves chance failures very rare.
  for (auto [value, count] : counts) EXPECT_NEAR(count, 500, 80) << value;
}

TEST_F(RandomizerTest, RangesAtTheEndsOfIntWork) {
  // Here max + 1 does not fit an int, so neither the pick nor the count may rely on it.
  Randomizer top(INT_MAX - 1, INT_MAX, false);
  EXPECT_THAT(draw(top, 2), UnorderedElementsAre(INT_MAX - 1, INT_MAX));
  EXPECT_EQ(drawError(top), EXHAUSTED);
  for (int v : draw(top, 20, true)) EXPECT_GE(v, INT_MAX - 1);

  Randomizer whole(INT_MIN, INT_MAX, false);
  // The full range holds 2^32 values, more than an int can count, so the number left is capped at
  // INT_MAX and stays there after a draw.
  EXPECT_EQ(whole.randomRule->getNumbersLeft(), INT_MAX);
  std::vector<int> values = draw(whole, 50, true);
  EXPECT_TRUE(std::any_of(values.begin(), values.end(), [](int v) { return v < 0; }));
  EXPECT_TRUE(std::any_of(values.begin(), values.end(), [](int v) { return v > 0; }));
  whole.getRandom(false);
  EXPECT_EQ(whole.randomRule->getNumbersLeft(), INT_MAX);

  // No int lies below INT_MIN, so this range leaves no room for a marker beneath it; with two
  // values, barring the previous one must make them alternate.
  Randomizer semi = Randomizer::CreateRandomizer<SemiRandom>(INT_MIN, INT_MIN + 1, false);
  std::vector<int> alternating = draw(semi, 6);
  for (size_t i = 1; i < alternating.size(); ++i) EXPECT_NE(alternating[i], alternating[i - 1]);
}

TEST_F(RandomizerTest, ARuleIsRequired) {
  EXPECT_THROW(Randomizer(0, 3, nullptr, false), std::invalid_argument);
  EXPECT_THROW(Randomizer(NumberRange(0, 3), nullptr, false), std::invalid_argument);
  Randomizer r(0, 3, false);
  // The rule is a public field and can be cleared after construction, so the draw has to check
  // again, this time with a runtime_error.
  r.randomRule = nullptr;
  EXPECT_THROW(r.getRandom(false), std::runtime_error);
}

}  // namespace
