#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/core/Math.h"
#include "platform/render/Color32.h"
#include "platform/render/Texture.h"

namespace platform {

// A corner of a triangle on the target: pixels with the origin top-left, texture coordinates in
// fractions of the texture.
struct RenderVertex {
  Vec2 position;
  Color color;
  Vec2 uv;
};

// A picture the frame is drawn into, offered by a backend that can draw (a window, an offscreen
// surface). The render service drives it once per frame.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  virtual int width() const = 0;
  virtual int height() const = 0;

  // Starts a frame: the whole target black.
  virtual void beginFrame() = 0;
  // Limits drawing to a rectangle of pixels (origin top-left), or lifts the limit.
  virtual void setClip(std::optional<Rect> pixels) = 0;
  virtual void fillRect(Rect pixels, Color color) = 0;
  // Triangles, three vertices each, alpha blended; no texture draws plain colour.
  virtual void drawTriangles(const std::shared_ptr<Texture>& texture, std::span<const RenderVertex> vertices) = 0;
  virtual void endFrame() = 0;

  // The picture drawn last, rows top first.
  virtual std::shared_ptr<Texture> readPixels() = 0;
};

}  // namespace platform
