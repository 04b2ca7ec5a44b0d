#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "src/chapters/CapElementType.h"
#include "src/chapters/IElement.h"

namespace chapters {

// A lesson or game on the chapter screen. With `tryToResolve` its type and ID come from its
// object's name, the first time either is read (or in its first frame, whichever comes first).
class Element : public platform::Component, public IElement {
 public:
  CapElementType type = CapElementType::LESSON;
  int32_t ElementID = 0;
  bool tryToResolve = false;

  CapElementType getElementType() const override;
  int32_t getElementID() const override;
  bool isSameElementMetadata(const IElement* other) const override;

  void update() override;

 private:
  void resolve();
};

}  // namespace chapters
