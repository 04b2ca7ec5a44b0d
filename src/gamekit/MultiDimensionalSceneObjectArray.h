/*
 * Fixes the element type of the common array template to scene object references; without an
 * argument the row is built with size 0.
 */
#pragma once

#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "src/common/collections/MultiDimensionalArray.h"

namespace VyrUtils::GameUtil {

// A row of plain scene objects.
class MultiDimensionalSceneObjectArray : public common::MultiDimensionalArray<platform::Ref<platform::SceneObject>> {
 public:
  explicit MultiDimensionalSceneObjectArray(int size = 0) : MultiDimensionalArray(size) {}
};

}  // namespace VyrUtils::GameUtil
