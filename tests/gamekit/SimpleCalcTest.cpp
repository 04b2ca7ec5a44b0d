/*
 * Checks the value type for one calculation: creation, 32-bit results, text forms, equality,
 * hashing, carry analysis and parsing. Create and FromString report success through their return
 * value and deliver the calculation in an optional passed by the caller, which they must empty on
 * failure. The text form ties the parts together: equality compares it, and parsed input is
 * checked by turning it back into text. Most tests walk a table of cases built with the make
 * helper.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "platform/testing/EngineTest.h"
#include "src/gamekit/SimpleCalc.h"

using MathUtil::MathOperation;
using MathUtil::SimpleCalc;
using platform::LogType;
using ParseResult = MathUtil::SimpleCalc::ParseResult;

namespace {

constexpr MathOperation ADD = MathOperation::ADDITION;
constexpr MathOperation SUB = MathOperation::SUBTRACTION;
constexpr MathOperation MUL = MathOperation::MULTIPLICATION;
constexpr MathOperation DIV = MathOperation::DIVISION;

// For terms that Create accepts. The expectation does not end the function, and the optional is
// dereferenced right after it.
SimpleCalc make(int first, int second, MathOperation op) {
  std::optional<SimpleCalc> calc;
  EXPECT_TRUE(SimpleCalc::Create(first, second, op, calc)) << first << " " << second;
  return *calc;
}

class SimpleCalcTest : public platform::testing::EngineTest {};

}  // namespace

TEST_F(SimpleCalcTest, CreateRefusesOnlyInexactOrZeroDivisions) {
  struct Case {
    int first, second;
    MathOperation op;
    bool made;
    int result;
  };
  // Division is accepted only without a remainder, for negative terms too: -8/2 gives -4 while
  // -7/2 is refused. A zero dividend is fine, a zero divisor is not. INT_MIN/-1 would be
  // 2147483648, one more than an int holds, and is expected to wrap back to INT_MIN. Plain int
  // division has no defined result there.
  const std::vector<Case> cases{
      {7, 2, DIV, false, 0},
      {5, 0, DIV, false, 0},
      {0, 3, DIV, true, 0},
      {8, 2, DIV, true, 4},
      {-7, 2, DIV, false, 0},
      {-8, 3, DIV, false, 0},
      {-9, 2, DIV, false, 0},
      {-8, 2, DIV, true, -4},
      {5, 0, MUL, true, 0},
      {12, 7, ADD, true, 19},
      {9, 4, SUB, true, 5},
      {3, 4, MUL, true, 12},
      {4, 9, SUB, true, -5},
      {INT_MIN, -1, DIV, true, INT_MIN},
      {INT_MAX, -1, DIV, true, -INT_MAX},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + " " + std::to_string(static_cast<int>(c.op)) + " " +
                 std::to_string(c.second));
    // Starts out filled, so that a refused Create has to clear it; an empty optional would hide an
    // old value being left behind.
    std::optional<SimpleCalc> calc = make(1, 1, ADD);
    EXPECT_EQ(SimpleCalc::Create(c.first, c.second, c.op, calc), c.made);
    EXPECT_EQ(calc.has_value(), c.made);
    if (calc) {
      EXPECT_EQ(calc->getResult(), c.result);
      EXPECT_EQ(calc->FirstTerm(), c.first);
      EXPECT_EQ(calc->SecondTerm(), c.second);
    }
  }
}

TEST_F(SimpleCalcTest, ResultsWrapAs32BitWords) {
  EXPECT_EQ(make(INT_MAX, 1, ADD).getResult(), INT_MIN);
  EXPECT_EQ(make(INT_MIN, 1, SUB).getResult(), INT_MAX);
  // 65536*65536 is 2^32, whose low 32 bits are all zero.
  EXPECT_EQ(make(65536, 65536, MUL).getResult(), 0);
  EXPECT_EQ(make(INT_MIN, -1, MUL).getResult(), INT_MIN);
  EXPECT_EQ(make(INT_MIN, -1, DIV).ToString(), "-2147483648/-1=-2147483648");
}

TEST_F(SimpleCalcTest, TextFormsAndTheirSwappedTerms) {
  struct Case {
    SimpleCalc calc;
    const char* text;
    const char* reversed;
  };
  // The swapped form exchanges the terms but keeps the result, without calculating again: 9-4=5
  // becomes "4-9=5". It is therefore a true equation only for sums and products.
  const std::vector<Case> cases{
      {make(12, 7, ADD), "12+7=19", "7+12=19"}, {make(9, 4, SUB), "9-4=5", "4-9=5"},
      {make(3, 4, MUL), "3*4=12", "4*3=12"},    {make(8, 2, DIV), "8/2=4", "2/8=4"},
      {make(4, 9, SUB), "4-9=-5", "9-4=-5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.calc.ToString(), c.text);
    EXPECT_EQ(c.calc.ToString(false), c.text);
    EXPECT_EQ(c.calc.ToString(true), c.reversed);
  }
}

TEST_F(SimpleCalcTest, EqualityComparesTextFormsAndTreatsNoneApart) {
  const std::optional<SimpleCalc> none;
  const std::optional<SimpleCalc> sum = make(3, 4, ADD);
  EXPECT_FALSE(sum->Equals(none));
  EXPECT_TRUE(sum->Equals(make(3, 4, ADD)));
  EXPECT_FALSE(sum->Equals(make(4, 3, ADD))) << "commuted terms give another text form";
  // Two empty values are equal, and an empty one differs from any calculation, so the operators
  // must handle the empty case before comparing text.
  EXPECT_TRUE(none == std::optional<SimpleCalc>());
  EXPECT_FALSE(none == sum);
  EXPECT_TRUE(none != sum);
  EXPECT_TRUE(sum == std::optional<SimpleCalc>(make(3, 4, ADD)));
  EXPECT_TRUE(make(3, 4, ADD) != make(3, 4, MUL));
  EXPECT_FALSE(make(3, 4, ADD) != make(3, 4, ADD));
}

TEST_F(SimpleCalcTest, HashCodeWrapsAs32BitWords) {
  struct Case {
    SimpleCalc calc;
    int hash;
  };
  // second - op * 2087829359 - first * 1521134295 + 2039762824, modulo 2^32.
  const std::vector<Case> cases{
      {make(0, 0, ADD), 2039762824}, {make(0, 5, ADD), 2039762829}, {make(1, 0, ADD), 518628529},
      {make(0, 0, SUB), -48066535},  {make(3, 4, MUL), 1890635817}, {make(INT_MIN, -1, DIV), -2076241606},
  };
  for (const auto& c : cases) EXPECT_EQ(c.calc.GetHashCode(), c.hash) << c.calc.ToString();
  // Equal calculations built separately must hash alike, which hashed containers rely on.
  EXPECT_EQ(std::hash<SimpleCalc>{}(make(3, 4, MUL)), std::hash<SimpleCalc>{}(make(3, 4, MUL)));
}

TEST_F(SimpleCalcTest, TrecereColumnsOfSumsAndDifferences) {
  struct Case {
    SimpleCalc calc;
    bool has;
    std::vector<bool> spots;
  };
  // Spots run from the highest digit to the units. In 100-1 the units borrow from the tens, which
  // are 0 and must borrow in turn, giving {false, true, true}. 0+0 yields no columns at all, and
  // 99+1 yields two, with no extra one for the new leading digit.
  const std::vector<Case> cases{
      {make(58, 7, ADD), true, {false, true}},
      {make(99, 1, ADD), true, {true, true}},
      {make(45, 32, ADD), false, {false, false}},
      {make(10, 1, SUB), true, {false, true}},
      {make(0, 0, ADD), false, {}},
      {make(52, 7, SUB), true, {false, true}},
      {make(100, 1, SUB), true, {false, true, true}},
      {make(-5, 7, ADD), false, {false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.calc.ToString());
    // Filled with four entries beforehand, more than any case expects, so leftovers show up if the
    // list is added to and not replaced.
    std::vector<bool> spots{true, true, true, true};
    EXPECT_EQ(c.calc.HasTrecere(spots), c.has);
    EXPECT_EQ(spots, c.spots);
  }
  EXPECT_TRUE(messages(LogType::WARNING).empty());
}

TEST_F(SimpleCalcTest, ProductsAndQuotientsAreNotAnalysed) {
  for (const SimpleCalc& calc : {make(3, 4, MUL), make(8, 2, DIV)}) {
    std::vector<bool> spots{true};
    // The answer is true although nothing was analysed, so callers can tell this case only by the
    // empty spots and the warning.
    EXPECT_TRUE(calc.HasTrecere(spots));
    EXPECT_TRUE(spots.empty());
  }
  EXPECT_EQ(messages(LogType::WARNING),
            std::vector<std::string>(2, "trecere check not supported for division and multiplication."));
}

TEST_F(SimpleCalcTest, FromStringGivesEveryResultCode) {
  struct Case {
    const char* text;
    ParseResult result;
    const char* calc;
  };
  // The rows also fix which check wins. Empty text lacks both an operation and an equals sign but
  // reports NO_OPERATION. "9-12=" counts as an empty term because nothing follows the sign, and
  // "3=4+1" because the sign comes before the operation. Text after a second equals sign is
  // ignored, and x and : are read as * and /. "7/2=3" fails at creation, even though 3 is the
  // truncated quotient.
  const std::vector<Case> cases{
      {"3+4=7", ParseResult::SUCCES, "3+4=7"},
      {"3x4=12", ParseResult::SUCCES, "3*4=12"},
      {"8:2=4", ParseResult::SUCCES, "8/2=4"},
      {"12-9=3", ParseResult::SUCCES, "12-9=3"},
      {"9-12=", ParseResult::EMPTY_TERM, nullptr},
      {"3+4=7=9", ParseResult::SUCCES, "3+4=7"},
      {"3+4=8", ParseResult::WRONG_RESULT, nullptr},
      {"3+4", ParseResult::NO_EQUAL, nullptr},
      {"34=34", ParseResult::NO_OPERATION, nullptr},
      {"", ParseResult::NO_OPERATION, nullptr},
      {"3+4-1=6", ParseResult::TO_MANY_OPERATIONS, nullptr},
      {"3 + 4 = 7", ParseResult::INVALID_CHAR, nullptr},
      {"3+a=7", ParseResult::INVALID_CHAR, nullptr},
      {"+4=4", ParseResult::EMPTY_TERM, nullptr},
      {"3=4+1", ParseResult::EMPTY_TERM, nullptr},
      {"9999999999+1=1", ParseResult::INVALID_TERM, nullptr},
      {"7/2=3", ParseResult::CALC_CREATE_FAILD, nullptr},
      {"7/0=0", ParseResult::CALC_CREATE_FAILD, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<SimpleCalc> value = make(1, 1, ADD);
    EXPECT_EQ(SimpleCalc::FromString(c.text, value), c.result);
    // Fatal on a mismatch, since the comparison below needs a non-null expected text whenever a
    // value is present.
    ASSERT_EQ(value.has_value(), c.calc != nullptr);
    if (value) {
      EXPECT_EQ(value->ToString(), c.calc);
    }
  }
}
