#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/RenderDevice.h"
#include "platform/ui/UiQuad.h"

namespace platform {

class RenderContext;

// Carries quads from local units to device pixels and draws them, one device call per run of
// quads that share a texture.
class UiDrawList {
 public:
  UiDrawList(RenderDevice& device, const Mat4& worldToPixels) : device_(device), worldToPixels_(worldToPixels) {}
  ~UiDrawList() { flush(); }
  UiDrawList(const UiDrawList&) = delete;
  UiDrawList& operator=(const UiDrawList&) = delete;

  // The world-to-pixel mapping of a camera's view.
  static Mat4 pixelMatrix(const RenderContext& context);
  // Screen pixels (origin bottom-left) to device pixels (origin top-left).
  static Mat4 screenMatrix(int deviceHeight);

  // Device pixels one local unit covers under `localToWorld`.
  float pixelsPerUnit(const Mat4& localToWorld) const;
  void add(const std::vector<UiQuad>& quads, const Mat4& localToWorld);
  void flush();

 private:
  RenderDevice& device_;
  Mat4 worldToPixels_;
  std::shared_ptr<Texture> texture_;
  std::vector<RenderVertex> vertices_;
};

}  // namespace platform
