/*
 * Copies the text component's used font size into `FontSize` on each update. While there is no
 * text, `FontSize` keeps its last value and the error is logged once, not every frame.
 */
#include "src/visual/ActualFontSize.h"

#include "platform/core/Console.h"
#include "platform/ui/Text.h"

namespace VyrUtils::Visual {

void ActualFontSize::update() {
  auto* text = getComponent<platform::Text>();
  if (!text) {
    if (!reportedNoText_)
      platform::Console::error("ActualFontSize(" + sceneObject().name() + ") has no text to read", this);
    reportedNoText_ = true;
    return;
  }
  FontSize = static_cast<float>(text->fontSizeUsed());
}

}  // namespace VyrUtils::Visual
