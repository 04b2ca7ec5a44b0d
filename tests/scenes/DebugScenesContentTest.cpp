/*
 * Opens the debug jump list by itself and checks that its buttons match the registered scenes and
 * that it can stand in for the normal start-up. The labels found on the screen are compared with
 * the list from the scene registry, so a newly registered scene is expected here without a change
 * to the test. The settings, the product configuration and the init monitor must be ready after
 * the open alone. A second open then checks that the configuration object is shared between visits
 * and not doubled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/DebugScenesContent.h"
#include "scenes/Scenes.h"
#include "src/data/ISettings.h"
#include "src/shell/SceneInitMonitor.h"
#include "src/shell/config/ProductConfig.h"
#include "src/shell/debug/DebugBuildStateIndicator.h"
#include "src/shell/debug/DebugSceneButton.h"
#include "tests/support/SceneTest.h"

using VyrUtils::Interface::DebugUtils::DebugBuildStateIndicator;
using VyrUtils::Interface::DebugUtils::DebugSceneButton;

namespace {
using DebugScenes = SceneTest;
}  // namespace

TEST_F(DebugScenes, OpenedOnItsOwnItListsEverySceneButTheFirstAndSetsUpTheSettings) {
  open(scenes::DebugScenesContent::SCENE);
  std::vector<std::string> labels;
  for (DebugSceneButton* button : platform::findObjectsOfType<DebugSceneButton>()) {
    auto& o = button->sceneObject();
    EXPECT_TRUE(o.getComponent<platform::Button>()) << o.name();
    // Asserted, not just expected, because the next line takes the first child.
    ASSERT_GT(o.transform().childCount(), 0) << o.name();
    auto* text = o.transform().child(0).sceneObject().getComponent<platform::Text>();
    ASSERT_TRUE(text) << o.name();
    // The object carries the scene's name as well, so a button can be found by the scene it opens.
    EXPECT_EQ(text->text(), o.name());
    labels.push_back(text->text());
  }
  std::vector<std::string> expected;
  for (const std::string& name : scenes::sceneNames())
    if (name != scenes::FIRST_SCENE && name != scenes::DebugScenesContent::SCENE) expected.push_back(name);
  // Both lists are sorted because the order in which objects are found isn't part of the check.
  std::sort(labels.begin(), labels.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(labels, expected);
  // The equality above would also hold for two empty lists; one known game scene rules that out.
  EXPECT_NE(std::find(labels.begin(), labels.end(), "zavad4game1"), labels.end());

  auto indicators = platform::findObjectsOfType<DebugBuildStateIndicator>();
  ASSERT_EQ(indicators.size(), 1u);
  EXPECT_TRUE(indicators.front()->sRenderer);
  ASSERT_TRUE(shell::ProductConfig::getInstance());
  EXPECT_TRUE(data::SettingsFactory::Settings());
  ASSERT_TRUE(shell::SceneInitMonitor::Instance());
  EXPECT_TRUE(shell::SceneInitMonitor::Instance()->IsInitDone());
  EXPECT_TRUE(messages(platform::LogType::ERROR).empty());
  EXPECT_TRUE(messages(platform::LogType::EXCEPTION).empty());
}

TEST_F(DebugScenes, AProductConfigurationAlreadyAliveIsKept) {
  open(scenes::DebugScenesContent::SCENE);
  shell::ProductConfig* first = shell::ProductConfig::getInstance();
  ASSERT_TRUE(first);
  open(scenes::DebugScenesContent::SCENE);
  // The pointer shows that the first object survived the second open, and the count below that no
  // second one stayed beside it.
  EXPECT_EQ(shell::ProductConfig::getInstance(), first);
  EXPECT_EQ(platform::findObjectsOfType<shell::ProductConfig>().size(), 1u);
}
