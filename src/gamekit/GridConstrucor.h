#pragma once

#include "platform/core/Component.h"
#include "platform/core/Templates.h"

namespace VyrUtils::GameUtil {

// Builds rows "row<r>" of cells "cell_<r>_<k>" from a template with a box collider, one collider
// size apart, then leaves a GridRep over them in its place.
class GridConstrucor : public platform::Component {
 public:
  int rows = 0;
  int cols = 0;
  platform::Template CellTemplate;
  float cellWidth = 0;
  float cellHeigth = 0;

  void update() override;

 private:
  bool build();
};

}  // namespace VyrUtils::GameUtil
