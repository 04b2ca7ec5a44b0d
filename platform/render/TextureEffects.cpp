/*
 * Makes tinted, greyed copies of textures on the CPU and caches them by source, version, tint and
 * amount. grayscaleOf() marks the entry it returns as used; endFrame() drops the unmarked ones and
 * clears the other marks, so a variant lives while it is asked for between calls.
 */
#include "platform/render/TextureEffects.h"

#include <bit>

namespace platform {

void TextureEffects::grayscale(const Texture& source, Color tint, float amount, Texture& out) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  const auto& in = source.pixels();
  std::vector<Color32> pixels(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    Color c = in[i].toColor();
    float r = c.r * tint.r, g = c.g * tint.g, b = c.b * tint.b;
    // The weights add up to 1, so greys keep their brightness. Pure red has a luminance of 0.299;
    // at amount 0.5 with a white tint it becomes (0.6495, 0.1495, 0.1495).
    float lum = 0.299f * r + 0.587f * g + 0.114f * b;
    pixels[i] = Color32::from({r + (lum - r) * amount, g + (lum - g) * amount, b + (lum - b) * amount, c.a * tint.a});
  }
  out.setPixels(pixels);
}

const std::shared_ptr<Texture>& TextureEffects::grayscaleOf(const std::shared_ptr<Texture>& source, Color tint,
                                                            float amount) {
  // Amounts are kept to 1/255 steps, so a tween of the amount does not fill the cache with near-copies.
  uint8_t step = Color32::toByte(amount);
  Key key{source.get(), source->version(), std::bit_cast<uint32_t>(Color32::from(tint)), step};
  auto it = cache_.find(key);
  // The key holds a bare address, which a new texture may be given after the old one is freed; the
  // expired weak pointer tells them apart.
  if (it == cache_.end() || it->second.source.expired()) {
    auto variant = std::make_shared<Texture>(source->width(), source->height());
    grayscale(*source, tint, step / 255.0f, *variant);
    it = cache_.insert_or_assign(key, Entry{source, std::move(variant)}).first;
  }
  it->second.used = true;
  // The reference points into the map, so it holds only until endFrame() erases the entry; copy
  // the pointer to keep it longer.
  return it->second.variant;
}

void TextureEffects::endFrame() {
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (!it->second.used || it->second.source.expired()) {
      it = cache_.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
}

}  // namespace platform
