/*
 * Looks the renderer up again on each update and writes its sorting layer only when that differs
 * from the wanted one.
 */
#include "src/visual/RendererLayer.h"

#include "platform/core/Console.h"
#include "platform/render/Renderer.h"

namespace VyrUtils::Visual {

void RendererLayer::update() {
  auto* renderer = getComponent<platform::Renderer>();
  if (!renderer) {
    // The flag is never cleared, so the error is logged once.
    if (!reportedNoRenderer_)
      platform::Console::error("RendererLayer(" + sceneObject().name() + ") has no renderer to keep on its layer",
                               this);
    reportedNoRenderer_ = true;
    return;
  }
  if (!sortingLayer.empty() && sortingLayer != renderer->sortingLayerName())
    renderer->setSortingLayerName(sortingLayer);
}

}  // namespace VyrUtils::Visual
