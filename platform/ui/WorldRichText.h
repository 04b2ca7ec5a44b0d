#pragma once

#include <optional>

#include "platform/render/Renderer.h"
#include "platform/ui/RichTextBlock.h"

namespace platform {

// A rich-text label in the world, drawn like any renderer (sorting layer, order in layer), laid
// out in a box of `size` world units centred on the object; ten font pixels make a world unit,
// as for text meshes.
class WorldRichText : public Renderer, public RichTextBlock {
 public:
  static constexpr float FONT_PIXELS_PER_UNIT = 10;

  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  Vec2 size() const { return size_; }
  void setSize(Vec2 size);

  Bounds bounds() const override;
  void draw(RenderContext& context) const override;

 protected:
  Rect layoutBox() const override;
  std::optional<Vec2> screenToLayout(Vec2 screen, const Camera* camera) const override;

 private:
  // From font pixels to the world.
  Mat4 layoutToWorld() const;

  Color color_ = Color::white();
  Vec2 size_{20, 5};
};

}  // namespace platform
