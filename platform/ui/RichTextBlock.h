#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Font.h"
#include "platform/ui/RichTextAlignment.h"
#include "platform/ui/RichTextMarkup.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextQuads.h"
#include "platform/ui/UiQuad.h"

namespace platform {

class Camera;

// What both forms of the rich-text label share: the marked-up text and its look, the layout in a
// box (units of font pixels), and the link under a point from the characters' rectangles.
class RichTextBlock {
 public:
  static constexpr float DEFAULT_FONT_SIZE = 36;

  virtual ~RichTextBlock() = default;

  const std::string& text() const { return text_; }
  void setText(std::string text);
  // DejaVu Sans until set; none falls back to it too.
  const std::shared_ptr<Font>& font() const;
  void setFont(std::shared_ptr<Font> font);
  float fontSize() const { return fontSize_; }
  void setFontSize(float size);
  // 0 to 1: none to an eighth of the font size around every letter.
  float outlineWidth() const { return outlineWidth_; }
  void setOutlineWidth(float width) { outlineWidth_ = mathf::clamp01(width); }
  Color outlineColor() const { return outlineColor_; }
  void setOutlineColor(Color c) { outlineColor_ = c; }
  RichTextAlignment alignment() const { return alignment_; }
  void setAlignment(RichTextAlignment alignment);
  bool wordWrapping() const { return wordWrapping_; }
  void setWordWrapping(bool on);

  // The id of the link under a screen point seen through `camera`, or none (also between words
  // and between the links).
  std::optional<std::string> linkAt(Vec2 screen, const Camera* camera) const;
  // The text without its tags, and where each of its characters went.
  const RichTextMarkup& markup() const;
  const TextLayout& layout() const;

 protected:
  // The box the text is laid out in, in font pixels of the label's local space.
  virtual Rect layoutBox() const = 0;
  // A screen point in those units; none when the label is seen edge-on.
  virtual std::optional<Vec2> screenToLayout(Vec2 screen, const Camera* camera) const = 0;
  void addTextQuads(std::vector<UiQuad>& out, Color color, float pixelsPerUnit) const;

 private:
  TextLayoutOptions options() const;
  void changed() { dirty_ = true; }

  std::string text_;
  std::shared_ptr<Font> font_;
  float fontSize_ = DEFAULT_FONT_SIZE;
  float outlineWidth_ = 0;
  Color outlineColor_ = Color::black();
  RichTextAlignment alignment_ = RichTextAlignment::TOP_LEFT;
  bool wordWrapping_ = true;

  mutable bool markupDirty_ = true;
  mutable RichTextMarkup markup_;
  mutable bool dirty_ = true;
  mutable Rect laidOutIn_;
  mutable TextLayout layout_;
  mutable TextQuads quads_;
};

}  // namespace platform
