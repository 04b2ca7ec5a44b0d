/*
 * Lets code read an area's rectangle without knowing the concrete area type.
 */
#pragma once

#include "src/notebook/AreaRect.h"

namespace notebook {

class IAreaDefinition {
 public:
  virtual ~IAreaDefinition() = default;
  virtual const VyrUtils::Interface::VirtualRevista::Areas::Metadata::AreaRect& Rect() const = 0;
};

}  // namespace notebook
