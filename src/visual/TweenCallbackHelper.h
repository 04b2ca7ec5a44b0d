#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"

namespace VyrUtils::Visual {

// Relays callbacks that content binds to tweens as events that code can subscribe to.
class TweenCallbackHelper : public platform::Component {
 public:
  template <class T>
  using TweenCallbackDelegate = std::function<void(T)>;

  platform::Event<platform::SceneObject&> TweenEventSceneObject;
  platform::Event<const std::string&> TweenEventString;
  platform::Event<TweenCallbackHelper&> TweenEventTarget;

  // With no target, the helper's own object.
  void dispatchWithSceneObject(platform::SceneObject* target);
  void dispatchWithString(const std::string& target) { TweenEventString.raise(target); }
  void dispatchWithCurrent() { TweenEventTarget.raise(*this); }
};

}  // namespace VyrUtils::Visual
