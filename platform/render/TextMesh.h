#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Font.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace platform {

// Which point of the text's rectangle sits at the object's position.
enum class TextAnchor {
  UPPER_LEFT,
  UPPER_CENTER,
  UPPER_RIGHT,
  MIDDLE_LEFT,
  MIDDLE_CENTER,
  MIDDLE_RIGHT,
  LOWER_LEFT,
  LOWER_CENTER,
  LOWER_RIGHT,
};

// Text in the world. A line is fontSize x characterSize / 10 world units high (10 font pixels per
// unit at character size 1); '\n' breaks lines.
class TextMesh : public Renderer {
 public:
  static constexpr int DEFAULT_FONT_SIZE = 13;
  static constexpr float FONT_PIXELS_PER_UNIT = 10;

  const std::string& text() const { return text_; }
  void setText(std::string text);
  // DejaVu Sans until set; none falls back to it too.
  const std::shared_ptr<Font>& font() const;
  void setFont(std::shared_ptr<Font> font);
  int fontSize() const { return fontSize_; }
  void setFontSize(int size);
  float characterSize() const { return characterSize_; }
  void setCharacterSize(float size);
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  TextAnchor anchor() const { return anchor_; }
  void setAnchor(TextAnchor a);
  TextAlignment alignment() const { return alignment_; }
  void setAlignment(TextAlignment a);

  // The text's rectangle through the transform; a point at the object's position when empty.
  Bounds bounds() const override;
  void draw(RenderContext& context) const override;

 private:
  // The text's size in local units and the pivot it hangs from.
  Vec2 localSize() const;
  Vec2 pivot() const;
  const std::shared_ptr<Sprite>& sprite() const;
  void invalidate() { sprite_.reset(); }

  std::string text_;
  std::shared_ptr<Font> font_;
  int fontSize_ = DEFAULT_FONT_SIZE;
  float characterSize_ = 1;
  Color color_ = Color::white();
  TextAnchor anchor_ = TextAnchor::UPPER_LEFT;
  TextAlignment alignment_ = TextAlignment::LEFT;
  mutable std::shared_ptr<Sprite> sprite_;
};

}  // namespace platform
