#pragma once

#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "src/events/GenericMouseEvent.h"
#include "src/events/MouseEventSystem.h"
#include "src/events/MouseEventType.h"
#include "tests/support/ScriptedMouseTest.h"

inline const char* typeText(events::MouseEventType type) {
  static const char* const NAMES[] = {"CLICK", "DOUBLE_CLICK", "OVER", "ENTER", "DOWN", "PRESSED", "UP", "EXIT"};
  return NAMES[static_cast<int>(type)];
}

// Clickable boxes whose events land in `log` as "label:TYPE", in the order they were raised.
class PointerTest : public ScriptedMouseTest<platform::testing::EngineTest> {
 protected:
  // A box collider of `size` centred at `position`, and a sprite renderer on `layer` unless empty.
  platform::SceneObject& box(const std::string& name, platform::Vec2 position, const std::string& layer = "Default",
                             int order = 0, platform::Vec2 size = {1, 1}) {
    platform::SceneObject& o = object(name);
    o.transform().setPosition({position.x, position.y, 0});
    o.addComponent<platform::BoxCollider2D>().setSize(size);
    if (!layer.empty()) {
      auto& renderer = o.addComponent<platform::SpriteRenderer>();
      renderer.setSortingLayerName(layer);
      renderer.setSortingOrder(order);
    }
    return o;
  }

  // A pointer component on `o` whose events are logged under `label`.
  events::MouseEventSystem& pointer(platform::SceneObject& o, const std::string& label) {
    auto& c = o.addComponent<events::MouseEventSystem>();
    record(c, label);
    return c;
  }

  events::MouseEventSystem& clickable(const std::string& name, platform::Vec2 position,
                                      const std::string& layer = "Default", int order = 0) {
    return pointer(box(name, position, layer, order), name);
  }

  template <class T>
  void record(events::GenericMouseEvent<T>& c, const std::string& label) {
    c.MouseEvent.subscribe(
        [this, label](T*, events::MouseEventType type) { log.push_back(label + ":" + typeText(type)); });
  }

  // What was logged since the last call.
  std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(log);
    return out;
  }

  std::vector<std::string> log;
};
