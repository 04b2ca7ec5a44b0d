/*
 * Opens fonts through SDL_ttf and turns text into textures. Each `Font` owns one handle per pixel
 * size, opened on first use by `at()` and closed by the destructor. `render()` sizes its texture
 * with `measure()`, then draws line by line into it; both split text and step between lines the
 * same way, and must stay in agreement. The default font sits in a shared slot, filled on first
 * request.
 */
#include "platform/render/Font.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/Statics.h"
#include "platform/render/SurfacePixels.h"

namespace platform {

namespace {
std::shared_ptr<Font>& defaultSlot() {
  static std::shared_ptr<Font> font;
  return font;
}
StaticReset reset{[] { defaultSlot().reset(); }};

void ensureTtf() {
  if (!TTF_WasInit() && TTF_Init() != 0)
    throw std::runtime_error(std::string("Could not start SDL_ttf: ") + TTF_GetError());
}

// Returns views into `text`, which must outlive them. Empty lines are kept: "a\n\nb" gives "a", ""
// and "b", and a trailing break adds one empty line.
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (;;) {
    size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}
}  // namespace

// `name_` is built from the member `path_`, not the moved-from argument, so `path_` must stay
// declared before `name_`.
Font::Font(std::filesystem::path path) : path_(std::move(path)), name_(path_.stem().string()) { ensureTtf(); }

Font::~Font() {
  for (auto& [size, font] : sizes_) TTF_CloseFont(font);
}

std::shared_ptr<Font> Font::load(const std::filesystem::path& path) {
  // Constructing the font first starts SDL_ttf, which the probe below needs. Failure to start it
  // throws, while an unreadable font file returns null.
  auto font = std::make_shared<Font>(path);
  // Opening one size tells whether the file is a font at all.
  TTF_Font* probe = TTF_OpenFont(path.string().c_str(), 16);
  if (!probe) {
    Console::error("Could not load font '" + path.string() + "': " + TTF_GetError());
    return nullptr;
  }
  // The probe becomes the cached handle for size 16, so the destructor closes it.
  font->sizes_[16] = probe;
  return font;
}

const std::shared_ptr<Font>& Font::defaultFont() {
  auto& font = defaultSlot();
  if (!font) {
    font = load(DEFAULT_PATH);
    // The slot stays empty on failure, so the next call tries to load again.
    if (!font) throw std::runtime_error(std::string("The default font is missing: ") + DEFAULT_PATH);
  }
  return font;
}

TTF_Font* Font::at(int pixelSize) const {
  if (pixelSize <= 0) throw std::invalid_argument("Font size must be positive");
  auto it = sizes_.find(pixelSize);
  if (it != sizes_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(path_.string().c_str(), pixelSize);
  if (!f) throw std::runtime_error("Could not open font '" + path_.string() + "': " + TTF_GetError());
  sizes_[pixelSize] = f;
  return f;
}

int Font::lineHeight(int pixelSize) const { return TTF_FontLineSkip(at(pixelSize)); }

Vec2 Font::measure(std::string_view text, int pixelSize) const {
  if (text.empty()) return {};
  TTF_Font* f = at(pixelSize);
  int width = 0;
  auto lines = splitLines(text);
  for (auto line : lines) {
    int w = 0, h = 0;
    // SDL_ttf wants a null-terminated string, which a view into the middle of the text is not.
    std::string s(line);
    if (!s.empty() && TTF_SizeUTF8(f, s.c_str(), &w, &h) == 0) width = std::max(width, w);
  }
  // Blank lines add height but no width: three lines with a line skip of 20 are 60 pixels high
  // even if one is empty.
  return {static_cast<float>(width), static_cast<float>(TTF_FontLineSkip(f) * static_cast<int>(lines.size()))};
}

std::shared_ptr<Texture> Font::render(std::string_view text, int pixelSize, TextAlignment alignment) const {
  Vec2 size = measure(text, pixelSize);
  // Text made up only of line breaks has height but no width, and gives no texture either.
  if (size.x <= 0) return nullptr;
  TTF_Font* f = at(pixelSize);
  int lineSkip = TTF_FontLineSkip(f);
  auto out = std::make_shared<Texture>(static_cast<int>(size.x), static_cast<int>(size.y));
  std::vector<Color32> pixels(out->pixels());
  int top = 0;
  for (auto line : splitLines(text)) {
    std::string s(line);
    SDL_Surface* glyphs = s.empty() ? nullptr : TTF_RenderUTF8_Blended(f, s.c_str(), {255, 255, 255, 255});
    if (glyphs) {
      auto lineTexture = textureFromSurface(glyphs);
      SDL_FreeSurface(glyphs);
      int stride = lineTexture->width();
      int slack = std::max(0, out->width() - stride);
      // With a 100-pixel texture and a 60-pixel line, slack is 40, so the line starts at 0, 20 or
      // 40 for left, centre or right.
      int left = alignment == TextAlignment::LEFT ? 0 : alignment == TextAlignment::RIGHT ? slack : slack / 2;
      int w = std::min(stride, out->width() - left);
      // The last line's surface can be taller than the rows left, so the copy is cut to stay
      // inside `pixels`.
      int h = std::min(lineTexture->height(), out->height() - top);
      for (int y = 0; y < h; ++y)
        std::copy_n(&lineTexture->pixels()[static_cast<size_t>(y * stride)], w,
                    &pixels[static_cast<size_t>((top + y) * out->width() + left)]);
    }
    top += lineSkip;
  }
  out->setPixels(pixels);
  out->setName(name_);
  return out;
}

}  // namespace platform
