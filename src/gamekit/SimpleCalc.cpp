/*
 * Creates, evaluates, prints and parses calculations of two integers and one operation. Create is
 * the gate that keeps inexact divisions out, and FromString goes through it after splitting its
 * text, then compares the stated result with getResult. Printing and parsing share the SIGNS
 * table, whose order must match the values of MathOperation. HasTrecere works separately, on the
 * decimal digits of the terms.
 */
#include "src/gamekit/SimpleCalc.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "src/common/logging/VYRLogger.h"

namespace MathUtil {

using VyrUtils::Common::Logging::VYRLogger;

namespace {

// Signed overflow is undefined in C++; the calculations wrap as 32-bit machine words do.
int32_t wrap(uint32_t v) { return static_cast<int32_t>(v); }
uint32_t word(int32_t v) { return static_cast<uint32_t>(v); }

// Most significant first; 0 and negative numbers have none.
std::vector<int> digitsOf(int number) {
  std::vector<int> digits;
  // Digits come off the low end, 407 as 7, 0, 4, hence the reversal.
  for (; number > 0; number /= 10) digits.push_back(number % 10);
  std::reverse(digits.begin(), digits.end());
  return digits;
}

// The whole text must be one number that fits an int: trailing characters and overflow both give
// nullopt.
std::optional<int> parseTerm(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// The index doubles as the MathOperation value, since FromString casts it; -1 means the character
// is no sign.
int signIndex(char c) {
  for (size_t i = 0; i < SimpleCalc::SIGNS.size(); ++i)
    if (SimpleCalc::SIGNS[i] == c) return static_cast<int>(i);
  return -1;
}

}  // namespace

// Refuses division by zero or with a remainder: 7 by 2 returns false and leaves calc empty, 8 by 2
// succeeds. That lets getResult divide without a check of its own.
bool SimpleCalc::Create(int firstTerm, int secondTerm, MathOperation operation, std::optional<SimpleCalc>& calc) {
  calc.reset();
  // x % -1 traps on the smallest int; every number divides exactly by -1.
  if (operation == MathOperation::DIVISION && (secondTerm == 0 || (secondTerm != -1 && firstTerm % secondTerm != 0)))
    return false;
  calc = SimpleCalc(operation, firstTerm, secondTerm);
  return true;
}

int SimpleCalc::getResult() const {
  switch (operation) {
    // Adding as unsigned words makes overflow defined: 2147483647 + 1 gives -2147483648.
    case MathOperation::ADDITION: return wrap(word(firstTerm) + word(secondTerm));
    case MathOperation::SUBTRACTION: return wrap(word(firstTerm) - word(secondTerm));
    case MathOperation::MULTIPLICATION: return wrap(word(firstTerm) * word(secondTerm));
    case MathOperation::DIVISION:
      // The smallest int divided by -1 wraps back to itself.
      if (secondTerm == -1) return wrap(0u - word(firstTerm));
      return firstTerm / secondTerm;
  }
  // Reached only when operation holds a value outside the enumeration.
  return 0;
}

std::string SimpleCalc::ToString(bool reverse) const {
  const int left = reverse ? secondTerm : firstTerm;
  const int right = reverse ? firstTerm : secondTerm;
  return std::to_string(left) + SIGNS[static_cast<size_t>(operation)] + std::to_string(right) + "=" +
         std::to_string(getResult());
}

bool SimpleCalc::Equals(const std::optional<SimpleCalc>& other) const {
  // The text holds both terms and the sign, so 2+3 and 3+2 differ although their results agree.
  return other && other->ToString() == ToString();
}

int SimpleCalc::GetHashCode() const {
  // Uses the same three fields that decide equality, so equal calculations hash alike; unsigned
  // arithmetic lets the products wrap.
  return wrap(word(secondTerm) - word(static_cast<int32_t>(operation)) * 2087829359u - word(firstTerm) * 1521134295u +
              2039762824u);
}

// Finds the digit columns that carry in an addition or borrow in a subtraction. foundSpots gets
// one entry per column, most significant first; for the other two operations it stays empty
// although the result is true.
bool SimpleCalc::HasTrecere(std::vector<bool>& foundSpots) const {
  foundSpots.clear();
  if (operation == MathOperation::MULTIPLICATION || operation == MathOperation::DIVISION) {
    VYRLogger::LogWarning("trecere check not supported for division and multiplication.");
    return true;
  }
  std::vector<int> first = digitsOf(firstTerm);
  std::vector<int> second = digitsOf(secondTerm);
  const size_t length = std::max(first.size(), second.size());
  // Leading zeros line the columns up: 95 and 7 become 9,5 and 0,7.
  first.insert(first.begin(), length - first.size(), 0);
  second.insert(second.begin(), length - second.size(), 0);
  foundSpots.assign(length, false);
  bool t = false;
  bool any = false;
  for (size_t i = length; i-- > 0;) {
    // Runs from the units leftwards, with t bringing in the previous column's carry or borrow. For
    // 95+7, 5+7 exceeds 9 and then 9+1+0 does too, so both spots are set; for 52-7 only the units
    // borrow, as 5-1-0 is not negative.
    t = operation == MathOperation::ADDITION ? first[i] + (t ? 1 : 0) + second[i] > 9
                                             : first[i] - (t ? 1 : 0) - second[i] < 0;
    foundSpots[i] = t;
    any = any || t;
  }
  return any;
}

SimpleCalc::ParseResult SimpleCalc::FromString(const std::string& val, std::optional<SimpleCalc>& value) {
  // Emptied first and filled only at the end, so a failed parse leaves no calculation behind.
  value.reset();
  std::string text = val;
  std::replace(text.begin(), text.end(), ':', '/');
  std::replace(text.begin(), text.end(), 'x', '*');

  int sign = -1;
  bool hasEqual = false;
  // Checks the characters before any splitting; the first unknown character or second sign decides
  // the error.
  for (char c : text) {
    if (c >= '0' && c <= '9') continue;
    if (c == '=') {
      hasEqual = true;
      continue;
    }
    const int index = signIndex(c);
    if (index < 0) return ParseResult::INVALID_CHAR;
    if (sign >= 0) return ParseResult::TO_MANY_OPERATIONS;
    sign = index;
  }
  if (sign < 0) return ParseResult::NO_OPERATION;
  if (!hasEqual) return ParseResult::NO_EQUAL;

  const size_t equal = text.find('=');
  const std::string left = text.substr(0, equal);
  // A second "=" ends the result, and what follows it is ignored: "5=9" after the first "=" is
  // read as 5.
  const size_t resultEnd = text.find('=', equal + 1);
  const std::string resultText =
      text.substr(equal + 1, resultEnd == std::string::npos ? std::string::npos : resultEnd - equal - 1);
  // A sign right of "=" leaves the left part without one: its second term is then empty.
  const size_t at = left.find(SIGNS[static_cast<size_t>(sign)]);
  // For a left part of 12+30 the sign is at 2, giving 12 and 30.
  const std::string firstText = left.substr(0, at);
  const std::string secondText = at == std::string::npos ? std::string() : left.substr(at + 1);

  if (firstText.empty() || secondText.empty() || resultText.empty()) return ParseResult::EMPTY_TERM;
  const auto first = parseTerm(firstText);
  const auto second = parseTerm(secondText);
  const auto result = parseTerm(resultText);
  // Only digits remain in the terms here, so this catches numbers too large for an int, such as
  // 2147483648.
  if (!first || !second || !result) return ParseResult::INVALID_TERM;

  std::optional<SimpleCalc> calc;
  if (!Create(*first, *second, static_cast<MathOperation>(sign), calc)) return ParseResult::CALC_CREATE_FAILD;
  if (calc->getResult() != *result) return ParseResult::WRONG_RESULT;
  value = calc;
  return ParseResult::SUCCES;
}

}  // namespace MathUtil
