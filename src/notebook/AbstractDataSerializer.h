#pragma once

#include <any>
#include <vector>

#include "platform/core/Object.h"

namespace VyrUtils::Interface::VirtualRevista::Areas::Internal {

class DrawnArea;

// Turns the drawn areas into what gets stored for them. The app ships no serializer: the page
// files are written by whoever brings one.
class AbstractDataSerializer : public platform::Object {
 public:
  virtual std::any GetData(const std::vector<DrawnArea*>& drawnAreas) = 0;
};

}  // namespace VyrUtils::Interface::VirtualRevista::Areas::Internal
