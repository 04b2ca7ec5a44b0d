/*
 * Fixes the element type of the generic array to cell references; SeasonsGame reads it as one grid
 * row.
 */
#pragma once

#include "platform/core/Object.h"
#include "src/common/collections/MultiDimensionalArray.h"
#include "src/games/game18/WayCell.h"

namespace Games::Game18 {

class GridWayCellArray : public common::MultiDimensionalArray<platform::Ref<WayCell>> {
 public:
  explicit GridWayCellArray(int size = 0) : MultiDimensionalArray(size) {}
};

}  // namespace Games::Game18
