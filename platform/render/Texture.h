#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Color32.h"

namespace platform {

// An RGBA8 picture in memory, rows top first. Shared by the sprites cut from it, so a texture
// lives as long as anything shows it.
class Texture {
 public:
  // A picture's pixels read from its file, without a texture yet: decoding may run on a worker,
  // the texture is made from it on the main thread.
  struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
  };

  Texture(int width, int height, Color32 fill = {});
  // Takes exactly width * height pixels, rows top first.
  Texture(int width, int height, std::vector<Color32> pixels);
  Texture(const Texture& other);
  Texture& operator=(const Texture& other);
  ~Texture();

  // On the main thread, before the first decode on a worker: the decoders' set-up is not thread-safe.
  static void initDecoders();
  // Safe on any thread once initDecoders ran; none (and a console error) as for loadPng.
  static std::optional<Decoded> decode(const std::filesystem::path& path);
  static std::shared_ptr<Texture> fromDecoded(Decoded decoded, std::string name = {});
  // Bytes of pixels held by every texture alive now.
  static size_t liveBytes();

  // A PNG (or JPEG) file; none (and a console error) when it is missing or not a picture.
  static std::shared_ptr<Texture> loadPng(const std::filesystem::path& path);
  // False (and a console error) when the file cannot be written.
  bool savePng(const std::filesystem::path& path) const;
  static std::shared_ptr<Texture> create(int width, int height, Color32 fill = {}) {
    return std::make_shared<Texture>(width, height, fill);
  }

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  const std::vector<Color32>& pixels() const { return pixels_; }
  // Exactly width * height pixels, rows top first.
  void setPixels(std::span<const Color32> pixels);
  Color32 pixel(int x, int y) const;
  void setPixel(int x, int y, Color32 c);
  void fill(Color32 c);

  // Bumped by every change, so a backend knows when to upload again.
  uint64_t version() const { return version_; }

 private:
  size_t index(int x, int y) const;

  int width_;
  int height_;
  std::string name_;
  std::vector<Color32> pixels_;
  uint64_t version_ = 1;
};

}  // namespace platform
