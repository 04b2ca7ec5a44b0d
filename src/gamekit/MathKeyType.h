/*
 * Kinds of key; MathKeyboard casts slots 0 to 4 to them.
 */
#pragma once

namespace MathUtil {

enum class MathKeyType { DELETE = 0, ADD = 1, SUBTRACT = 2, MULTIPLY = 3, DIVIDE = 4, NUMBER = 5, EQUAL = 6 };

}  // namespace MathUtil
