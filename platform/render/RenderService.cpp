/*
 * Keeps the registered renderers, cameras and overlay passes and draws them into one device each
 * frame. A hook on the engine's render phase calls render(), which sorts the live renderers once,
 * draws that list through each live camera inside its viewport, then runs the overlays with the
 * clip lifted. The lists hold plain pointers, so an object must be removed before it is destroyed.
 */
#include "platform/render/RenderService.h"

#include <algorithm>
#include <stdexcept>

#include "platform/render/Camera.h"
#include "platform/render/RenderContext.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Renderer.h"

namespace platform {

RenderService::RenderService(Engine& engine) : engine_(engine) {
  hook_ = engine_.addFrameHook(FramePhase::RENDER, [this] { render(); });
}

// The hook captures this, so it must go before the service does.
RenderService::~RenderService() { engine_.removeFrameHook(hook_); }

RenderDevice* RenderService::device() const {
  return deviceOverride_ ? deviceOverride_ : engine_.backend().get<RenderDevice>();
}

int RenderService::screenWidth() const {
  RenderDevice* d = device();
  return d ? d->width() : screenWidth_;
}

int RenderService::screenHeight() const {
  RenderDevice* d = device();
  return d ? d->height() : screenHeight_;
}

// The size is stored even while a device exists, but reported only without one.
void RenderService::setScreenSize(int width, int height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("Screen size must be positive");
  screenWidth_ = width;
  screenHeight_ = height;
}

void RenderService::removeRenderer(Renderer& r) { std::erase(renderers_, &r); }

void RenderService::removeCamera(Camera& c) { std::erase(cameras_, &c); }

std::vector<Renderer*> RenderService::drawList() const {
  std::vector<Renderer*> out;
  out.reserve(renderers_.size());
  for (Renderer* r : renderers_)
    if (r->isActiveAndEnabled()) out.push_back(r);
  // A stable sort leaves ties in creation order.
  std::stable_sort(out.begin(), out.end(), [](const Renderer* a, const Renderer* b) {
    // Layer 1 with order 0 draws after layer 0 with order 99: the order counts only within a
    // layer.
    int la = a->sortingLayerIndex(), lb = b->sortingLayerIndex();
    if (la != lb) return la < lb;
    return a->sortingOrder() < b->sortingOrder();
  });
  return out;
}

std::vector<Camera*> RenderService::cameras() const {
  std::vector<Camera*> out;
  for (Camera* c : cameras_)
    if (c->isActiveAndEnabled()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
  return out;
}

uint64_t RenderService::addOverlayPass(OverlayPass pass, int order) {
  uint64_t id = nextIndex_++;
  // The list stays sorted and equal orders keep insertion order: adding 5 to 0, 5, 9 lands just
  // before the 9.
  auto at =
      std::upper_bound(overlays_.begin(), overlays_.end(), order, [](int o, const Overlay& e) { return o < e.order; });
  overlays_.insert(at, {id, order, std::move(pass)});
  return id;
}

void RenderService::removeOverlayPass(uint64_t id) {
  std::erase_if(overlays_, [id](const Overlay& o) { return o.id == id; });
}

void RenderService::render() {
  RenderDevice* d = device();
  if (!d) return;
  d->beginFrame();
  auto list = drawList();
  for (Camera* camera : cameras()) {
    Rect vp = camera->pixelRect();
    // Device pixels have their origin top-left.
    Rect clip{vp.x, static_cast<float>(d->height()) - vp.yMax(), vp.width, vp.height};
    // On a 720-pixel-high device, a viewport with y 0 and height 360 gets clip y 360, the lower
    // half.
    d->setClip(clip);
    d->fillRect(clip, camera->backgroundColor());
    RenderContext context(*d, *camera, effects_);
    for (Renderer* r : list) Engine::guarded(r, [&] { r->draw(context); });
    // The overlays must not inherit the last camera's viewport.
    d->setClip(std::nullopt);
  }
  for (auto& o : overlays_) Engine::guarded(nullptr, [&] { o.pass(*d); });
  d->endFrame();
  effects_.endFrame();
}

}  // namespace platform
