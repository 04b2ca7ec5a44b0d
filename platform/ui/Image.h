#pragma once

#include <memory>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace platform {

// A sprite stretched over the rectangle, multiplied by the colour; plain colour without a sprite.
// Disabling the component hides it.
class Image : public Graphic {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

  void addQuads(std::vector<UiQuad>& out, float pixelsPerUnit) const override;

 private:
  std::shared_ptr<Sprite> sprite_;
};

}  // namespace platform
