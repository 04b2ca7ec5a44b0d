#pragma once

#include "src/events/GenericMouseEvent.h"
#include "src/games/game03/ClickableShape.h"

namespace Games::Game3 {

// Pointer events whose handlers receive the card.
class MemoryClickableShapeMouseEvent : public events::GenericMouseEvent<ClickableShape> {};

}  // namespace Games::Game3
