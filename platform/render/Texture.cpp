/*
 * Holds pictures as pixel vectors and moves them between files and memory. Files are read by
 * SDL_image into a surface and copied from there into pixels, either in one go by loadPng() or
 * split into decode() and fromDecoded(), which lets the slow part run on a worker. Constructors,
 * assignment and the destructor keep one shared byte count in step with the pixels alive, and each
 * way of changing the pixels raises the version.
 */
#include "platform/render/Texture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "platform/core/Console.h"
#include "platform/render/SurfacePixels.h"

namespace platform {

namespace {
// Atomic, so that textures made or freed on different threads do not lose updates to the sum.
std::atomic<size_t> liveTextureBytes{0};
size_t bytesOf(const std::vector<Color32>& pixels) { return pixels.size() * sizeof(Color32); }
}  // namespace

Texture::Texture(int width, int height, Color32 fill) : width_(width), height_(height) {
  // Checked before the multiplication below, where a negative size cast to size_t would become
  // huge.
  if (width <= 0 || height <= 0) throw std::invalid_argument("Texture size must be positive");
  pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
  liveTextureBytes += bytesOf(pixels_);
}

Texture::Texture(int width, int height, std::vector<Color32> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("Texture size must be positive");
  if (pixels_.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
    throw std::invalid_argument("Pixel count does not match the texture size");
  // Counted last: a constructor that throws gets no destructor call, so bytes added before the
  // checks would never be taken off again.
  liveTextureBytes += bytesOf(pixels_);
}

// Written out because a default copy would not count its bytes, though its destructor would still
// subtract them. With no move constructor declared, moving a texture copies it as well.
Texture::Texture(const Texture& other)
    : width_(other.width_),
      height_(other.height_),
      name_(other.name_),
      pixels_(other.pixels_),
      version_(other.version_) {
  liveTextureBytes += bytesOf(pixels_);
}

Texture& Texture::operator=(const Texture& other) {
  if (this == &other) return *this;
  // Must come before the pixels are replaced, since the old size is read from the vector itself.
  liveTextureBytes -= bytesOf(pixels_);
  width_ = other.width_;
  height_ = other.height_;
  name_ = other.name_;
  pixels_ = other.pixels_;
  // Raises this texture's own version instead of taking the other's, which might equal the one a
  // backend last uploaded and so hide the change.
  ++version_;
  liveTextureBytes += bytesOf(pixels_);
  return *this;
}

Texture::~Texture() { liveTextureBytes -= bytesOf(pixels_); }

size_t Texture::liveBytes() { return liveTextureBytes.load(); }

void Texture::initDecoders() {
  // The initialiser of a static local runs once, so later calls do nothing.
  static const bool done = [] {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return true;
  }();
  (void)done;
}

std::optional<Texture::Decoded> Texture::decode(const std::filesystem::path& path) {
  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  if (!loaded) {
    Console::error("Could not load picture '" + path.string() + "': " + IMG_GetError());
    return std::nullopt;
  }
  auto decoded = pixelsFromSurface(loaded);
  // The pixels were copied, so the surface is released whether or not the conversion worked.
  SDL_FreeSurface(loaded);
  if (!decoded) Console::error("Could not convert picture '" + path.string() + "': " + SDL_GetError());
  return decoded;
}

std::shared_ptr<Texture> Texture::fromDecoded(Decoded decoded, std::string name) {
  auto texture = std::make_shared<Texture>(decoded.width, decoded.height, std::move(decoded.pixels));
  texture->setName(std::move(name));
  return texture;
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
  // The name is the file name without folder and extension: "icons/coin.png" becomes "coin".
  texture->setName(path.stem().string());
  return texture;
}

bool Texture::savePng(const std::filesystem::path& path) const {
  // The surface borrows the pixels without copying them, and freeing it leaves them alone. The
  // cast only meets SDL's signature, as saving just reads; rows are packed, hence the pitch of
  // width * 4.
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

// Rows lie one after another: in a texture 4 wide, x = 1, y = 2 is 2 * 4 + 1 = 9. An x equal to
// the width is refused, or it would land in the next row.
size_t Texture::index(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("Pixel outside the texture");
  return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
}

void Texture::setPixels(std::span<const Color32> pixels) {
  // Keeping the size fixed also means the shared byte count needs no update here.
  if (pixels.size() != pixels_.size()) throw std::invalid_argument("Pixel count does not match the texture size");
  pixels_.assign(pixels.begin(), pixels.end());
  ++version_;
}

Color32 Texture::pixel(int x, int y) const { return pixels_[index(x, y)]; }

void Texture::setPixel(int x, int y, Color32 c) {
  pixels_[index(x, y)] = c;
  // Raised for each pixel set, and not reached when index() throws; setPixels() changes a whole
  // picture with a single step.
  ++version_;
}

void Texture::fill(Color32 c) {
  std::fill(pixels_.begin(), pixels_.end(), c);
  ++version_;
}

}  // namespace platform
