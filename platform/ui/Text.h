#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Font.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextQuads.h"

namespace platform {

enum class HorizontalWrapMode { WRAP, OVERFLOW };
enum class VerticalWrapMode { TRUNCATE, OVERFLOW };

// A UI label: UTF-8 text laid out in the rectangle, one font pixel per canvas unit. With best fit
// on, it uses the largest size between the minimum and the maximum at which the text fits
// (without breaking a word), or the minimum when none does.
class Text : public Graphic {
 public:
  static constexpr int DEFAULT_FONT_SIZE = 14;

  const std::string& text() const { return text_; }
  void setText(std::string text);
  // DejaVu Sans until set; none falls back to it too.
  const std::shared_ptr<Font>& font() const;
  void setFont(std::shared_ptr<Font> font);
  int fontSize() const { return fontSize_; }
  void setFontSize(int size);
  TextAnchor alignment() const { return alignment_; }
  void setAlignment(TextAnchor alignment);
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void setHorizontalOverflow(HorizontalWrapMode mode);
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void setVerticalOverflow(VerticalWrapMode mode);
  float lineSpacing() const { return lineSpacing_; }
  void setLineSpacing(float spacing);

  bool resizeTextForBestFit() const { return bestFit_; }
  void setResizeTextForBestFit(bool on);
  int resizeTextMinSize() const { return minSize_; }
  void setResizeTextMinSize(int size);
  int resizeTextMaxSize() const { return maxSize_; }
  void setResizeTextMaxSize(int size);
  // The size the text is laid out at: the best fit when that is on, otherwise the font size.
  int fontSizeUsed() const;

  // Where each character went, in the rectangle's local units.
  const TextLayout& layout() const;
  // A caret before that character (its index among the text's code points), drawn in the text's
  // colour; none hides it. Input fields set it while they are edited.
  std::optional<int> caret() const { return caret_; }
  void setCaret(std::optional<int> index) { caret_ = index; }

  void addQuads(std::vector<UiQuad>& out, float pixelsPerUnit) const override;

 private:
  TextLayoutOptions options(int size) const;
  void changed() { dirty_ = true; }

  std::string text_;
  std::shared_ptr<Font> font_;
  int fontSize_ = DEFAULT_FONT_SIZE;
  TextAnchor alignment_ = TextAnchor::UPPER_LEFT;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::WRAP;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::TRUNCATE;
  float lineSpacing_ = 1;
  bool bestFit_ = false;
  int minSize_ = 10;
  int maxSize_ = 40;
  std::optional<int> caret_;

  mutable bool dirty_ = true;
  mutable Rect laidOutIn_;
  mutable int sizeUsed_ = DEFAULT_FONT_SIZE;
  mutable std::vector<TextSpan> spans_;  // the text as one span
  mutable TextLayout layout_;
  mutable TextQuads quads_;
};

}  // namespace platform
