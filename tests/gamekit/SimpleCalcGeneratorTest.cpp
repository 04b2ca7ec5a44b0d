/*
 * Checks how a generator of small sums, differences, products and quotients obeys its settings,
 * and how it picks wrong answers close to a right one. A test sets public fields on a
 * SimpleCalcGenerator component, calls Configure to have them checked, then calls GenerateCalc,
 * which gives a calculation or an empty optional with an error in the console. Its argument
 * decides whether results are remembered in the generated list and kept from coming again. Fixing
 * both terms to one value makes the outcome predictable in spite of the random draw. Console
 * output builds up within a test, so some tests clear it between cases.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/testing/EngineTest.h"
#include "src/gamekit/SimpleCalcGenerator.h"

using MathUtil::MathOperation;
using MathUtil::SimpleCalc;
using MathUtil::SimpleCalcGenerator;
using platform::LogType;
using VyrUtils::GameUtil::NumberRange;

namespace {

// Compared with the console text as whole messages in several tests, so the spelling has to match
// the generator's output character for character.
const char* const NOT_CONFIGURED = "Must call Configure before generating any calculations!";
const char* const EXHAUSTED = "MAX_GEN_ITTERATIONS reached, invalid config?";

// A range with equal bounds holds exactly one number, which takes the chance out of drawing a
// term.
NumberRange only(int n) {
  NumberRange r;
  r.nrMin = n;
  r.nrMax = n;
  return r;
}

NumberRange range(int min, int max) { return NumberRange(min, max); }

class SimpleCalcGeneratorTest : public platform::testing::EngineTest {
 protected:
  SimpleCalcGenerator& generator() { return object("Generator").addComponent<SimpleCalcGenerator>(); }

  // A generator whose terms are always `first` and `second`.
  SimpleCalcGenerator& fixed(int first, int second, NumberRange result) {
    // Each call adds a new component, so nothing remembered by an earlier generator carries over.
    // Configure is left to the caller, because the tests still change settings after this.
    SimpleCalcGenerator& g = generator();
    g.firstTermRange = only(first);
    g.secondTermRange = only(second);
    g.resultRange = result;
    return g;
  }

  // Turns an empty optional into "none", so that found and not found can be compared in one
  // expectation.
  static std::string text(const std::optional<SimpleCalc>& calc) { return calc ? calc->ToString() : "none"; }
};

}  // namespace

TEST_F(SimpleCalcGeneratorTest, EachRuleDecidesOverFixedTerms) {
  struct Case {
    const char* name;
    int first, second;
    NumberRange result;
    std::function<void(SimpleCalcGenerator&)> settings;
    const char* expected;  // "none" when nothing can be found
  };
  // Nothing to change: addition is the operation a new generator has switched on. That is also why
  // the other operations below first switch it off; otherwise a sum could be drawn instead.
  const auto add = [](SimpleCalcGenerator&) {};
  const auto subtract = [](SimpleCalcGenerator& g) {
    g.useAddition = false;
    g.useSubstraction = true;
  };
  const auto divide = [](SimpleCalcGenerator& g) {
    g.useAddition = false;
    g.useDivision = true;
  };
  const auto noTrecere = [](SimpleCalcGenerator& g) { g.canHaveTrecere = false; };
  const auto mustTrecere = [](SimpleCalcGenerator& g) { g.mustHaveTrecere = true; };
  const auto columns = [](std::vector<bool> p, bool sub = false) {
    // Captures by value, because the returned function runs long after the parameters of columns
    // are gone. It sets both flags along with the list, since Configure refuses a column list
    // without them.
    return [p, sub](SimpleCalcGenerator& g) {
      g.mustHaveTrecere = g.specialTrecereCheck = true;
      g.specialTrecereCheckParams = p;
      if (sub) {
        g.useAddition = false;
        g.useSubstraction = true;
      }
    };
  };
  // Column lists run from the highest digit to the units and have as many entries as the largest
  // allowed result has digits. For 58+7 the units give 15 and carry while the tens do not, so
  // {false, true} matches. 99+1 is analysed as two columns, {true, true}, but a limit of 100 asks
  // for three, so a leading false is added before comparing. Both ends of a result range are
  // included, as 3+4=7 shows with 7..9 and with 5..7.
  const std::vector<Case> cases{
      {"result at the lower end", 3, 4, range(7, 9), add, "3+4=7"},
      {"result at the upper end", 3, 4, range(5, 7), add, "3+4=7"},
      {"result below the range", 3, 4, range(8, 9), add, "none"},
      {"result above the range", 3, 4, range(0, 6), add, "none"},
      {"carry not allowed", 58, 7, range(0, 99), noTrecere, "none"},
      {"no carry, not allowed", 45, 32, range(0, 99), noTrecere, "45+32=77"},
      {"borrow not allowed", 52, 7, range(0, 99), [&](SimpleCalcGenerator& g) { subtract(g), noTrecere(g); }, "none"},
      {"carry required", 58, 7, range(0, 99), mustTrecere, "58+7=65"},
      {"carry required, none", 45, 32, range(0, 99), mustTrecere, "none"},
      {"carry from the units", 58, 7, range(0, 99), columns({false, true}), "58+7=65"},
      {"no carry from the units", 45, 32, range(0, 99), columns({false, true}), "none"},
      {"shorter analysis padded", 99, 1, range(0, 100), columns({false, true, true}), "99+1=100"},
      {"borrow from the units", 52, 7, range(0, 99), columns({false, true}, true), "52-7=45"},
      {"exact division", 8, 2, range(0, 9), divide, "8/2=4"},
      {"inexact division", 7, 2, range(0, 9), divide, "none"},
      {"division by zero", 7, 0, range(0, 9), divide, "none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the exhaustion error of an earlier "none" case would still be found by the
    // check on the next case.
    clearConsole();
    SimpleCalcGenerator& g = fixed(c.first, c.second, c.result);
    c.settings(g);
    g.Configure();
    ASSERT_TRUE(g.configured());
    EXPECT_EQ(text(g.GenerateCalc(false)), c.expected);
    // The error must appear exactly when nothing was found, so a success that also logs it fails
    // as well.
    EXPECT_EQ(logged(LogType::ERROR, EXHAUSTED), std::string(c.expected) == "none");
  }
}

TEST_F(SimpleCalcGeneratorTest, AnAnalysisLongerThanTheColumnsEndsAtOnce) {
  // 100-1=99 fits the result range, whose two digits ask for two columns, so Configure accepts the
  // settings. The borrow analysis however covers the three digits of 100, which cannot be matched
  // against two columns.
  SimpleCalcGenerator& g = fixed(100, 1, range(0, 99));
  g.useAddition = false;
  g.useSubstraction = g.mustHaveTrecere = g.specialTrecereCheck = true;
  g.specialTrecereCheckParams = {false, true};
  g.Configure();
  ASSERT_TRUE(g.configured());
  EXPECT_FALSE(g.GenerateCalc(true));
  // The list holds this single message and no exhaustion error: generation stops at the first
  // mismatch and does not go on drawing.
  EXPECT_EQ(messages(LogType::ERROR),
            std::vector<std::string>{
                "Somethign went wrong, did trecere check for 3 but only 2 are defined in specialTrecereCheckParams"});
  // Remembering was requested, but a calculation that was not handed out must not be recorded.
  EXPECT_TRUE(g.generated.empty());
}

TEST_F(SimpleCalcGeneratorTest, RememberingBlocksCommutedSumsAndProductsButNotDifferences) {
  SimpleCalcGenerator& sums = fixed(3, 4, range(0, 20));
  sums.Configure();
  EXPECT_EQ(text(sums.GenerateCalc(true)), "3+4=7");
  // Both orders are stored after one sum, which is what blocks 4+3 further down.
  EXPECT_EQ(sums.generated, (std::vector<std::string>{"3+4=7", "4+3=7"}));
  EXPECT_EQ(text(sums.GenerateCalc(false)), "3+4=7") << "without remembering nothing is excluded";
  // The same generator is configured again with the terms exchanged. The refusal that follows
  // shows that Configure keeps the list of remembered calculations.
  sums.firstTermRange = only(4);
  sums.secondTermRange = only(3);
  sums.Configure();
  EXPECT_FALSE(sums.GenerateCalc(true)) << "the commuted sum was handed out";
  EXPECT_TRUE(logged(LogType::ERROR, EXHAUSTED));

  SimpleCalcGenerator& differences = fixed(9, 4, range(-9, 9));
  differences.useAddition = false;
  differences.useSubstraction = true;
  differences.Configure();
  EXPECT_EQ(text(differences.GenerateCalc(true)), "9-4=5");
  // Only the one form is stored, since 4-9 is a different calculation from 9-4. The next call
  // fails because the fixed terms offer nothing else.
  EXPECT_EQ(differences.generated, std::vector<std::string>{"9-4=5"});
  EXPECT_FALSE(differences.GenerateCalc(true));

  SimpleCalcGenerator& products = fixed(3, 4, range(0, 20));
  products.useAddition = false;
  products.useMultiplication = true;
  // Keeps the first product in the order 3*4, so that the stored text can be predicted.
  products.multiplicationCanInvertTerms = false;
  products.Configure();
  EXPECT_EQ(text(products.GenerateCalc(true)), "3*4=12");
  EXPECT_EQ(products.generated, (std::vector<std::string>{"3*4=12", "4*3=12"}));
  // Swapping is now allowed, yet both orders are already remembered, so neither can be handed out.
  products.multiplicationCanInvertTerms = true;
  EXPECT_FALSE(products.GenerateCalc(true));
}

TEST_F(SimpleCalcGeneratorTest, ProductsMaySwapTheirTerms) {
  std::set<std::string> seen;
  // The terms are fixed, so the seed can only influence the order. Forty seeds are tried so that
  // both orders turn up, and seeding makes the run repeatable.
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    platform::Random::seed(seed);
    SimpleCalcGenerator& g = fixed(3, 4, range(0, 20));
    g.useAddition = false;
    g.useMultiplication = true;
    g.Configure();
    seen.insert(text(g.GenerateCalc(false)));
  }
  EXPECT_EQ(seen, (std::set<std::string>{"3*4=12", "4*3=12"}));

  SimpleCalcGenerator& kept = fixed(3, 4, range(0, 20));
  kept.useAddition = false;
  kept.useMultiplication = true;
  kept.multiplicationCanInvertTerms = false;
  kept.Configure();
  // Repeated draws, because a single one could show the right order by chance even if the setting
  // were ignored.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(text(kept.GenerateCalc(false)), "3*4=12");
}

TEST_F(SimpleCalcGeneratorTest, EverySumBelowTenOnceThenNone) {
  SimpleCalcGenerator& g = generator();
  g.firstTermRange = range(0, 9);
  g.secondTermRange = range(0, 9);
  g.resultRange = range(0, 9);
  // Excludes nothing here: a sum of at most 9 has no carry.
  g.canHaveTrecere = false;
  g.Configure();
  std::set<std::pair<int, int>> pairs;
  // Thirty is the exact number of different sums. There are 55 ordered pairs from 0..9 with a sum
  // of at most 9; five of them have equal terms (0+0 to 4+4), and the other 50 form 25 commuted
  // pairs, giving 25+5=30. The last call has one pair left to find and must still reach it before
  // giving up.
  for (int i = 0; i < 30; ++i) {
    auto calc = g.GenerateCalc(true);
    ASSERT_TRUE(calc) << i;
    EXPECT_LT(calc->getResult(), 10);
    const int a = calc->FirstTerm(), b = calc->SecondTerm();
    // Ordering the two terms makes 2+5 and 5+2 the same entry, so a commuted repeat fails the
    // insertion.
    EXPECT_TRUE(pairs.insert({std::min(a, b), std::max(a, b)}).second) << calc->ToString() << " came again";
  }
  EXPECT_TRUE(messages(LogType::ERROR).empty());
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(g.GenerateCalc(true));
  // One error for each of the two failed calls: running out is reported again every time and does
  // not end the generator's use.
  EXPECT_EQ(messages(LogType::ERROR), std::vector<std::string>(2, EXHAUSTED));
}

TEST_F(SimpleCalcGeneratorTest, ConfigureRefusesContradictorySettings) {
  struct Case {
    const char* name;
    std::function<void(SimpleCalcGenerator&)> settings;
    std::string error;
  };
  const std::string needsMust = "Invalid configuration, witch specialTrecereCheck mustHaveTrecere must be true.";
  // Some rows break more than one rule, and the expected text then fixes which check comes first.
  // With specialTrecereCheck alone, both the must flag and the columns are missing, and the must
  // flag is reported. The digit count in the length messages is 2 because the result range used
  // below ends at 99.
  const std::vector<Case> cases{
      {"no operations", [](SimpleCalcGenerator& g) { g.useAddition = false; },
       "Invalid configuration, no operations where selected!"},
      {"must without can",
       [](SimpleCalcGenerator& g) {
         g.mustHaveTrecere = true;
         g.canHaveTrecere = false;
       },
       "Invalid configuration, mustHaveTrecere means canHaveTrecere must be true."},
      {"special without can",
       [](SimpleCalcGenerator& g) {
         g.specialTrecereCheck = true;
         g.canHaveTrecere = false;
       },
       "Invalid configuration, canHaveTrecere must be true if specialTrecereCheckParams is true."},
      {"columns without special",
       [](SimpleCalcGenerator& g) {
         g.specialTrecereCheckParams = {false, true};
       },
       "Invalid configuration, specialTrecereCheck must be true if specialTrecereCheckParams is defined."},
      {"columns without must",
       [](SimpleCalcGenerator& g) {
         g.specialTrecereCheck = true;
         g.specialTrecereCheckParams = {false, true};
       },
       needsMust},
      {"special without columns nor must", [](SimpleCalcGenerator& g) { g.specialTrecereCheck = true; }, needsMust},
      {"special without columns", [](SimpleCalcGenerator& g) { g.specialTrecereCheck = g.mustHaveTrecere = true; },
       "Invalid configuration, specialTrecereCheckParams length must match the maximum number of digits of a "
       "possible result. (0!=2)"},
      {"too few columns",
       [](SimpleCalcGenerator& g) {
         g.specialTrecereCheck = g.mustHaveTrecere = true;
         g.specialTrecereCheckParams = {true};
       },
       "Invalid configuration, specialTrecereCheckParams length must match the maximum number of digits of a "
       "possible result. (1!=2)"},
      {"no column set",
       [](SimpleCalcGenerator& g) {
         g.specialTrecereCheck = g.mustHaveTrecere = true;
         g.specialTrecereCheckParams = {false, false};
       },
       "Invalid configuration: At least one element in specialTrecereCheckParams must be true!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clearConsole();
    SimpleCalcGenerator& g = fixed(3, 4, range(0, 99));
    c.settings(g);
    g.Configure();
    EXPECT_FALSE(g.configured());
    // Exactly one message, so Configure has to stop at the first rule that is broken.
    EXPECT_EQ(messages(LogType::ERROR), std::vector<std::string>{c.error});
    EXPECT_FALSE(g.GenerateCalc(true));
    EXPECT_TRUE(logged(LogType::ERROR, NOT_CONFIGURED));
  }
}

TEST_F(SimpleCalcGeneratorTest, ARefusalAfterAnAcceptedConfigureLeavesNothingToGenerateFrom) {
  SimpleCalcGenerator& g = fixed(3, 4, range(0, 9));
  g.Configure();
  ASSERT_EQ(text(g.GenerateCalc(false)), "3+4=7");
  // Makes the second Configure fail on a generator that has just worked. The earlier accepted
  // state must not survive, or calculations would come from settings that were refused.
  g.useAddition = false;
  g.Configure();
  EXPECT_FALSE(g.configured());
  EXPECT_FALSE(g.GenerateCalc(false));
  EXPECT_EQ(messages(LogType::ERROR),
            (std::vector<std::string>{"Invalid configuration, no operations where selected!", NOT_CONFIGURED}));
  g.useAddition = true;
  g.Configure();
  EXPECT_EQ(text(g.GenerateCalc(false)), "3+4=7") << "an accepted configuration makes it usable again";
}

TEST_F(SimpleCalcGeneratorTest, ProductsOrQuotientsWithTrecereRulesAreAcceptedWithAWarning) {
  SimpleCalcGenerator& g = fixed(3, 4, range(0, 20));
  g.useMultiplication = true;
  g.Configure();
  EXPECT_TRUE(g.configured());
  EXPECT_EQ(messages(LogType::WARNING),
            std::vector<std::string>{"Trecere check will not be performed for division and/or multiplication."});
  SimpleCalcGenerator& plain = fixed(3, 4, range(0, 20));
  plain.useAddition = false;
  plain.useDivision = true;
  plain.canHaveTrecere = false;
  // Removes the warning of the first generator, which would otherwise make the last check fail.
  clearConsole();
  plain.Configure();
  EXPECT_TRUE(plain.configured());
  EXPECT_TRUE(messages(LogType::WARNING).empty());
}

TEST_F(SimpleCalcGeneratorTest, UnconfiguredOrBackwardRangesGiveNoneWithoutThrowing) {
  SimpleCalcGenerator& g = generator();
  EXPECT_FALSE(g.GenerateCalc(true));
  EXPECT_EQ(messages(LogType::ERROR), std::vector<std::string>{NOT_CONFIGURED});

  clearConsole();
  SimpleCalcGenerator& backward = generator();
  // The fields are set directly to get bounds in the wrong order, 5 down to 2. Configure does not
  // report this; the error comes from GenerateCalc and names the range as "[5-2]".
  backward.firstTermRange.nrMin = 5;
  backward.firstTermRange.nrMax = 2;
  backward.resultRange = range(0, 20);
  backward.Configure();
  std::optional<SimpleCalc> calc;
  EXPECT_NO_THROW(calc = backward.GenerateCalc(true));
  EXPECT_FALSE(calc);
  // A single error means the failed draw ends the call, with no exhaustion message after it.
  ASSERT_EQ(messages(LogType::ERROR).size(), 1u);
  EXPECT_TRUE(logged(LogType::ERROR, "[5-2]"));
}

TEST_F(SimpleCalcGeneratorTest, CloseNumbersRefuseImpossibleArguments) {
  struct Case {
    int original, min, max, count;
    const char* error;
  };
  // The third row asks for two numbers from 1..2 besides the original 1, but only 2 is left. The
  // last two rows put the original just outside either end of 1..9.
  const std::vector<Case> cases{
      {5, 1, 9, 1, "Invalid value for count, must be greater than 2"},
      {5, 9, 1, 2, "min cannot be smaller than max"},
      {1, 1, 2, 2, "count cannot be smaller than the difference between min and max"},
      {0, 1, 9, 2, "Original number isnt in the given range, this can/will caouse an infinte loop!"},
      {10, 1, 9, 2, "Original number isnt in the given range, this can/will caouse an infinte loop!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    try {
      SimpleCalcGenerator::GenerateCloseNumbers(c.original, c.min, c.max, c.count);
      // Reached only when nothing was thrown; without it a missing refusal would pass unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
  }
}

TEST_F(SimpleCalcGeneratorTest, CloseNumbersAreDistinctNeighboursInRange) {
  std::set<int> seen;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    platform::Random::seed(seed);
    auto numbers = SimpleCalcGenerator::GenerateCloseNumbers(5, range(1, 9), 2);
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_NE(numbers[0], numbers[1]);
    // With two numbers wanted, candidates lie at most two away from 5, and 5 itself is left out.
    for (int n : numbers) EXPECT_TRUE(n == 3 || n == 4 || n == 6 || n == 7) << n;
    seen.insert(numbers.begin(), numbers.end());
  }
  // The union over all seeds must cover both sides and both distances, so a generator that favours
  // one side is caught.
  EXPECT_EQ(seen, (std::set<int>{3, 4, 6, 7}));

  // At the ends of the range only one side is open; the span of the whole int range needs 64 bits.
  auto top = SimpleCalcGenerator::GenerateCloseNumbers(INT_MAX, INT_MIN, INT_MAX, 2);
  EXPECT_EQ(std::set<int>(top.begin(), top.end()), (std::set<int>{INT_MAX - 1, INT_MAX - 2}));
  // The smallest range that still works for two numbers: 1..3 without the original leaves just 2
  // and 3.
  auto edge = SimpleCalcGenerator::GenerateCloseNumbers(1, 1, 3, 2);
  EXPECT_EQ(std::set<int>(edge.begin(), edge.end()), (std::set<int>{2, 3}));
}
