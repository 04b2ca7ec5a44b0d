#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "src/gamekit/GridRepGenereic.h"
#include "src/games/game18/GridWayCellArray.h"
#include "src/games/game18/WayCell.h"

namespace Games::Game18 {

// One level: a grid of cells and its path, in walking order from the start cell.
class GridWay : public VyrUtils::GameUtil::GridRepGenereic<WayCell, GridWayCellArray> {
 public:
  std::vector<platform::Ref<WayCell>> wayCells;
  // An authoring switch; the running app never clears the marks.
  bool resetGrid = false;
};

}  // namespace Games::Game18
