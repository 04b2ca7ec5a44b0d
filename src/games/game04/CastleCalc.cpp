/*
 * Keeps both terms as given, unchecked, and writes the sum without its result, such as "3 + 7".
 */
#include "src/games/game04/CastleCalc.h"

namespace Games::Game4 {

CastleCalc::CastleCalc(int32_t firstTerm, int32_t secondTerm) : firstTerm(firstTerm), secondTerm(secondTerm) {}

std::string CastleCalc::Calc() const { return std::to_string(firstTerm) + " + " + std::to_string(secondTerm); }

}  // namespace Games::Game4
