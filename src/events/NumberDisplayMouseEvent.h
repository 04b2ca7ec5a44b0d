#pragma once

#include "src/events/GenericMouseEvent.h"
#include "src/visual/ObjectSequenceNumberDisplay.h"

namespace events {

// Pointer events whose handlers receive the object's number display.
class NumberDisplayMouseEvent : public GenericMouseEvent<VyrUtils::Visual::ObjectSequenceNumberDisplay> {};

}  // namespace events
