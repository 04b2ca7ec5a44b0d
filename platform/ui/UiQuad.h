#pragma once

#include <memory>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace platform {

// One rectangle a UI graphic draws, in the graphic's local units (y up).
struct UiQuad {
  std::shared_ptr<Texture> texture;  // none: plain colour
  Rect rect;
  Rect uv{0, 0, 1, 1};  // fractions of the texture, rows top first: uv.y is the top edge
  Color color;
};

inline Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace platform
