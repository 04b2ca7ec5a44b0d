/*
 * Builds an area's identifier from its side and its index counted from zero: with left page 4,
 * index 0 on the right side gives "5_1".
 */
#include "src/notebook/VirtualBookMetadataGenerator.h"

#include "src/notebook/DrawnArea.h"

namespace notebook {

using VyrUtils::Interface::VirtualRevista::Areas::Internal::DrawAreaSide;

std::string VirtualBookMetadataGenerator::Generate(
    const VyrUtils::Interface::VirtualRevista::Areas::Internal::DrawnArea& area, int leftPageNumber, int indexOnPage) {
  const int page = leftPageNumber + (area.Side() == DrawAreaSide::Right ? 1 : 0);
  return std::to_string(page) + "_" + std::to_string(indexOnPage + 1);
}

}  // namespace notebook
