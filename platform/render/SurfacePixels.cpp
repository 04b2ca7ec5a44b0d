/*
 * Converts a surface to RGBA32 and copies it into a tightly packed vector, from which a texture
 * can be made. The converted surface is a temporary freed here; the one passed in is left to the
 * caller.
 */
#include "platform/render/SurfacePixels.h"

#include <cstring>
#include <vector>

namespace platform {

std::optional<Texture::Decoded> pixelsFromSurface(SDL_Surface* surface) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return std::nullopt;
  Texture::Decoded decoded{rgba->w, rgba->h, {}};
  decoded.pixels.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
  for (int y = 0; y < rgba->h; ++y) {
    // The pitch is a row's length in bytes and may include padding beyond width * 4, so the rows
    // are copied one by one instead of in a single block.
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
    std::memcpy(&decoded.pixels[static_cast<size_t>(y) * static_cast<size_t>(rgba->w)], row,
                static_cast<size_t>(rgba->w) * sizeof(Color32));
  }
  SDL_FreeSurface(rgba);
  return decoded;
}

std::shared_ptr<Texture> textureFromSurface(SDL_Surface* surface) {
  auto decoded = pixelsFromSurface(surface);
  if (!decoded) return nullptr;
  return std::make_shared<Texture>(decoded->width, decoded->height, std::move(decoded->pixels));
}

}  // namespace platform
