#pragma once

#include <memory>
#include <string_view>

#include "platform/render/Font.h"
#include "platform/render/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

struct FontStyle {
  bool bold = false;
  bool italic = false;
  int outline = 0;  // pixels around each glyph
  bool operator==(const FontStyle&) const = default;
};

// A font opened at one pixel size and style: the metrics the UI lays text out with and the
// pictures it draws, from the same SDL_ttf face, so headless layout matches what is drawn.
// Faces are shared and kept until the statics are reset. Main thread only.
class FontFace {
 public:
  static const FontFace& get(const Font& font, int pixelSize, FontStyle style = {});

  explicit FontFace(TTF_Font* face) : face_(face) {}
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // Pixels above and below the baseline, and from one baseline to the next.
  int ascent() const;
  int descent() const;
  int lineSkip() const;
  // Advance of one line of UTF-8 text, kerning included.
  float width(std::string_view text) const;
  // The text white on clear, ascent() + descent() rows high with the baseline ascent() rows down
  // (plus the outline on every side); none for empty text.
  std::shared_ptr<Texture> render(std::string_view text) const;

 private:
  TTF_Font* face_;
};

}  // namespace platform
