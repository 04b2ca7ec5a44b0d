#pragma once

#include "platform/core/Math.h"
#include "platform/render/SpriteRenderer.h"

namespace common {

struct SpriteRendererExtension {
  // Every sprite renderer on the renderer's object and below it, inactive ones included.
  static void SetColorWithChildren(platform::SpriteRenderer& renderer, platform::Color colour);
};

}  // namespace common
