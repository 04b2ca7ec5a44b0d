/*
 * Checks the continue and restart buttons shown after a game's outro. A control gets its buttons
 * while its holder is inactive, and activation hooks it up to their mouse events. Both buttons
 * mark the navigator's current navigation as CAPITOL; continue then opens the chapter screen,
 * while restart loads the scene named by the static lastOutroCapIndex and lastOutroGameIndex.
 * Those two are filled when a chapter game dies, so they carry the game's identity from its own
 * scene into the movie scene.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ChapterGameTest.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "src/events/MouseEventSystem.h"
#include "src/events/MouseEventType.h"
#include "src/gamekit/chapter/GameControl.h"
#include "src/gamekit/chapter/MainGameScript.h"

using events::MouseEventSystem;
using events::MouseEventType;
using platform::LogType;
using VyrUtils::Interface::GameControl;

namespace {

class GameControlTest : public ChapterGameTest {
 protected:
  void SetUp() override {
    ChapterGameTest::SetUp();
    enter("VideoPlayer");
    holdLoads();
  }

  // A control whose buttons are set before it is created, as a scene sets them.
  GameControl& control(bool withContinue = true, bool withRestart = true) {
    platform::SceneObject& holder = object("Controls");
    holder.setActive(false);
    auto& c = holder.addComponent<GameControl>();
    if (withContinue) c.continueButton = &button("Continue");
    if (withRestart) c.restartButton = &button("Restart");
    holder.setActive(true);
    step();
    return c;
  }
  platform::SceneObject& button(const std::string& name) {
    platform::SceneObject& o = object(name);
    o.addComponent<platform::BoxCollider2D>();
    return o;
  }
  static void press(const platform::Ref<platform::SceneObject>& b, MouseEventType type = MouseEventType::CLICK) {
    // The button helper adds only a collider, so the MouseEventSystem found here is normally the
    // one that the control attached.
    b->getComponent<MouseEventSystem>()->dispatchMouse(type);
  }
  // A navigation started and finished, as the one that led to the movie scene.
  void navigatedToTheOutro() {
    // The START event leaves currentNavParam set to MOVIE, so a later change to CAPITOL can only
    // come from a button. Finishing the load matters too, because the tests read isLoading to see
    // whether a press started anything.
    navigator().HandleNavigationEvent(std::make_shared<Params>(Params::EventType::START, TargetType::MOVIE, ""));
    finishLoad();
    ASSERT_FALSE(navigator().isLoading());
  }
};

TEST_F(GameControlTest, ContinueMarksTheNavigationAsTheChaptersAndOpensTheChapterScreen) {
  GameControl& c = control();
  navigatedToTheOutro();
  // Only CLICK may act. These other events go to both buttons and must leave the navigation at
  // MOVIE with no load started.
  for (MouseEventType type : {MouseEventType::DOWN, MouseEventType::UP, MouseEventType::DOUBLE_CLICK}) {
    press(c.continueButton, type);
    press(c.restartButton, type);
  }
  EXPECT_FALSE(navigator().isLoading());
  EXPECT_EQ(navigator().currentNavParam->targetType, TargetType::MOVIE);

  press(c.continueButton);
  EXPECT_EQ(navigator().currentNavParam->targetType, TargetType::CAPITOL);
  EXPECT_EQ(navigator().sceneToLoad(), "Interface_Capitol");
}

TEST_F(GameControlTest, RestartBeforeAnyGameEndedAsksForCap0Game0WhichIsRefused) {
  GameControl& c = control();
  navigatedToTheOutro();
  // No game has died yet, so both indices are still 0 and give the name cap0game0. The navigation
  // is marked before the load is refused, hence CAPITOL together with an error and no load.
  press(c.restartButton);
  EXPECT_EQ(navigator().currentNavParam->targetType, TargetType::CAPITOL);
  EXPECT_TRUE(logged(LogType::ERROR, "Could not load level cap0game0"));
  EXPECT_FALSE(navigator().isLoading());
}

TEST_F(GameControlTest, RestartAfterAChapterGameEndedReloadsThatGame) {
  currentChapter(1, {action(chapters::ActionType::GAME, "cap2game3")}, 0);
  enter("cap2game3");
  // The scene name cap2game3 is split into chapter 2 and game 3 when the game dies. The state
  // passed to die plays no part in that.
  add<VyrUtils::Interface::MainGameScript>().die(0);
  EXPECT_EQ(GameControl::lastOutroCapIndex, 2);
  EXPECT_EQ(GameControl::lastOutroGameIndex, 3);
  finishLoad();

  enter("VideoPlayer");
  GameControl& c = control();
  // This control is new and was told nothing about the game; it can name cap2game3 only through
  // the static indices.
  press(c.restartButton);
  EXPECT_EQ(navigator().sceneToLoad(), "cap2game3");
}

TEST_F(GameControlTest, APointerComponentAlreadyOnAButtonIsTheOneUsed) {
  platform::SceneObject& holder = object("Controls");
  holder.setActive(false);
  auto& c = holder.addComponent<GameControl>();
  platform::SceneObject& restart = button("Restart");
  restart.addComponent<MouseEventSystem>();
  c.restartButton = &restart;
  c.continueButton = &button("Continue");
  holder.setActive(true);
  // There is no step between activation and these counts, so the pointer components have to be in
  // place as soon as the holder becomes active. A second one on the restart button would make the
  // count 2.
  EXPECT_EQ(restart.getComponents<MouseEventSystem>().size(), 1u);
  EXPECT_EQ(c.continueButton->getComponents<MouseEventSystem>().size(), 1u);
  press(c.restartButton);
  EXPECT_TRUE(logged(LogType::ERROR, "cap0game0"));
}

TEST_F(GameControlTest, AMissingButtonOrNavigationIsLoggedAndTheRestStillWorks) {
  GameControl& onlyRestart = control(false, true);
  EXPECT_TRUE(logged(LogType::WARNING, "no continue button"));
  EXPECT_FALSE(logged(LogType::WARNING, "no restart button"));
  // The first control is removed so that only the one without a restart button remains for the
  // second half.
  platform::destroy(&onlyRestart.sceneObject());
  step();

  GameControl& onlyContinue = control(true, false);
  EXPECT_TRUE(logged(LogType::WARNING, "no restart button"));
  // Nothing has navigated yet: there is no navigation to mark, but the chapter screen still opens.
  ASSERT_FALSE(navigator().currentNavParam);
  press(onlyContinue.continueButton);
  EXPECT_TRUE(logged(LogType::WARNING, "No navigation so far"));
  EXPECT_EQ(navigator().sceneToLoad(), "Interface_Capitol");
  // A missing button and a missing navigation are both warnings; neither may be raised to an
  // error.
  EXPECT_TRUE(messages(LogType::ERROR).empty());
}

}  // namespace
