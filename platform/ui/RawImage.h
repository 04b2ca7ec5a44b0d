#pragma once

#include <memory>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace platform {

// A whole texture stretched over the rectangle, such as a movie's picture, which changes its
// pixels in place; plain colour without a texture.
class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

  void addQuads(std::vector<UiQuad>& out, float pixelsPerUnit) const override;

 private:
  std::shared_ptr<Texture> texture_;
};

}  // namespace platform
