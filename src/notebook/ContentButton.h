#pragma once

#include <cstdint>

#include "platform/core/Component.h"

namespace VyrUtils::Interface::VirtualRevista {

// An entry of the contents panel; its object also carries the UI button that opens the page.
class ContentButton : public platform::Component {
 public:
  int32_t chapterPageIndex = 0;
};

}  // namespace VyrUtils::Interface::VirtualRevista
