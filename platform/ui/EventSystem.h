#pragma once

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEventData.h"

namespace platform {

class Camera;
class Graphic;
class SceneObject;

// Routes the primary pointer to the UI: every frame, in the input phase, it finds the topmost
// raycast-target graphic under the pointer (canvases in their order, later graphics of a canvas
// above earlier ones) and sends enter, exit, down, up, click and drag to the handlers found from
// that graphic's object upwards. A click goes to the element that took the press when the release
// happens over it too. It also keeps the selected object: a press selects the control under it
// and deselects the previous one. Exceptions from handlers are reported on the console.
class EventSystem : public EngineService {
 public:
  explicit EventSystem(Engine& engine);
  ~EventSystem() override;

  static EventSystem& current() { return Engine::current().service<EventSystem>(); }

  SceneObject* currentSelectedObject() const { return selected_.get(); }
  // Deselects the current object, then selects this one (none clears the selection).
  void setSelectedObject(SceneObject* object);

  struct Hit {
    Graphic* graphic = nullptr;
    Camera* camera = nullptr;  // through which it was hit; none on an overlay
  };
  // Every raycast target under a screen point, topmost first.
  std::vector<Hit> raycastAll(Vec2 screen) const;

  // The pointer as this frame's routing saw it.
  const PointerEventData& pointer() const { return data_; }

  // Reads the pointer and routes it; the input phase calls it.
  void processFrame();

 private:
  void hover(SceneObject* over);
  void press(SceneObject* over);
  void release(SceneObject* over);

  Engine& engine_;
  Engine::HookId hook_ = 0;
  PointerEventData data_;
  bool seenPointer_ = false;
  std::vector<Ref<SceneObject>> entered_;  // the hovered object and its parents, leaf first
  Ref<SceneObject> pressClick_;
  Ref<SceneObject> drag_;
  bool pressed_ = false;
  Ref<SceneObject> selected_;
  bool selecting_ = false;
};

}  // namespace platform
