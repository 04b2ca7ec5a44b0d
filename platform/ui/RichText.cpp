/*
 * Connects the shared text block to a canvas: the rectangle is the layout box, and the laid-out
 * text becomes quads in the graphic's draw colour.
 */
#include "platform/ui/RichText.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform {

Rect RichText::layoutBox() const { return rectTransform().rect(); }

std::optional<Vec2> RichText::screenToLayout(Vec2 screen, const Camera* camera) const {
  const Canvas* c = canvas();
  // A label without a canvas is treated like an overlay, and a camera passed in by the caller is
  // dropped in both cases.
  if (!c || c->effectiveMode() == RenderMode::SCREEN_SPACE_OVERLAY)
    camera = nullptr;
  else if (!camera)
    camera = c->eventCamera();
  return rectTransform().screenPointToLocal(screen, camera);
}

void RichText::addQuads(std::vector<UiQuad>& out, float pixelsPerUnit) const {
  addTextQuads(out, drawColor(), pixelsPerUnit);
}

}  // namespace platform
