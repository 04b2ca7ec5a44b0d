/*
 * Keeps one number across scene loads, so a debug scene can show the previous game's result.
 */
#include "src/shell/debug/DebugBuildGameEndState.h"

#include "platform/core/Statics.h"

namespace VyrUtils::Interface::DebugUtils {

int32_t DebugBuildGameEndState::lastState = -1;

namespace {
platform::StaticReset resetLastState{[] { DebugBuildGameEndState::lastState = -1; }};
}  // namespace

}  // namespace VyrUtils::Interface::DebugUtils
