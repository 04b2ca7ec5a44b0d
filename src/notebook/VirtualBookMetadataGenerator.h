#pragma once

#include <string>

#include "src/notebook/AbstractMetadataGenerator.h"

namespace notebook {

// "<page>_<index from 1>", the page being the right one for an area right of the spine.
class VirtualBookMetadataGenerator
    : public VyrUtils::Interface::VirtualRevista::Areas::Internal::AbstractMetadataGenerator {
 public:
  std::string Generate(const VyrUtils::Interface::VirtualRevista::Areas::Internal::DrawnArea& area, int leftPageNumber,
                       int indexOnPage) override;
  void Reset() override {}
};

}  // namespace notebook
