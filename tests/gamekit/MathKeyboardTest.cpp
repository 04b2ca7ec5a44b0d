/*
 * Checks that MathKeyboard turns clicks on its key objects into MathKeyPressed events carrying the
 * key's kind, a value and the key itself. The fixture builds a keyboard and records each event as
 * a Press. Tests step the engine before sending mouse events, because the keys receive their
 * pointer components from the keyboard only as it starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/testing/EngineTest.h"
#include "src/events/MouseEventSystem.h"
#include "src/gamekit/MathKeyType.h"
#include "src/gamekit/MathKeyboard.h"

using events::MouseEventSystem;
using events::MouseEventType;
using MathUtil::MathKeyboard;
using MathUtil::MathKeyType;
using platform::SceneObject;

namespace {

// Equality includes the key pointer, so a match needs the very object that was clicked, not just
// the right kind and value.
struct Press {
  MathKeyType type;
  int value;
  SceneObject* key;
  bool operator==(const Press&) const = default;
};

class MathKeyboardTest : public platform::testing::EngineTest {
 protected:
  // Number keys 0 to 9 in order, and every special key.
  MathKeyboard& keyboard() {
    platform::Engine::BuildScope build(engine());
    auto& root = object("Keyboard");
    auto& k = root.addComponent<MathKeyboard>();
    // A key's place in numberKeys is the value it reports, so the order of insertion matters; the
    // names only serve to find the objects.
    for (int i = 0; i < 10; ++i) k.numberKeys.push_back(&object("Key" + std::to_string(i), &root));
    k.DeleteKey = &object("Delete", &root);
    k.AddKey = &object("Add", &root);
    k.SubKey = &object("Sub", &root);
    k.MultiplyKey = &object("Multiply", &root);
    k.DivideKey = &object("Divide", &root);
    k.EqualKey = &object("Equal", &root);
    k.MathKeyPressed.subscribe([this](MathKeyType t, int v, SceneObject* key) { presses.push_back({t, v, key}); });
    return k;
  }
  // Uses the key's MouseEventSystem without a null check, so the key must already have one.
  static void send(SceneObject& key, MouseEventType type) { key.getComponent<MouseEventSystem>()->dispatchMouse(type); }

  std::vector<Press> presses;
};

}  // namespace

TEST_F(MathKeyboardTest, EachKeyReportsItsKindAndNumberKeysTheirIndex) {
  MathKeyboard& k = keyboard();
  step();
  ASSERT_EQ(k.specialKeys.size(), 6u);
  struct Case {
    const char* key;
    MathKeyType type;
    int value;
  };
  // Number keys report their index, and the other kinds report -1 as their value.
  const std::vector<Case> cases{
      {"Key0", MathKeyType::NUMBER, 0},        {"Key7", MathKeyType::NUMBER, 7},    {"Key9", MathKeyType::NUMBER, 9},
      {"Delete", MathKeyType::DELETE, -1},     {"Add", MathKeyType::ADD, -1},       {"Sub", MathKeyType::SUBTRACT, -1},
      {"Multiply", MathKeyType::MULTIPLY, -1}, {"Divide", MathKeyType::DIVIDE, -1}, {"Equal", MathKeyType::EQUAL, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // Each case starts with an empty record, so the final comparison also proves that one click
    // gives exactly one event.
    presses.clear();
    SceneObject* key = SceneObject::find(c.key);
    ASSERT_TRUE(key);
    for (MouseEventType other :
         {MouseEventType::DOUBLE_CLICK, MouseEventType::OVER, MouseEventType::ENTER, MouseEventType::DOWN,
          MouseEventType::PRESSED, MouseEventType::UP, MouseEventType::EXIT})
      send(*key, other);
    EXPECT_TRUE(presses.empty()) << "only a click is a key press";
    send(*key, MouseEventType::CLICK);
    EXPECT_EQ(presses, (std::vector<Press>{{c.type, c.value, key}}));
  }
}

TEST_F(MathKeyboardTest, MissingKeysAreSkippedAndExistingPointerComponentsReused) {
  MathKeyboard* k = nullptr;
  {
    // The build scope ends with this block, before the engine steps; k is declared outside so that
    // it can still be subscribed to.
    platform::Engine::BuildScope build(engine());
    auto& root = object("Keyboard");
    k = &root.addComponent<MathKeyboard>();
    auto& one = object("One", &root);
    one.addComponent<MouseEventSystem>();
    // The empty first slot still counts: "One" sits at index 1 and must report 1, not 0, although
    // it is the only number key present.
    k->numberKeys = {platform::Ref<SceneObject>(), &one};
    k->EqualKey = &object("Equal", &root);
  }
  k->MathKeyPressed.subscribe([this](MathKeyType t, int v, SceneObject* key) { presses.push_back({t, v, key}); });
  step();
  SceneObject& one = *SceneObject::find("One");
  // This key had its own pointer component before the keyboard started, and a second one must not
  // be added beside it.
  EXPECT_EQ(one.getComponents<MouseEventSystem>().size(), 1u);
  send(one, MouseEventType::CLICK);
  send(*SceneObject::find("Equal"), MouseEventType::CLICK);
  EXPECT_EQ(presses,
            (std::vector<Press>{{MathKeyType::NUMBER, 1, &one}, {MathKeyType::EQUAL, -1, SceneObject::find("Equal")}}));
}
