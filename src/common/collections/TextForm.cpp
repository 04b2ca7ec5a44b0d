#include "src/common/collections/TextForm.h"

#include "platform/core/Component.h"

namespace common {

std::string objectText(const platform::Object* object) {
  if (!object) return {};
  // A component carries its object's name, not a name of its own.
  if (auto* component = dynamic_cast<const platform::Component*>(object)) return component->name();
  return object->name();
}

}  // namespace common
