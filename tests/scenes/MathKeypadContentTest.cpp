/*
 * Drives the keypad and the number typer with scripted mouse input and checks what the keys report
 * and what the places show. load() builds both in a small scene and records each reported key in
 * presses. tap() finds a key by name, turns its position into a screen point through the camera
 * and clicks there. shown() and blinking() put the typer's state into short strings. Call load()
 * first, since the helpers follow pointers that it sets, and give it at least one place if the
 * typer is to be read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "platform/testing/input/ScriptedInput.h"
#include "scenes/MainRoadContent.h"
#include "scenes/MathKeypadContent.h"
#include "scenes/SceneKit.h"
#include "src/gamekit/Blinker.h"

using MathUtil::MathKeyboard;
using MathUtil::MathKeyType;
using MathUtil::MathNumberTyper;
using platform::LogType;
using platform::SceneObject;
using scenes::MathKeypadContent;

namespace {

// One reported key. The value is the key's index for a number key and -1 for the special keys
// tested here. The defaulted comparison lets a test compare a whole list of presses at once.
struct Press {
  MathKeyType type;
  int value;
  std::string key;
  bool operator==(const Press&) const = default;
};

class MathKeypadScene : public platform::testing::EngineTest {
 protected:
  // The layers are registered before any keypad is built, as its sprites are placed on a named
  // layer. The input needs the engine, so it is made after the base's set-up.
  void SetUp() override {
    EngineTest::SetUp();
    scenes::MainRoadContent::registerSortingLayers();
    input = std::make_unique<platform::testing::ScriptedInput>(engine());
  }
  // The input was made from the engine, so it is released before the base takes the engine down.
  void TearDown() override {
    input.reset();
    EngineTest::TearDown();
  }

  // A keypad under a camera, with a three-place typer when `places` is not 0.
  void load(const MathKeypadContent::Keypad& keypad, int places) {
    // The keypad and the number of places are captured by copy: the registered builder outlives
    // this call, and references to the parameters would dangle.
    platform::SceneManager::registerScene("Keypad", [this, keypad, places] {
      scenes::kit::mainCamera({0.80f, 0.92f, 0.98f, 1});
      keyboard = &MathKeypadContent::buildKeypad(nullptr, keypad);
      if (places > 0) typer = &MathKeypadContent::buildTyper(nullptr, places, {-1, 3, 0}, keyboard);
    });
    ASSERT_TRUE(engine().scenes().loadScene("Keypad"));
    step();
    // Subscribes after the load, because keyboard is null until the scene's builder has run. A
    // report without a key object is recorded with an empty name.
    keyboard->MathKeyPressed.subscribe([this](MathKeyType t, int v, SceneObject* key) {
      presses.push_back({t, v, key ? key->name() : ""});
    });
  }

  // A missing key fails the test and gives the zero point. EXPECT is used because ASSERT returns
  // without a value and does not compile in a function that returns one.
  platform::Vec2 screenOf(const std::string& name) {
    SceneObject* key = SceneObject::find(name);
    EXPECT_TRUE(key) << name;
    if (!key) return {};
    platform::Vec3 at = platform::Camera::main()->worldToScreenPoint(key->transform().position());
    return {at.x, at.y};
  }
  void tap(const std::string& name) {
    input->click(screenOf(name));
    step();
  }
  // What the places show, "_" for an empty one.
  std::string shown() const {
    std::string s;
    // Child indexes 0 to 9 are the digits and 10 is the blank, so places at 4, 2 and 10 read as
    // "42_".
    for (auto& d : typer->digits) s += d->CurrentChildIndex() == 10 ? "_" : std::to_string(d->CurrentChildIndex());
    return s;
  }
  // Lists the places whose caret blinks, counted from 0: "2" is the third place alone, and "-"
  // means that none blinks.
  std::string blinking() const {
    std::string s;
    for (size_t i = 0; i < typer->carretBlinkers.size(); ++i)
      if (typer->carretBlinkers[i]->blink) s += std::to_string(i);
    return s.empty() ? "-" : s;
  }

  static MathKeypadContent::Keypad digitsWith(std::vector<MathKeyType> specials) {
    MathKeypadContent::Keypad keypad;
    keypad.labels = MathKeypadContent::digitLabels();
    keypad.specials = std::move(specials);
    keypad.topLeft = {-3, 1, 0};
    return keypad;
  }

  std::unique_ptr<platform::testing::ScriptedInput> input;
  MathKeyboard* keyboard = nullptr;
  MathNumberTyper* typer = nullptr;
  std::vector<Press> presses;
};

}  // namespace

TEST_F(MathKeypadScene, KeysAreLabelledSpritesWithCollidersOnTheKeypadLayer) {
  // NUMBER is passed among the special keys as well; the loop over specialKeys then makes sure
  // that no entry is left null.
  load(digitsWith({MathKeyType::DELETE, MathKeyType::EQUAL, MathKeyType::ADD, MathKeyType::SUBTRACT,
                   MathKeyType::MULTIPLY, MathKeyType::DIVIDE, MathKeyType::NUMBER}),
       3);
  ASSERT_EQ(keyboard->numberKeys.size(), 10u);
  for (size_t i = 0; i < 10; ++i) EXPECT_EQ(keyboard->numberKeys[i]->name(), "Key" + std::to_string(i));
  EXPECT_EQ(keyboard->DeleteKey->name(), "KeyDelete");
  EXPECT_EQ(keyboard->EqualKey->name(), "KeyEqual");
  EXPECT_EQ(keyboard->AddKey->name(), "KeyAdd");
  EXPECT_EQ(keyboard->SubKey->name(), "KeySubtract");
  EXPECT_EQ(keyboard->MultiplyKey->name(), "KeyMultiply");
  EXPECT_EQ(keyboard->DivideKey->name(), "KeyDivide");
  for (auto& key : keyboard->specialKeys) ASSERT_TRUE(key);
  for (const char* name : {"Key0", "Key9", "KeyDelete", "KeyDivide"}) {
    SCOPED_TRACE(name);
    SceneObject* key = SceneObject::find(name);
    EXPECT_TRUE(key->getComponent<platform::Collider2D>());
    EXPECT_EQ(key->getComponent<platform::SpriteRenderer>()->sortingLayerName(), MathKeypadContent::LAYER);
    ASSERT_EQ(key->transform().children().size(), 1u);
  }
  // Keys stand a pitch apart, so a tap on a key's centre never reaches its neighbour.
  std::vector<platform::Vec3> centres;
  for (auto& key : keyboard->numberKeys) centres.push_back(key->transform().position());
  for (auto& key : keyboard->specialKeys) centres.push_back(key->transform().position());
  for (size_t a = 0; a < centres.size(); ++a)
    for (size_t b = a + 1; b < centres.size(); ++b) {
      const float dx = centres[a].x - centres[b].x, dy = centres[a].y - centres[b].y;
      // Compares squares and so needs no root. The factor 0.99 allows about half a percent in
      // distance, enough for rounding in the float positions.
      EXPECT_GE(dx * dx + dy * dy, 0.99f * MathKeypadContent::KEY_PITCH * MathKeypadContent::KEY_PITCH)
          << a << " " << b;
    }
  EXPECT_EQ(shown(), "___");
  EXPECT_EQ(typer->digits[0]->children.size(), 11u);
}

TEST_F(MathKeypadScene, TappedKeysTypeIntoTheTyper) {
  // EQUAL and ADD are included although the typer has no use for them: it must warn about them,
  // and tapping them later must change no digit.
  load(digitsWith({MathKeyType::DELETE, MathKeyType::EQUAL, MathKeyType::ADD}), 3);
  EXPECT_TRUE(logged(LogType::WARNING, "MathNumberTyper only supports numbers and delete"));
  EXPECT_EQ(blinking(), "0");
  tap("Key4");
  tap("Key2");
  EXPECT_EQ(shown(), "42_");
  EXPECT_EQ(typer->Value(), 42);
  EXPECT_EQ(typer->value, 42);
  // Two digits fill places 0 and 1, so the caret moves on to place 2.
  EXPECT_EQ(blinking(), "2");
  EXPECT_EQ(typer->carretBlinkers[0]->sceneObject().getComponent<platform::SpriteRenderer>()->color().a, 0)
      << "the carets of typed places are hidden";
  tap("Key7");
  EXPECT_EQ(shown(), "427");
  EXPECT_EQ(blinking(), "-");
  tap("Key1");
  EXPECT_EQ(typer->Value(), 427) << "a fourth digit has no place";
  // Deleting works from a full typer too: 427 becomes 42 and then 4, and the caret is back at
  // place 1.
  tap("KeyDelete");
  tap("KeyDelete");
  EXPECT_EQ(shown(), "4__");
  EXPECT_EQ(blinking(), "1");
  // Drops the earlier digits and deletes, so the comparison sees just the next two taps.
  presses.clear();
  tap("KeyEqual");
  tap("KeyAdd");
  EXPECT_EQ(presses, (std::vector<Press>{{MathKeyType::EQUAL, -1, "KeyEqual"}, {MathKeyType::ADD, -1, "KeyAdd"}}));
  EXPECT_EQ(shown(), "4__");
  EXPECT_EQ(blinking(), "1");

  // With typing off, neither a digit nor a delete may get through: the 4 stays and the next place
  // is still 1.
  typer->canType = false;
  tap("Key5");
  tap("KeyDelete");
  EXPECT_EQ(shown(), "4__");
  EXPECT_EQ(typer->currentTypingIndex, 1);
}

TEST_F(MathKeypadScene, OnlyAReleaseOverTheKeyPressesIt) {
  load(digitsWith({MathKeyType::DELETE}), 3);
  input->pressMouse(0, screenOf("Key3"));
  step(5);
  // Drags across a second key with the button held, then lets go near the corner, away from the
  // keys. Neither the key pressed first nor the one passed over may report.
  input->moveMouse(screenOf("Key4"));
  step(2);
  input->moveMouse({1, 1});
  step(2);
  input->releaseMouse();
  step(2);
  EXPECT_TRUE(presses.empty());
  EXPECT_EQ(shown(), "___");
}

TEST_F(MathKeypadScene, ACountingKeypadReportsTheIndexOfEachKey) {
  MathKeypadContent::Keypad keypad;
  // Labels run from 1 to 12 but reported values from 0 to 11, so Key12 gives 11. On the digit
  // keypad label and index are the same, which would hide a mix-up.
  keypad.labels = MathKeypadContent::countingLabels(12);
  keypad.columns = 6;
  keypad.specials = {MathKeyType::DELETE};
  keypad.topLeft = {-4, 0, 0};
  // No typer is built for 0 places, so shown() and blinking() must not be used in this test.
  load(keypad, 0);
  ASSERT_EQ(keyboard->numberKeys.size(), 12u);
  tap("Key1");
  tap("Key12");
  tap("KeyDelete");
  EXPECT_EQ(presses, (std::vector<Press>{{MathKeyType::NUMBER, 0, "Key1"},
                                         {MathKeyType::NUMBER, 11, "Key12"},
                                         {MathKeyType::DELETE, -1, "KeyDelete"}}));
}
