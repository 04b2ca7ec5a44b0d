#pragma once

#include "src/chapters/InterfaceAction.h"
#include "src/common/collections/MultiDimensionalArray.h"

namespace chapters {

// One chapter's actions in play order, as the product configuration holds them.
class CapitolList : public common::MultiDimensionalArray<InterfaceAction> {
 public:
  explicit CapitolList(int size = 0) : MultiDimensionalArray(size) {}

  // Fresh actions with the same type, target and subType, each with a parser of its own.
  CapitolList Clone() const;
};

}  // namespace chapters
