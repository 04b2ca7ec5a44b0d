/*
 * Adds one quad that maps the full 0 to 1 texture range over the rectangle.
 */
#include "platform/ui/RawImage.h"

#include "platform/ui/RectTransform.h"

namespace platform {

void RawImage::addQuads(std::vector<UiQuad>& out, float) const {
  out.push_back({texture_, rectTransform().rect(), {0, 0, 1, 1}, drawColor()});
}

}  // namespace platform
