#pragma once

#include "src/games/game18/ArrowType.h"
#include "src/visual/ObjectSequence.h"

namespace Games::Game18 {

// A cell of a level's grid: look 0 plain, look 1 visited.
class WayCell : public VyrUtils::Visual::ObjectSequence {
 public:
  static constexpr int PLAIN = 0;
  static constexpr int VISITED = 1;

  bool used = false;
  bool isExitCell = false;
  bool isWayCell = false;
  // The direction of the step that enters this cell.
  ArrowType cellArrowType = ArrowType::RIGHT;
};

}  // namespace Games::Game18
