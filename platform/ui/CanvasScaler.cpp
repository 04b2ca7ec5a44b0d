#include "platform/ui/CanvasScaler.h"

#include <cmath>
#include <stdexcept>

namespace platform {

void CanvasScaler::setScaleFactor(float factor) {
  if (!(factor > 0)) throw std::invalid_argument("Scale factor must be positive");
  scaleFactor_ = factor;
}

void CanvasScaler::setReferenceResolution(Vec2 resolution) {
  if (!(resolution.x > 0 && resolution.y > 0)) throw std::invalid_argument("Reference resolution must be positive");
  referenceResolution_ = resolution;
}

float CanvasScaler::scaleFor(Vec2 pixels) const {
  if (scaleMode_ == ScaleMode::CONSTANT_PIXEL_SIZE) return scaleFactor_;
  if (pixels.x <= 0 || pixels.y <= 0) return 1;
  // Blending logarithms keeps a 2x wider and 2x shorter screen at scale 1 when matching halfway.
  float byWidth = std::log2(pixels.x / referenceResolution_.x);
  float byHeight = std::log2(pixels.y / referenceResolution_.y);
  return std::exp2(byWidth + (byHeight - byWidth) * match_);
}

}  // namespace platform
