/*
 * An egg stores no selection flag: it counts as selected exactly while its border is active, and
 * never without a border.
 */
#include "src/games/game02/DinoEgg.h"

namespace Games::Game2 {

bool DinoEgg::selected() const { return border && border->activeSelf(); }

VyrUtils::Visual::ObjectSequence* DinoEgg::tempSelected() {
  return GetCurrentSavedComponent<VyrUtils::Visual::ObjectSequence>();
}

void DinoEgg::ShowBorder() {
  if (border) border->setActive(true);
}

void DinoEgg::HideBorder() {
  if (border) border->setActive(false);
}

}  // namespace Games::Game2
