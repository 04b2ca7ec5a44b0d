/*
 * Fixes the element type of the general multi-dimensional array to references to `ObjectSequence`,
 * adding nothing else.
 */
#pragma once

#include "platform/core/Object.h"
#include "src/common/collections/MultiDimensionalArray.h"
#include "src/visual/ObjectSequence.h"

namespace VyrUtils::Visual {

class MultiDimensionalSpriteArray : public common::MultiDimensionalArray<platform::Ref<ObjectSequence>> {
 public:
  // Explicit, so that a plain int is not silently converted to an array.
  explicit MultiDimensionalSpriteArray(int size = 0) : MultiDimensionalArray(size) {}
};

}  // namespace VyrUtils::Visual
