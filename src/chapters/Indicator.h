#pragma once

#include "platform/core/Component.h"
#include "src/chapters/Element.h"

namespace chapters {

// Marks the chapter screen's selected element.
class Indicator : public platform::Component {
 public:
  virtual void UpdateIndicator(const Element& element) = 0;
};

}  // namespace chapters
