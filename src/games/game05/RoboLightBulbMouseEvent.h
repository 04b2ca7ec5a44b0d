#pragma once

#include "src/events/GenericMouseEvent.h"
#include "src/games/game05/RoboLightBulb.h"

namespace Games::Game5 {

// Pointer events whose handlers receive the tapped bulb.
class RoboLightBulbMouseEvent : public events::GenericMouseEvent<RoboLightBulb> {};

}  // namespace Games::Game5
