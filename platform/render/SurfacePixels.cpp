#include "platform/render/SurfacePixels.h"

#include <cstring>
#include <vector>

namespace platform {

std::shared_ptr<Texture> textureFromSurface(SDL_Surface* surface) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return nullptr;
  auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
  std::vector<Color32> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
    std::memcpy(&pixels[static_cast<size_t>(y) * static_cast<size_t>(rgba->w)], row,
                static_cast<size_t>(rgba->w) * sizeof(Color32));
  }
  SDL_FreeSurface(rgba);
  texture->setPixels(pixels);
  return texture;
}

}  // namespace platform
