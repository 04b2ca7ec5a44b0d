#pragma once

#include <cstdint>

#include "src/chapters/CapElementType.h"

namespace chapters {

// The identity of a chapter-screen element, shared by the screen's elements and the actions.
class IElement {
 public:
  virtual ~IElement() = default;
  virtual CapElementType getElementType() const = 0;
  virtual int32_t getElementID() const = 0;
  // None is never the same element.
  virtual bool isSameElementMetadata(const IElement* other) const = 0;
};

}  // namespace chapters
