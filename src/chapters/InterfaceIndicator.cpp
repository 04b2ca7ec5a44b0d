/*
 * Switches between two marker objects according to the selected element's type.
 */
#include "src/chapters/InterfaceIndicator.h"

#include "src/common/logging/VYRLogger.h"

namespace chapters {

void InterfaceIndicator::UpdateIndicator(const Element& element) {
  // Checked before indexing; an empty reference within the list is tolerated and its marker just
  // skipped.
  if (indicators.size() < 2) {
    VyrUtils::Common::Logging::VYRLogger::LogError("The indicator needs a lesson and a game marker.", this);
    return;
  }
  const bool game = element.getElementType() == CapElementType::GAME;
  if (auto* lesson = indicators[0].get()) lesson->setActive(!game);
  if (auto* gameMarker = indicators[1].get()) gameMarker->setActive(game);
}

}  // namespace chapters
