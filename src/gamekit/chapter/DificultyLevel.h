#pragma once

#include <cstdint>

namespace VyrUtils::Interface {

// The difficulty picked last in the scene "DifficultySelector".
struct DificultyLevel {
  // 0 after the medium button, 1 after the other.
  static inline int32_t SelectedDifficulty = 0;
};

}  // namespace VyrUtils::Interface
