#pragma once

#include <string>

#include "platform/core/Object.h"

namespace VyrUtils::Interface::VirtualRevista::Areas::Internal {

class DrawnArea;

// Names a drawn area from the double page it is on and its place among that page's areas.
class AbstractMetadataGenerator : public platform::Object {
 public:
  virtual std::string Generate(const DrawnArea& area, int leftPageNumber, int indexOnPage) = 0;
  virtual void Reset() = 0;
};

}  // namespace VyrUtils::Interface::VirtualRevista::Areas::Internal
