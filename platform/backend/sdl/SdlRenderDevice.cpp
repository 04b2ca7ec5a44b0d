/*
 * Draws rectangles and textured triangles through an SDL_Renderer and keeps a cache of SDL
 * textures made from the engine's textures. A frame runs from beginFrame, which clears it, through
 * clips, fills and triangles to endFrame, which drops cached textures whose source is gone. The
 * surface variant makes its own renderer over a picture in memory and has to tear it down in a set
 * order.
 */
#include "platform/backend/sdl/SdlRenderDevice.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace platform::sdl {

namespace {
SDL_Color toSdl(Color c) {
  Color32 b = Color32::from(c);
  return {b.r, b.g, b.b, b.a};
}

// Rounds the edges, not the size, so rectangles that share an edge still meet. With x 0.4 and
// width 10.3 the edges 0.4 and 10.7 become 0 and 11, and a neighbour starting at 10.7 also starts
// at 11.
SDL_Rect toPixels(Rect r) {
  int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
  int x1 = static_cast<int>(std::lround(r.xMax())), y1 = static_cast<int>(std::lround(r.yMax()));
  return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

// The renderer must still be alive here, because the textures belong to it.
SdlRenderDevice::~SdlRenderDevice() { destroyTextures(); }

// Clearing the map makes a second call harmless: SdlSurfaceDevice calls this first and the base
// destructor calls it again.
void SdlRenderDevice::destroyTextures() {
  for (auto& [key, t] : textures_) SDL_DestroyTexture(t.texture);
  textures_.clear();
}

int SdlRenderDevice::width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int SdlRenderDevice::height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

void SdlRenderDevice::beginFrame() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void SdlRenderDevice::setClip(std::optional<Rect> pixels) {
  if (!pixels) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect r = toPixels(*pixels);
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderDevice::fillRect(Rect pixels, Color color) {
  SDL_Color c = toSdl(color);
  // beginFrame leaves blending off, so it is turned on here for colours with alpha.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_Rect r = toPixels(pixels);
  SDL_RenderFillRect(renderer_, &r);
}

// Returns the cached SDL texture, making or refreshing it as needed. The cache is keyed by
// address, and a new Texture can get the address of a freed one, so the weak pointer checks that
// the slot still belongs to this texture.
SDL_Texture* SdlRenderDevice::upload(const std::shared_ptr<Texture>& texture) {
  auto& slot = textures_[texture.get()];
  bool sameSource = !slot.source.expired() && slot.source.lock() == texture;
  if (slot.texture && sameSource && slot.version == texture->version()) return slot.texture;
  // A different texture at the same address may have another size, so its SDL texture is made
  // anew. The same texture with a new version keeps its SDL texture and only has its pixels
  // overwritten.
  if (slot.texture && !sameSource) {
    SDL_DestroyTexture(slot.texture);
    slot.texture = nullptr;
  }
  if (!slot.texture) {
    slot.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture->width(),
                                     texture->height());
    // The slot stays in the map with a null texture, so a later call tries again.
    if (!slot.texture) throw std::runtime_error(std::string("Could not make a texture: ") + SDL_GetError());
    SDL_SetTextureBlendMode(slot.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(slot.texture, SDL_ScaleModeLinear);
  }
  SDL_UpdateTexture(slot.texture, nullptr, texture->pixels().data(), texture->width() * 4);
  slot.source = texture;
  slot.version = texture->version();
  return slot.texture;
}

void SdlRenderDevice::drawTriangles(const std::shared_ptr<Texture>& texture, std::span<const RenderVertex> vertices) {
  if (vertices.empty()) return;
  SDL_Texture* sdlTexture = texture ? upload(texture) : nullptr;
  // Clearing keeps the capacity, so the buffer is reused from call to call.
  vertices_.clear();
  for (auto& v : vertices) vertices_.push_back({{v.position.x, v.position.y}, toSdl(v.color), {v.uv.x, v.uv.y}});
  // Without indices, each three vertices in a row form a triangle: six vertices give two. A null
  // texture draws in the vertex colours alone.
  SDL_RenderGeometry(renderer_, sdlTexture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void SdlRenderDevice::endFrame() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.source.expired()) {
      SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

std::shared_ptr<Texture> SdlRenderDevice::readPixels() {
  int w = width(), h = height();
  auto out = std::make_shared<Texture>(w, h);
  std::vector<Color32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
  // The clip stays off afterwards, so later drawing that needs one must set it again.
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Rows are w * 4 bytes with no padding, which relies on Color32 being four bytes in r, g, b, a
  // order.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0)
    throw std::runtime_error(std::string("Could not read the frame: ") + SDL_GetError());
  out->setPixels(pixels);
  return out;
}

SdlSurfaceDevice::SdlSurfaceDevice(int width, int height) : SdlSurfaceDevice(makeSurface(width, height)) {}

SdlSurfaceDevice::SdlSurfaceDevice(SDL_Surface* surface) : SdlRenderDevice(makeRenderer(surface)), surface_(surface) {}

SdlSurfaceDevice::~SdlSurfaceDevice() {
  // The order matters: textures need their renderer, and the renderer draws into the surface.
  // Leaving the textures to the base destructor would be too late, as it runs after this body.
  destroyTextures();
  SDL_DestroyRenderer(renderer());
  SDL_FreeSurface(surface_);
}

SDL_Surface* SdlSurfaceDevice::makeSurface(int width, int height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("Offscreen picture size must be positive");
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) throw std::runtime_error(std::string("Could not make an offscreen picture: ") + SDL_GetError());
  return surface;
}

SDL_Renderer* SdlSurfaceDevice::makeRenderer(SDL_Surface* surface) {
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  if (!r) {
    // The constructor has not finished, so the destructor will not run and the surface must be
    // freed here.
    SDL_FreeSurface(surface);
    throw std::runtime_error(std::string("Could not make a software renderer: ") + SDL_GetError());
  }
  return r;
}

}  // namespace platform::sdl
