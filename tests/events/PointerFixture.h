#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "platform/testing/input/ScriptedInput.h"
#include "src/events/GenericMouseEvent.h"
#include "src/events/MouseEventSystem.h"
#include "src/events/MouseEventType.h"

inline const char* typeText(events::MouseEventType type) {
  static const char* const NAMES[] = {"CLICK", "DOUBLE_CLICK", "OVER", "ENTER", "DOWN", "PRESSED", "UP", "EXIT"};
  return NAMES[static_cast<int>(type)];
}

// A main camera at the origin and scripted mouse input; clickable boxes whose events land in
// `log` as "label:TYPE", in the order they were raised.
class PointerTest : public platform::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    input = std::make_unique<platform::testing::ScriptedInput>(engine());
    mainCamera();
  }
  void TearDown() override {
    input.reset();
    EngineTest::TearDown();
  }

  platform::Camera& mainCamera() {
    platform::SceneObject& o = object("Main Camera");
    o.setTag(platform::Camera::MAIN_CAMERA_TAG);
    o.transform().setPosition({0, 0, -10});
    return o.addComponent<platform::Camera>();
  }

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

  platform::Vec2 screen(platform::Vec2 world) const {
    platform::Vec3 p = platform::Camera::main()->worldToScreenPoint({world.x, world.y, 0});
    return {p.x, p.y};
  }

  // Each of these is one frame.
  void click(platform::Vec2 world) {
    input->click(screen(world));
    step();
  }
  void press(platform::Vec2 world) {
    input->pressMouse(0, screen(world));
    step();
  }
  void moveTo(platform::Vec2 world) {
    input->moveMouse(screen(world));
    step();
  }
  void release(platform::Vec2 world) {
    input->moveMouse(screen(world));
    input->releaseMouse();
    step();
  }

  // What was logged since the last call.
  std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(log);
    return out;
  }

  std::unique_ptr<platform::testing::ScriptedInput> input;
  std::vector<std::string> log;
};
