#pragma once

#include "platform/core/Component.h"

namespace common {

// Scenes carry it; it has no behaviour at run time.
class ScreenShotHelper : public platform::Component {};

}  // namespace common
