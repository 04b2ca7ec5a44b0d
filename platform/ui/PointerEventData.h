#pragma once

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

namespace platform {

// What the event system tells a UI element about the pointer. Positions are screen pixels with
// the origin bottom-left.
struct PointerEventData {
  Vec2 position;
  Vec2 delta;          // since the previous frame
  Vec2 pressPosition;  // where the current press began
  int button = 0;
  Ref<SceneObject> pointerEnter;  // the object under the pointer that took the enter
  Ref<SceneObject> pointerPress;  // the object that took the current press
  // The cameras through which the element under the pointer, and the one pressed, are seen;
  // none on screen overlays.
  Ref<Camera> eventCamera;
  Ref<Camera> pressEventCamera;
};

}  // namespace platform
