#pragma once

#include "platform/core/Component.h"

namespace VyrUtils::Interface::DebugUtils {

// Kept so that debug scenes carrying it still load; it does nothing.
class ActionListTester : public platform::Component {};

}  // namespace VyrUtils::Interface::DebugUtils
