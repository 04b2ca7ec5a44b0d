#pragma once

namespace Games::Game12 {

// Which way the beam leans, and so how the right pan must compare with the left.
enum class QuestionType { ANGLE_RIGHT = 0, ANGLE_LEFT = 1, EQUILIBRIUM = 2 };

}  // namespace Games::Game12
