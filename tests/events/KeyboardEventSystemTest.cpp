#include <gmock/gmock.h>

#include "platform/testing/EngineTest.h"
#include "platform/testing/input/ScriptedInput.h"
#include "src/events/KeyboardEventSystem.h"

using namespace events;
using platform::KeyCode;
using platform::LogType;

namespace {
class Keys : public platform::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    input = std::make_unique<platform::testing::ScriptedInput>(engine());
    auto& keys = KeyboardEventSystem::getInstance();
    keys.KeyBoardEvent.subscribe([this](KeyboardEventType t, KeyCode k) {
      const char* names[] = {"UP", "DOWN", "PRESSED"};
      seen.push_back(std::string(names[static_cast<int>(t)]) + ":" + std::string(platform::keyName(k)));
    });
  }
  void TearDown() override {
    input.reset();
    EngineTest::TearDown();
  }
  std::unique_ptr<platform::testing::ScriptedInput> input;
  std::vector<std::string> seen;
};
}  // namespace

TEST_F(Keys, DownAndPressedInTheFirstFramePressedWhileHeldUpOnRelease) {
  auto& keys = KeyboardEventSystem::getInstance();
  keys.addKey(KeyCode::RETURN);
  input->pressKey(KeyCode::RETURN);
  step();
  EXPECT_THAT(seen, ::testing::ElementsAre("DOWN:Return", "PRESSED:Return"));
  EXPECT_TRUE(keys.isPressed(KeyCode::RETURN));
  seen.clear();
  step(2);
  EXPECT_THAT(seen, ::testing::ElementsAre("PRESSED:Return", "PRESSED:Return"));
  seen.clear();
  input->releaseKey(KeyCode::RETURN);
  step();
  EXPECT_THAT(seen, ::testing::ElementsAre("UP:Return"));
  EXPECT_FALSE(keys.isPressed(KeyCode::RETURN));
}

TEST_F(Keys, AMappedPhysicalKeyReportsAsTheMonitoredKey) {
  auto& keys = KeyboardEventSystem::getInstance();
  keys.addKey(KeyCode::ESCAPE);
  keys.addMap(KeyCode::BACKSPACE, KeyCode::ESCAPE);
  input->pressKey(KeyCode::BACKSPACE);
  step();
  EXPECT_THAT(seen, ::testing::ElementsAre("DOWN:Escape", "PRESSED:Escape"));
  EXPECT_TRUE(keys.isPressed(KeyCode::BACKSPACE));
  EXPECT_TRUE(keys.isPressed(KeyCode::ESCAPE));
  EXPECT_TRUE(messages(LogType::WARNING).empty());
}

TEST_F(Keys, MisuseIsWarnedOrRaised) {
  auto& keys = KeyboardEventSystem::getInstance();
  keys.addMap(KeyCode::BACKSPACE, KeyCode::ESCAPE);
  EXPECT_TRUE(logged(LogType::WARNING, "Mapping unsuccessfull, mapped key is not monitored"));
  EXPECT_FALSE(keys.isPressed(KeyCode::ESCAPE));
  EXPECT_TRUE(
      logged(LogType::WARNING, "You are trying to check that status of:Escape but this key is not being monitored!"));
  keys.addKey(KeyCode::ESCAPE);
  EXPECT_THROW(keys.addKey(KeyCode::ESCAPE), std::invalid_argument);
  keys.addKey(KeyCode::SPACE);
  keys.addMap(KeyCode::SPACE, KeyCode::ESCAPE);
  EXPECT_TRUE(logged(LogType::WARNING, "Mapping unsuccessfull, original key is akready monitored."));
  EXPECT_THROW(keys.addMap(KeyCode::TAB, KeyCode::ESCAPE), std::invalid_argument);
}

TEST_F(Keys, ResetDestroysTheMonitorAndANewOneStartsEmptyWhileAnOldDestroyKeepsTheNewInstance) {
  // By identity, not address: the new monitor may well reuse the old one's memory.
  auto& firstMonitor = KeyboardEventSystem::getInstance();
  platform::Ref<KeyboardEventSystem> first(firstMonitor);
  const platform::ObjectId firstId = firstMonitor.instanceId();
  firstMonitor.addKey(KeyCode::A);
  KeyboardEventSystem::reset();
  step();
  auto& second = KeyboardEventSystem::getInstance();
  EXPECT_FALSE(first);
  EXPECT_NE(second.instanceId(), firstId);
  EXPECT_FALSE(second.isPressed(KeyCode::A));
  // An older monitor going later must not take the current one with it.
  auto& stray = platform::SceneObject::create("old").addComponent<KeyboardEventSystem>();
  platform::destroyImmediate(&stray);
  EXPECT_EQ(&KeyboardEventSystem::getInstance(), &second);
}
