/*
 * Draws simple shapes into textures without any image files. Each shape supplies an `inside` test
 * in pixel coordinates with y down, and the local `draw()` samples it to get smooth edges and
 * wraps the result as a sprite. Triangle and star share a polygon test, the others use formulas.
 * Text takes another path: the default font renders it in white and the pixels are then tinted.
 */
#include "platform/render/PlaceholderSprites.h"

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/render/Font.h"

namespace platform {

namespace {
constexpr int SAMPLES = 4;  // per axis and pixel

// Fills a texture by coverage of `inside`, asked in pixel coordinates with y down.
std::shared_ptr<Sprite> draw(const char* name, int width, int height, Color color,
                             const std::function<bool(float, float)>& inside) {
  // Rejects the size before it is used to allocate the texture and the pixel buffer.
  if (width <= 0 || height <= 0) throw std::invalid_argument("Placeholder size must be positive");
  auto texture = std::make_shared<Texture>(width, height);
  std::vector<Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  Color32 solid = Color32::from(color);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Counts hits on a 4 by 4 grid at offsets 0.125, 0.375, 0.625 and 0.875, which keeps samples
      // off the pixel's border.
      int hits = 0;
      for (int sy = 0; sy < SAMPLES; ++sy)
        for (int sx = 0; sx < SAMPLES; ++sx)
          hits += inside(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / SAMPLES,
                         static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / SAMPLES);
      Color32 p = solid;
      // Coverage scales alpha only, and the colour stays the same at the edges. An opaque pixel
      // with 8 of 16 hits gets 255 * 8 / 16 = 127.
      p.a = static_cast<uint8_t>(solid.a * hits / (SAMPLES * SAMPLES));
      pixels[static_cast<size_t>(y * width + x)] = p;
    }
  texture->setPixels(pixels);
  texture->setName(name);
  return Sprite::create(texture, name);
}

// Even-odd rule.
bool insidePolygon(const std::vector<Vec2>& poly, float x, float y) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vec2 &a = poly[i], &b = poly[j];
    // Flips for each edge crossed to the right of the point. Comparing both ends with the same `>`
    // counts a shared vertex consistently and skips horizontal edges, so the division never sees
    // equal y values.
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}
}  // namespace

std::shared_ptr<Sprite> PlaceholderSprites::rectangle(int width, int height, Color color) {
  return draw("rectangle", width, height, color, [](float, float) { return true; });
}

std::shared_ptr<Sprite> PlaceholderSprites::roundedRectangle(int width, int height, int radius, Color color) {
  auto w = static_cast<float>(width), h = static_cast<float>(height);
  // Limits the radius to half the shorter side, or opposite corners would overlap: 100 by 50 with
  // radius 80 uses 25 and has semicircular ends.
  float r = std::clamp(static_cast<float>(radius), 0.0f, std::min(w, h) / 2);
  return draw("roundedRectangle", width, height, color, [=](float x, float y) {
    // Distance from the inner rectangle that the corners round.
    float dx = std::max({r - x, x - (w - r), 0.0f});
    // Both distances are 0 in the middle, so only corners get cut. With radius 10, the point (2,
    // 2) has dx = dy = 8, and 128 > 100 puts it outside.
    float dy = std::max({r - y, y - (h - r), 0.0f});
    return dx * dx + dy * dy <= r * r;
  });
}

std::shared_ptr<Sprite> PlaceholderSprites::circle(int diameter, Color color) {
  float r = static_cast<float>(diameter) / 2;
  return draw("circle", diameter, diameter, color,
              [=](float x, float y) { return (x - r) * (x - r) + (y - r) * (y - r) <= r * r; });
}

std::shared_ptr<Sprite> PlaceholderSprites::triangle(int width, int height, Color color) {
  auto w = static_cast<float>(width), h = static_cast<float>(height);
  // The apex comes first, at the top middle, because y runs down.
  std::vector<Vec2> poly{{w / 2, 0}, {w, h}, {0, h}};
  return draw("triangle", width, height, color, [poly](float x, float y) { return insidePolygon(poly, x, y); });
}

std::shared_ptr<Sprite> PlaceholderSprites::star(int diameter, Color color, int points, float innerRatio) {
  if (points < 2) throw std::invalid_argument("A star needs at least two points");
  float r = static_cast<float>(diameter) / 2;
  std::vector<Vec2> poly;
  for (int i = 0; i < points * 2; ++i) {
    // Even vertices lie on the outer circle and odd ones on the inner. Five points make ten
    // vertices 36 degrees apart, starting straight up.
    float radius = i % 2 ? r * innerRatio : r;
    float angle = std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(points);
    poly.push_back({r + radius * std::sin(angle), r - radius * std::cos(angle)});
  }
  return draw("star", diameter, diameter, color, [poly](float x, float y) { return insidePolygon(poly, x, y); });
}

std::shared_ptr<Sprite> PlaceholderSprites::heart(int size, Color color) {
  auto s = static_cast<float>(size);
  return draw("heart", size, size, color, [=](float x, float y) {
    // (u² + v² - 1)³ - u²v³ <= 0, with v up, fitted to the square.
    float u = (x / s - 0.5f) * 2.6f;
    // The shift moves the curve down in the square: v runs from 1.5 at the top edge to -1.1 at the
    // bottom, which leaves room for the tip at v = -1.
    float v = (0.5f - y / s) * 2.6f + 0.2f;
    float a = u * u + v * v - 1;
    return a * a * a - u * u * v * v * v <= 0;
  });
}

std::shared_ptr<Sprite> PlaceholderSprites::text(std::string_view text, int pixelHeight, Color color) {
  auto texture = Font::defaultFont()->render(text, pixelHeight, TextAlignment::CENTER);
  // Text without visible width, such as an empty string, gives no sprite.
  if (!texture) return nullptr;
  std::vector<Color32> pixels(texture->pixels());
  Color32 tint = Color32::from(color);
  // The glyphs are white, so their shape lives in alpha alone and the colour can be replaced
  // outright. Alphas multiply: 128 with a tint of 128 gives 64.
  for (auto& p : pixels) p = {tint.r, tint.g, tint.b, static_cast<uint8_t>(p.a * tint.a / 255)};
  texture->setPixels(pixels);
  std::string name(text);
  texture->setName(name);
  return Sprite::create(texture, name);
}

}  // namespace platform
