/*
 * The four arithmetic operations, whose numeric values SimpleCalc uses as sign indexes.
 */
#pragma once

namespace MathUtil {

enum class MathOperation { ADDITION = 0, SUBTRACTION = 1, MULTIPLICATION = 2, DIVISION = 3 };

}  // namespace MathUtil
