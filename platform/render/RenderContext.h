#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Texture.h"

namespace platform {

class Camera;
class Material;
class Sprite;
class TextureEffects;

// A corner of a triangle in the world.
struct WorldVertex {
  Vec3 position;
  Color color;
  Vec2 uv;
};

// What a renderer draws with: one camera's view into the device, in world units.
class RenderContext {
 public:
  RenderContext(RenderDevice& device, const Camera& camera, TextureEffects& effects);

  const Camera& camera() const { return camera_; }
  RenderDevice& device() { return device_; }
  // Device pixels, origin top-left.
  Vec2 toPixels(Vec3 world) const;

  // The sprite's rectangle placed by `localToWorld`, its pixels multiplied by `color`, through the
  // material's effect.
  void drawSprite(const Sprite& sprite, const Mat4& localToWorld, Color color, const Material& material);
  void drawTriangles(const std::shared_ptr<Texture>& texture, std::span<const WorldVertex> vertices);

 private:
  RenderDevice& device_;
  const Camera& camera_;
  TextureEffects& effects_;
  Mat4 worldToPixels_;
  std::vector<RenderVertex> scratch_;
};

}  // namespace platform
