#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "src/gamekit/MathOperation.h"

namespace MathUtil {

// One calculation of two terms, with its carry/borrow ("trecere") analysis. Immutable; a missing
// calculation is an empty std::optional.
class SimpleCalc {
 public:
  enum class ParseResult {
    SUCCES = 0,
    INVALID_CHAR = 1,
    TO_MANY_OPERATIONS = 2,
    NO_OPERATION = 3,
    NO_EQUAL = 4,
    EMPTY_TERM = 5,
    INVALID_TERM = 6,
    WRONG_RESULT = 7,
    CALC_CREATE_FAILD = 8,
  };

  // Indexed by MathOperation.
  static constexpr std::array<char, 4> SIGNS{'+', '-', '*', '/'};

  // A division is made only when it is exact and not by 0; calc is none otherwise.
  static bool Create(int firstTerm, int secondTerm, MathOperation operation, std::optional<SimpleCalc>& calc);
  // SUCCES only when the text is a well formed, correct calculation such as "12+7=19"; "x" and ":"
  // stand for "*" and "/". value is none for every other result.
  static ParseResult FromString(const std::string& val, std::optional<SimpleCalc>& value);

  int FirstTerm() const { return firstTerm; }
  int SecondTerm() const { return secondTerm; }
  MathOperation Operation() const { return operation; }

  // 32-bit wrapping, quotient rounded toward zero.
  int getResult() const;
  // "12+7=19"; reversed, the terms swap places and the result stays: "7+12=19".
  std::string ToString(bool reverse = false) const;
  bool Equals(const std::optional<SimpleCalc>& other) const;
  int GetHashCode() const;
  // For additions and subtractions: for each digit column of the longer term, most significant
  // first, whether it carries into (or borrows from) the column to its left. Products and
  // quotients are not analysed: a warning, no columns, true.
  bool HasTrecere(std::vector<bool>& foundSpots) const;

  bool operator==(const SimpleCalc& other) const { return Equals(other); }

 private:
  SimpleCalc(MathOperation operation, int firstTerm, int secondTerm)
      : operation(operation), firstTerm(firstTerm), secondTerm(secondTerm) {}

  MathOperation operation;
  int32_t firstTerm;
  int32_t secondTerm;
};

}  // namespace MathUtil

template <>
struct std::hash<MathUtil::SimpleCalc> {
  std::size_t operator()(const MathUtil::SimpleCalc& calc) const noexcept {
    return static_cast<std::size_t>(static_cast<uint32_t>(calc.GetHashCode()));
  }
};
