#pragma once

#include "src/events/GenericMouseEvent.h"
#include "src/visual/ObjectSequence.h"

namespace events {

// Pointer events whose handlers receive the object's sequence.
class SequenceMouseEvent : public GenericMouseEvent<VyrUtils::Visual::ObjectSequence> {};

}  // namespace events
