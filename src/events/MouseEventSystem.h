#pragma once

#include "platform/core/SceneObject.h"
#include "src/events/GenericMouseEvent.h"

namespace events {

// Pointer events whose handlers receive the scene object itself.
class MouseEventSystem : public GenericMouseEvent<platform::SceneObject> {};

}  // namespace events
