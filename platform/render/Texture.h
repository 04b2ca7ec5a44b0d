#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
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
  Texture(int width, int height, Color32 fill = {});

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
