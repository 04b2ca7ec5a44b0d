/*
 * Opens fonts through SDL_ttf and caches one face per path, pixel size and style, then measures
 * and renders text with it. Callers get references into the cache, which stay valid while other
 * faces are added but not after the static reset clears it.
 */
#include "platform/ui/FontFace.h"

#include <SDL2/SDL_ttf.h>

#include <map>
#include <stdexcept>
#include <string>
#include <tuple>

#include "platform/core/Statics.h"
#include "platform/render/SurfacePixels.h"

namespace platform {

namespace {
using Key = std::tuple<std::string, int, bool, bool, int>;

std::map<Key, std::unique_ptr<FontFace>>& faces() {
  static std::map<Key, std::unique_ptr<FontFace>> all;
  return all;
}
StaticReset reset{[] { faces().clear(); }};
}  // namespace

const FontFace& FontFace::get(const Font& font, int pixelSize, FontStyle style) {
  if (pixelSize <= 0) throw std::invalid_argument("Font size must be positive");
  Key key{font.path().string(), pixelSize, style.bold, style.italic, style.outline};
  // Indexing inserts a null slot for a new key, so a failed open erases it again before throwing
  // and the map keeps only opened faces.
  auto& slot = faces()[key];
  if (!slot) {
    TTF_Font* f = TTF_OpenFont(font.path().string().c_str(), pixelSize);
    if (!f) {
      faces().erase(key);
      throw std::runtime_error("Could not open font '" + font.path().string() + "': " + TTF_GetError());
    }
    TTF_SetFontStyle(f, (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0));
    TTF_SetFontOutline(f, style.outline);
    slot = std::make_unique<FontFace>(f);
  }
  return *slot;
}

FontFace::~FontFace() {
  // Once SDL_ttf has shut down its fonts must no longer be closed, and a static cache can outlive
  // it.
  if (TTF_WasInit()) TTF_CloseFont(face_);
}

int FontFace::ascent() const { return TTF_FontAscent(face_); }
// SDL_ttf gives the descent as a negative offset from the baseline; -4 becomes 4 here.
int FontFace::descent() const { return -TTF_FontDescent(face_); }
int FontFace::lineSkip() const { return TTF_FontLineSkip(face_); }

float FontFace::width(std::string_view text) const {
  if (text.empty()) return 0;
  int w = 0, h = 0;
  // A string_view need not end in a null character, which SDL_ttf requires.
  std::string s(text);
  if (TTF_SizeUTF8(face_, s.c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w);
}

std::shared_ptr<Texture> FontFace::render(std::string_view text) const {
  if (text.empty()) return nullptr;
  std::string s(text);
  SDL_Surface* surface = TTF_RenderUTF8_Blended(face_, s.c_str(), {255, 255, 255, 255});
  if (!surface) return nullptr;
  auto texture = textureFromSurface(surface);
  SDL_FreeSurface(surface);
  return texture;
}

}  // namespace platform
