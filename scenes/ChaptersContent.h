#pragma once

#include <vector>

#include "src/chapters/CapitolList.h"

namespace scenes {

// The chapters' play lists, in chapter order, as the product configuration holds them.
struct ChaptersContent {
  static std::vector<chapters::CapitolList> chapters();
};

}  // namespace scenes
