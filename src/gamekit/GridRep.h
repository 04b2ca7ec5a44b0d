#pragma once

#include "platform/core/SceneObject.h"
#include "src/gamekit/GridRepGenereic.h"
#include "src/gamekit/MultiDimensionalSceneObjectArray.h"

namespace VyrUtils::GameUtil {

// A grid whose cells are the scene objects themselves.
class GridRep : public GridRepGenereic<platform::SceneObject, MultiDimensionalSceneObjectArray> {};

}  // namespace VyrUtils::GameUtil
