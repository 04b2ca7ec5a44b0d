#pragma once

#include <cstdint>

#include "src/chapters/CapElementType.h"
#include "src/chapters/IElement.h"

namespace chapters {

// The identity of an action, to be matched with the chapter screen's elements.
class VirtualElement : public IElement {
 public:
  CapElementType type;
  int32_t ID;

  VirtualElement(CapElementType type, int32_t ID) : type(type), ID(ID) {}

  CapElementType getElementType() const override { return type; }
  int32_t getElementID() const override { return ID; }
  bool isSameElementMetadata(const IElement* other) const override {
    return other && other->getElementID() == ID && other->getElementType() == type;
  }
};

}  // namespace chapters
