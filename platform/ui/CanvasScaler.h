#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

// How a canvas on the same object scales with the screen.
class CanvasScaler : public Component {
 public:
  enum class ScaleMode {
    CONSTANT_PIXEL_SIZE,    // scaleFactor screen pixels per canvas unit
    SCALE_WITH_SCREEN_SIZE  // the reference resolution scaled to the screen
  };

  ScaleMode scaleMode() const { return scaleMode_; }
  void setScaleMode(ScaleMode mode) { scaleMode_ = mode; }
  float scaleFactor() const { return scaleFactor_; }
  void setScaleFactor(float factor);
  Vec2 referenceResolution() const { return referenceResolution_; }
  void setReferenceResolution(Vec2 resolution);
  // 0 follows the width, 1 the height, in between a geometric blend of the two.
  float matchWidthOrHeight() const { return match_; }
  void setMatchWidthOrHeight(float match) { match_ = mathf::clamp01(match); }

  // Screen pixels per canvas unit for an area of that many pixels.
  float scaleFor(Vec2 pixels) const;

 private:
  ScaleMode scaleMode_ = ScaleMode::CONSTANT_PIXEL_SIZE;
  float scaleFactor_ = 1;
  Vec2 referenceResolution_{800, 600};
  float match_ = 0;
};

}  // namespace platform
