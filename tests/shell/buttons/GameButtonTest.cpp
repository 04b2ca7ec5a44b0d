/*
 * Clicks buttons whose object names select a movie, and checks the request left in MovieConfig and
 * the navigation recorded in the fixture's starts. The name supplies both the movie file and the
 * scene that follows it; a bad name or, for a game, a pending load yields neither request nor
 * navigation. Sprite buttons are driven by the scripted mouse, while an interface button is driven
 * through its toolkit's click event. Hover tests follow the highlight child that the button takes
 * as its overTarget.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "src/shell/Navigator.h"
#include "src/shell/buttons/GameButton.h"
#include "src/video/MovieConfig.h"
#include "tests/shell/buttons/ButtonsFixture.h"

using playlist_testing::Start;
using playlist_testing::TargetType;
using video::MovieConfig;

namespace {

class GameButtonTest : public buttons_testing::ButtonsTest {
 protected:
  // A sprite button with its hidden highlight as first child.
  shell::GameButton& button(const std::string& name) {
    auto& o = spriteObject(name);
    // The highlight exists before the GameButton is added, so the button finds a first child to
    // use when it starts in the step below.
    auto& highlight = object("Highlight", &o);
    highlight.addComponent<platform::SpriteRenderer>();
    highlight.setActive(false);
    auto& b = o.addComponent<shell::GameButton>();
    step();
    return b;
  }
};

// Expected content of a movie request; the scenes are optional so that they compare directly with
// the request's own fields.
struct Filed {
  std::string movie;
  std::optional<std::string> scene;
  std::optional<std::string> previous;
  bool playList;
};

}  // namespace

TEST_F(GameButtonTest, EachNameFilesItsMovieAndOpensTheMovieScene) {
  struct Case {
    const char* name;
    bool loadPending;
    std::optional<Filed> filed;  // none: nothing filed and no navigation
  };
  // The number after "game" goes into both names: game7 gives c4i7.mp4 and zavad4game7. The intro
  // returns to Interface, navigates by the action list and is filed even during a load, which
  // blocks game7. gameX has no number and Joc7 has another prefix, so both file nothing.
  const Case cases[] = {
      {"game7", false, Filed{"c4i7.mp4", "zavad4game7", "Interface", false}},
      {"game18", false, Filed{"c4i18.mp4", "zavad4game18", "Interface", false}},
      {"intro", false, Filed{"intro.mp4", "Interface", "Interface", true}},
      {"intro", true, Filed{"intro.mp4", "Interface", "Interface", true}},
      {"game7", true, std::nullopt},
      {"gameX", false, std::nullopt},
      {"Joc7", false, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.loadPending ? " while loading" : ""));
    // Each case gets a fresh fixture, so a pending load or a recorded start does not carry over.
    // Tearing down first keeps the calls paired with the SetUp before the test and the TearDown
    // after it.
    TearDown();
    SetUp();
    button(c.name);
    if (c.loadPending) {
      ASSERT_TRUE(shell::Navigator::getInstance().LoadLevel("Other"));
    }
    click({0, 0});
    auto request = MovieConfig::Consume();
    // A null request is the expected result here, and the loop moves on before the checks that
    // dereference it.
    if (!c.filed) {
      EXPECT_EQ(request, nullptr);
      EXPECT_TRUE(starts.empty());
      continue;
    }
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->targetMovie, c.filed->movie);
    EXPECT_EQ(request->targetScene, c.filed->scene);
    EXPECT_EQ(request->prevScene, c.filed->previous);
    EXPECT_EQ(request->useActionListForNavigation, c.filed->playList);
    EXPECT_TRUE(request->skipable && request->useLoadingScreen);
    EXPECT_FALSE(request->showControlUI || request->showRestartAndContinue || request->hideBackButton);
    EXPECT_EQ(request->type, MovieConfig::MovieType::STREAMING_ASSETS);
    // Exactly one navigation is recorded, to the movie with an empty name; the scene to open
    // afterwards travels in the request instead.
    EXPECT_EQ(starts, (std::vector<Start>{{TargetType::MOVIE, ""}}));
  }
}

TEST_F(GameButtonTest, ABadNameIsLogged) {
  button("gameX");
  click({0, 0});
  EXPECT_FALSE(messages(platform::LogType::ERROR).empty());
  EXPECT_FALSE(MovieConfig::Exists());
}

TEST_F(GameButtonTest, HoveringShowsTheFirstChildAndLeavingHidesIt) {
  auto& b = button("game1");
  ASSERT_NE(b.overTarget.get(), nullptr);
  EXPECT_EQ(b.overTarget->name(), "Highlight");
  press({0, 0});
  moveTo({0.1f, 0});
  EXPECT_TRUE(b.overTarget->activeSelf());
  moveTo({4, 4});
  EXPECT_FALSE(b.overTarget->activeSelf());
  // The press began on the button but ends away from it, so it must not count as a click.
  release();
  EXPECT_TRUE(starts.empty());
}

TEST_F(GameButtonTest, ASpriteButtonWithoutChildrenSaysSo) {
  // Built without the helper, which would have added the highlight child.
  spriteObject("game2").addComponent<shell::GameButton>();
  step();
  EXPECT_TRUE(logged(platform::LogType::ERROR, "game2 has no children."));
}

TEST_F(GameButtonTest, AnInterfaceButtonOpensItsGameThroughTheToolkitsClick) {
  auto& o = object("game3");
  o.addComponent<platform::Image>();
  auto& ui = o.addComponent<platform::Button>();
  o.addComponent<shell::GameButton>();
  step();
  // With an Image the button adds no pointer component, so the toolkit's onClick is the route
  // tested here.
  EXPECT_TRUE(o.getComponents<events::MouseEventSystem>().empty());
  ui.onClick.invoke();
  EXPECT_EQ(MovieConfig::Consume()->targetScene, "zavad4game3");
  EXPECT_EQ(starts, (std::vector<Start>{{TargetType::MOVIE, ""}}));
}
