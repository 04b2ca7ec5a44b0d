#include "platform/render/Texture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <stdexcept>

#include "platform/core/Console.h"
#include "platform/render/SurfacePixels.h"

namespace platform {

Texture::Texture(int width, int height, Color32 fill) : width_(width), height_(height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("Texture size must be positive");
  pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
}

std::shared_ptr<Texture> Texture::loadPng(const std::filesystem::path& path) {
  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  if (!loaded) {
    Console::error("Could not load picture '" + path.string() + "': " + IMG_GetError());
    return nullptr;
  }
  auto texture = textureFromSurface(loaded);
  SDL_FreeSurface(loaded);
  if (!texture) {
    Console::error("Could not convert picture '" + path.string() + "': " + SDL_GetError());
    return nullptr;
  }
  texture->setName(path.stem().string());
  return texture;
}

bool Texture::savePng(const std::filesystem::path& path) const {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels_.data()), width_, height_, 32,
                                                            width_ * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Console::error(std::string("Could not wrap picture for writing: ") + SDL_GetError());
    return false;
  }
  bool ok = IMG_SavePNG(surface, path.string().c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!ok) Console::error("Could not write picture '" + path.string() + "': " + IMG_GetError());
  return ok;
}

size_t Texture::index(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("Pixel outside the texture");
  return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
}

void Texture::setPixels(std::span<const Color32> pixels) {
  if (pixels.size() != pixels_.size()) throw std::invalid_argument("Pixel count does not match the texture size");
  pixels_.assign(pixels.begin(), pixels.end());
  ++version_;
}

Color32 Texture::pixel(int x, int y) const { return pixels_[index(x, y)]; }

void Texture::setPixel(int x, int y, Color32 c) {
  pixels_[index(x, y)] = c;
  ++version_;
}

void Texture::fill(Color32 c) {
  std::fill(pixels_.begin(), pixels_.end(), c);
  ++version_;
}

}  // namespace platform
