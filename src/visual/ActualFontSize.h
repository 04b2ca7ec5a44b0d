#pragma once

#include "platform/core/Component.h"

namespace VyrUtils::Visual {

// Reads back the size a best-fit user-interface text on its object ends up drawn at.
class ActualFontSize : public platform::Component {
 public:
  float FontSize = 0;

  void update() override;

 private:
  bool reportedNoText_ = false;
};

}  // namespace VyrUtils::Visual
