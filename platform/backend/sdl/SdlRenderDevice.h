#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/RenderDevice.h"

namespace platform::sdl {

// Draws through an SDL_Renderer it does not own; textures are uploaded when first drawn and
// again when their pixels change.
class SdlRenderDevice : public RenderDevice {
 public:
  explicit SdlRenderDevice(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlRenderDevice() override;
  SdlRenderDevice(const SdlRenderDevice&) = delete;
  SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

  int width() const override;
  int height() const override;
  void beginFrame() override;
  void setClip(std::optional<Rect> pixels) override;
  void fillRect(Rect pixels, Color color) override;
  void drawTriangles(const std::shared_ptr<Texture>& texture, std::span<const RenderVertex> vertices) override;
  void endFrame() override;
  std::shared_ptr<Texture> readPixels() override;

  SDL_Renderer* renderer() const { return renderer_; }
  size_t uploadedTextures() const { return textures_.size(); }

 protected:
  void destroyTextures();

 private:
  struct Uploaded {
    std::weak_ptr<Texture> source;
    uint64_t version = 0;
    SDL_Texture* texture = nullptr;
  };
  SDL_Texture* upload(const std::shared_ptr<Texture>& texture);

  SDL_Renderer* renderer_;
  std::unordered_map<const Texture*, Uploaded> textures_;
  std::vector<SDL_Vertex> vertices_;
};

// A picture in memory drawn by SDL's software renderer: needs no window or video driver.
class SdlSurfaceDevice : public SdlRenderDevice {
 public:
  SdlSurfaceDevice(int width, int height);
  ~SdlSurfaceDevice() override;

 private:
  explicit SdlSurfaceDevice(SDL_Surface* surface);
  static SDL_Surface* makeSurface(int width, int height);
  static SDL_Renderer* makeRenderer(SDL_Surface* surface);
  SDL_Surface* surface_;
};

}  // namespace platform::sdl
