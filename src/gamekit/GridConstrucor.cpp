/*
 * Waits in update() until both sizes are non-zero and a template is set, builds the rows and cells
 * once, then swaps this component for a GridRep. GridRep reads its grid from the child objects, so
 * the rows must stand before it is added. A failed build disables the component instead of
 * removing it.
 */
#include "src/gamekit/GridConstrucor.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "src/common/logging/VYRLogger.h"
#include "src/gamekit/GridRep.h"

namespace VyrUtils::GameUtil {

using VyrUtils::Common::Logging::VYRLogger;

void GridConstrucor::update() {
  if (rows == 0 || cols == 0 || !CellTemplate) return;
  if (!build()) {
    // Said once: the template will not grow a collider by itself.
    setEnabled(false);
    return;
  }
  sceneObject().addComponent<GridRep>();
  platform::destroy(this);
}

bool GridConstrucor::build() {
  auto& templates = platform::Templates::get();
  auto* collider = templates.prototype(CellTemplate.name).getComponent<platform::BoxCollider2D>();
  if (!collider) {
    VYRLogger::LogError("The cell template " + CellTemplate.name + " has no box collider; no grid is built.", this);
    return false;
  }
  // The prototype's collider size is the spacing, read before any cell is created.
  cellWidth = collider->size().x;
  cellHeigth = collider->size().y;
  for (int r = 0; r < rows; ++r) {
    auto& row = platform::SceneObject::create("row" + std::to_string(r), &sceneObject());
    // Rows run downwards, so row 0 is the top one: with a height of 2, row 3 sits at y -6.
    row.transform().setLocalPosition({0, -cellHeigth * static_cast<float>(r), 0});
    for (int k = 0; k < cols; ++k) {
      auto& cell = templates.instantiate(CellTemplate.name, &row);
      cell.setName("cell_" + std::to_string(r) + "_" + std::to_string(k));
      cell.transform().setLocalPosition({cellWidth * static_cast<float>(k), 0, 0});
    }
  }
  return true;
}

}  // namespace VyrUtils::GameUtil
