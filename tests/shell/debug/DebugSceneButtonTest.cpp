/*
 * Checks a debug button that takes both its caption and its target scene from its object's name.
 * The fixture builds the button on a canvas, a step lets it start, and a simulated click at its
 * centre triggers the scene change. A known scene opens and clears the last game end; an unknown
 * one leaves a single error and the old scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Console.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "src/shell/debug/DebugBuildGameEndState.h"
#include "src/shell/debug/DebugSceneButton.h"
#include "tests/shell/buttons/ButtonsFixture.h"

using VyrUtils::Interface::DebugUtils::DebugBuildGameEndState;
using VyrUtils::Interface::DebugUtils::DebugSceneButton;

namespace {

class DebugSceneButtonTest : public buttons_testing::ButtonsTest {
 protected:
  // A canvas button named `scene` with its label as first child, built as a scene builds it.
  platform::SceneObject& debugButton(const std::string& scene) {
    platform::Engine::BuildScope build(engine());
    auto& canvas = object("Canvas");
    canvas.addComponent<platform::Canvas>();
    auto& o = platform::SceneObject::create(scene, &canvas);
    auto& rect = platform::RectTransform::require(o);
    // With anchors and pivot at the lower left corner the button spans 100 to 300 by 100 to 160 in
    // canvas units, so its centre lies at 200, 130.
    rect.setAnchorMin({0, 0});
    rect.setAnchorMax({0, 0});
    rect.setPivot({0, 0});
    rect.setAnchoredPosition({100, 100});
    rect.setSizeDelta({200, 60});
    o.addComponent<platform::Image>();
    o.addComponent<platform::Button>();
    auto& label = platform::SceneObject::create("Label", &o);
    platform::RectTransform::require(label);
    // The label covers part of the button and must not catch the click meant for it.
    label.addComponent<platform::Text>().setRaycastTarget(false);
    o.addComponent<DebugSceneButton>();
    return o;
  }
  void clickUi(const platform::SceneObject& o) {
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre.
    auto c = o.getComponent<platform::RectTransform>()->worldCorners();
    input->click({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    step();
  }
};

}  // namespace

TEST_F(DebugSceneButtonTest, AClickOpensTheSceneNamedLikeTheButtonAtOnceAndForgetsTheLastGameEnd) {
  platform::SceneManager::registerScene("Interface", [] { platform::SceneObject::create("MenuRoot"); });
  auto& button = debugButton("Interface");
  step();
  EXPECT_EQ(button.transform().child(0).sceneObject().getComponent<platform::Text>()->text(), "Interface");
  // Any value but -1 would do here; it lets the later check tell a reset from an untouched state.
  DebugBuildGameEndState::lastState = 1;
  clickUi(button);
  EXPECT_EQ(engine().scenes().activeSceneName(), "Interface");
  EXPECT_TRUE(platform::SceneObject::find("MenuRoot"));
  EXPECT_EQ(DebugBuildGameEndState::lastState, -1);
  // Neither the navigator nor a loading screen was involved.
  EXPECT_TRUE(starts.empty());
  EXPECT_TRUE(loadLevel().empty());
}

TEST_F(DebugSceneButtonTest, AnUnknownSceneIsReportedAndTheSceneStays) {
  const std::string before = engine().scenes().activeSceneName();
  auto& button = debugButton("NoSuchScene");
  step();
  clickUi(button);
  EXPECT_EQ(engine().scenes().activeSceneName(), before);
  EXPECT_TRUE(platform::SceneObject::find("NoSuchScene"));
  EXPECT_EQ(messages(platform::LogType::ERROR).size(), 1u);
}
