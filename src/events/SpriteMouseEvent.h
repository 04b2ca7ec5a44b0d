#pragma once

#include "platform/render/SpriteRenderer.h"
#include "src/events/GenericMouseEvent.h"

namespace events {

// Pointer events whose handlers receive the object's sprite renderer.
class SpriteMouseEvent : public GenericMouseEvent<platform::SpriteRenderer> {};

}  // namespace events
