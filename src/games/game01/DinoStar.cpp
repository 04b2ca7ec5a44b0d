/*
 * Lights the star by switching its sequence to child 1, resets it with child 0, and passes a
 * number on unchanged as a child index.
 */
#include "src/games/game01/DinoStar.h"

namespace Games::Game1 {

void DinoStar::DoLight() { Star->CurrentChildIndex(1u); }

void DinoStar::ResetStar() { Star->CurrentChildIndex(0u); }

void DinoStar::SetNumber(int number) { Number->setCurrentChildIndex(number); }

}  // namespace Games::Game1
