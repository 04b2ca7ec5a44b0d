#pragma once

#include <memory>

#include "src/chapters/IElement.h"

namespace chapters {

class InterfaceAction;

// Reads an action's element identity from the action.
class IInterfaceActionNameParser {
 public:
  virtual ~IInterfaceActionNameParser() = default;
  // None when the action has no element.
  virtual std::shared_ptr<IElement> parse(const InterfaceAction& action) const = 0;
};

}  // namespace chapters
