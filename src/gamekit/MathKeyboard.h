#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "src/events/MouseEventType.h"
#include "src/gamekit/MathKeyType.h"

namespace MathUtil {

// Turns clicks on its key objects into one MathKeyPressed notification per click.
class MathKeyboard : public platform::Component {
 public:
  using MathKeyDelegate = std::function<void(MathKeyType keyType, int keyValue, platform::SceneObject* key)>;

  // Number keys carry their index in numberKeys, the others -1.
  platform::Event<MathKeyType, int, platform::SceneObject*> MathKeyPressed;
  std::vector<platform::Ref<platform::SceneObject>> numberKeys;
  platform::Ref<platform::SceneObject> AddKey;
  platform::Ref<platform::SceneObject> SubKey;
  platform::Ref<platform::SceneObject> MultiplyKey;
  platform::Ref<platform::SceneObject> DivideKey;
  platform::Ref<platform::SceneObject> DeleteKey;
  platform::Ref<platform::SceneObject> EqualKey;
  // Filled when the keyboard starts: delete, add, subtract, multiply, divide, equal.
  std::vector<platform::Ref<platform::SceneObject>> specialKeys;

  void start() override;

  void doNumberClick(platform::SceneObject* target, events::MouseEventType type);
  void SpecialKeyClick(platform::SceneObject* target, events::MouseEventType type);
};

}  // namespace MathUtil
