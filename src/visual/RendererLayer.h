#pragma once

#include <string>

#include "platform/core/Component.h"

namespace VyrUtils::Visual {

// Keeps the sorting layer of the renderer on its object, whatever other code or animations set.
class RendererLayer : public platform::Component {
 public:
  // Empty leaves the renderer's layer alone.
  std::string sortingLayer;

  void update() override;

 private:
  bool reportedNoRenderer_ = false;
};

}  // namespace VyrUtils::Visual
