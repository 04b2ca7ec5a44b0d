#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"

namespace platform {

// A strip of straight segments through its positions, its width and colour running from the
// first point to the last.
class LineRenderer : public Renderer {
 public:
  int positionCount() const { return static_cast<int>(positions_.size()); }
  // New points sit at the origin; fewer drops the last ones.
  void setPositionCount(int count);
  Vec3 getPosition(int index) const;
  void setPosition(int index, Vec3 position);
  const std::vector<Vec3>& positions() const { return positions_; }
  void setPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }

  // World positions, or local to the object when false.
  bool useWorldSpace() const { return useWorldSpace_; }
  void setUseWorldSpace(bool world) { useWorldSpace_ = world; }
  // Joins the last point back to the first.
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }

  float startWidth() const { return startWidth_; }
  float endWidth() const { return endWidth_; }
  void setStartWidth(float w) { startWidth_ = w; }
  void setEndWidth(float w) { endWidth_ = w; }
  void setWidth(float w) { startWidth_ = endWidth_ = w; }
  Color startColor() const { return startColor_; }
  Color endColor() const { return endColor_; }
  void setStartColor(Color c) { startColor_ = c; }
  void setEndColor(Color c) { endColor_ = c; }
  void setColor(Color c) { startColor_ = endColor_ = c; }

  // Around the points, grown by half the wider width.
  Bounds bounds() const override;
  void draw(RenderContext& context) const override;

 private:
  std::vector<Vec3> worldPoints() const;
  size_t checkedIndex(int index) const;

  std::vector<Vec3> positions_;
  bool useWorldSpace_ = true;
  bool loop_ = false;
  float startWidth_ = 1;
  float endWidth_ = 1;
  Color startColor_ = Color::white();
  Color endColor_ = Color::white();
};

}  // namespace platform
