#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "platform/core/Math.h"
#include "platform/render/Color32.h"
#include "platform/render/Texture.h"

namespace platform {

// Effect variants of textures, made on the CPU and kept while they are drawn: the device only
// ever sees plain textures.
class TextureEffects {
 public:
  // The texture tinted by `tint` and blended towards its luminance by `amount` (0 to 1).
  static void grayscale(const Texture& source, Color tint, float amount, Texture& out);

  // A cached grayscale variant; the tint is baked in, so it draws with a white vertex colour.
  const std::shared_ptr<Texture>& grayscaleOf(const std::shared_ptr<Texture>& source, Color tint, float amount);
  // Drops the variants not asked for since the last call.
  void endFrame();
  size_t size() const { return cache_.size(); }

 private:
  using Key = std::tuple<const Texture*, uint64_t, uint32_t, uint8_t>;
  struct Entry {
    std::weak_ptr<Texture> source;
    std::shared_ptr<Texture> variant;
    bool used = true;
  };
  std::map<Key, Entry> cache_;
};

}  // namespace platform
