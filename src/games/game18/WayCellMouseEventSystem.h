/*
 * Binds GenericMouseEvent to WayCell under its own name, adding nothing.
 */
#pragma once

#include "src/events/GenericMouseEvent.h"
#include "src/games/game18/WayCell.h"

namespace Games::Game18 {

class WayCellMouseEventSystem : public events::GenericMouseEvent<WayCell> {};

}  // namespace Games::Game18
