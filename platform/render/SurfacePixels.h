#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <optional>

#include "platform/render/Texture.h"

namespace platform {

// A copy of an SDL surface's pixels in any format; none when SDL cannot convert it. The surface
// stays the caller's.
std::shared_ptr<Texture> textureFromSurface(SDL_Surface* surface);
// The same as plain pixels, without making a texture (safe on a worker thread).
std::optional<Texture::Decoded> pixelsFromSurface(SDL_Surface* surface);

}  // namespace platform
