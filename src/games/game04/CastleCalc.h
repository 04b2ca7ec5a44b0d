#pragma once

#include <cstdint>
#include <string>

namespace Games::Game4 {

// One pair that makes ten: the upper number and the one the child builds below it.
class CastleCalc {
 public:
  int32_t firstTerm = 0;
  int32_t secondTerm = 0;

  CastleCalc(int32_t firstTerm, int32_t secondTerm);

  std::string Calc() const;
};

}  // namespace Games::Game4
