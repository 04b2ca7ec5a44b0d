#pragma once

#include "platform/core/Component.h"

namespace VyrUtils::Interface::VirtualRevista::Areas::Internal {

// A marker component; it carries nothing.
class AcClass : public platform::Component {};

}  // namespace VyrUtils::Interface::VirtualRevista::Areas::Internal
