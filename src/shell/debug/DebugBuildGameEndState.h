#pragma once

#include <cstdint>

namespace VyrUtils::Interface::DebugUtils {

// How the last game of a debug run ended; -1 when none is recorded. Reset by Statics.
struct DebugBuildGameEndState {
  static int32_t lastState;
};

}  // namespace VyrUtils::Interface::DebugUtils
