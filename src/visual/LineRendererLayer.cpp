/*
 * Holds the line renderer on the layer named by `sortingLayer`, checking on each update so a
 * change made elsewhere is undone. An empty name leaves the renderer's layer alone, and a missing
 * renderer is reported once.
 */
#include "src/visual/LineRendererLayer.h"

#include "platform/core/Console.h"
#include "platform/render/LineRenderer.h"

namespace VyrUtils::Visual {

void LineRendererLayer::update() {
  auto* renderer = getComponent<platform::LineRenderer>();
  if (!renderer) {
    if (!reportedNoRenderer_)
      platform::Console::error(
          "LineRendererLayer(" + sceneObject().name() + ") has no line renderer to keep on its layer", this);
    reportedNoRenderer_ = true;
    return;
  }
  if (!sortingLayer.empty() && sortingLayer != renderer->sortingLayerName())
    renderer->setSortingLayerName(sortingLayer);
}

}  // namespace VyrUtils::Visual
