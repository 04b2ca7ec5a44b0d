#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Bounds.h"
#include "platform/render/Texture.h"

namespace platform {

// A rectangle of a texture shown in the world: its pixel rectangle (origin top-left, as the
// texture's rows), a pivot in fractions of the rectangle (0.5/0.5 is the centre, y up) and a scale
// of pixels per world unit.
class Sprite {
 public:
  static constexpr float DEFAULT_PIXELS_PER_UNIT = 100.0f;

  Sprite(std::shared_ptr<Texture> texture, Rect pixelRect, Vec2 pivot = {0.5f, 0.5f},
         float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT, std::string name = {});

  static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture, Rect pixelRect, Vec2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT, std::string name = {}) {
    return std::make_shared<Sprite>(std::move(texture), pixelRect, pivot, pixelsPerUnit, std::move(name));
  }
  // The whole texture, pivot in the centre.
  static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture, std::string name = {});

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  Rect rect() const { return rect_; }
  Vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // Size in world units at scale 1.
  Vec2 worldSize() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
  // The rectangle in local units around the pivot.
  Bounds localBounds() const;

 private:
  std::shared_ptr<Texture> texture_;
  Rect rect_;
  Vec2 pivot_;
  float pixelsPerUnit_;
  std::string name_;
};

}  // namespace platform
