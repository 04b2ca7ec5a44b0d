/*
 * Keeps the list of canvases and lays out the root ones twice a frame: once before the event
 * system routes the pointer and again before the cameras draw. rootCanvases filters and sorts the
 * list afresh on each call, and layout, overlay drawing and the pointer's hit test share that
 * order. The canvas pointers are not owned, so a canvas has to be removed before it is destroyed.
 */
#include "platform/ui/CanvasService.h"

#include <algorithm>
#include <tuple>

#include "platform/render/Camera.h"
#include "platform/render/RenderService.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawList.h"

namespace platform {

namespace {
// Layout runs after input is read and before the event system routes it.
constexpr int LAYOUT_ORDER = 10;
// Before the render service draws the cameras.
constexpr int RENDER_LAYOUT_ORDER = -10;

// Tuples compare left to right and false sorts before true, so a canvas on a camera of depth 5
// still comes below an overlay, whose depth counts as 0.
auto sortKey(const Canvas* c) {
  bool overlay = c->effectiveMode() == RenderMode::SCREEN_SPACE_OVERLAY;
  Camera* camera = overlay ? nullptr : c->eventCamera();
  // Ties stay in creation order: canvases are listed as they are made and sorted stably.
  return std::make_tuple(overlay, camera ? camera->depth() : 0.0f, c->sortingLayerIndex(), c->sortingOrder());
}
}  // namespace

CanvasService::CanvasService(Engine& engine) : engine_(engine) {
  inputHook_ = engine_.addFrameHook(
      FramePhase::INPUT, [this] { layout(); }, LAYOUT_ORDER);
  renderHook_ = engine_.addFrameHook(
      FramePhase::RENDER, [this] { layout(); }, RENDER_LAYOUT_ORDER);
  overlayPass_ = engine_.service<RenderService>().addOverlayPass([this](RenderDevice& d) { drawOverlays(d); });
  // The result is dropped: asking for the service is enough to have pointer routing alongside the
  // canvases.
  engine_.service<EventSystem>();
}

CanvasService::~CanvasService() {
  engine_.removeFrameHook(inputHook_);
  engine_.removeFrameHook(renderHook_);
  if (auto* render = engine_.findService<RenderService>()) render->removeOverlayPass(overlayPass_);
}

void CanvasService::add(Canvas& canvas) { canvases_.push_back(&canvas); }

void CanvasService::remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

std::vector<Canvas*> CanvasService::rootCanvases() const {
  std::vector<Canvas*> out;
  for (Canvas* c : canvases_)
    if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return sortKey(a) < sortKey(b); });
  return out;
}

void CanvasService::layout() {
  for (Canvas* c : rootCanvases()) RectTransform::require(c->sceneObject()).layoutTree();
}

void CanvasService::drawOverlays(RenderDevice& device) {
  Mat4 toDevice = UiDrawList::screenMatrix(device.height());
  for (Canvas* c : rootCanvases())
    if (c->effectiveMode() == RenderMode::SCREEN_SPACE_OVERLAY) c->drawGraphics(device, toDevice);
}

}  // namespace platform
