/*
 * Taps buttons whose object name decides what they do: cap with a number opens the chapter at that
 * number minus one, and intro files a movie request. The results are read from the current chapter
 * index, the recorded starts and the filed request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "src/chapters/ActionList.h"
#include "src/chapters/CapButton.h"
#include "src/video/MovieConfig.h"
#include "tests/shell/buttons/ButtonsFixture.h"

using chapters::ActionList;
using chapters::ActionSubType;
using chapters::ActionType;
using chapters::CapButton;
using chapters::InterfaceAction;
using playlist_testing::Start;
using playlist_testing::TargetType;

namespace {

class CapButtonTest : public buttons_testing::ButtonsTest {
 protected:
  void SetUp() override {
    ButtonsTest::SetUp();
    // Makes chapters 0 to 2, reached as cap1 to cap3. Two actions in each allow a current index
    // other than 0.
    for (int i = 0; i < 3; ++i)
      ActionList::AddCapitol(
          {InterfaceAction(ActionType::MOVIE, "cap" + std::to_string(i + 1) + "part1", ActionSubType::PART),
           InterfaceAction(ActionType::GAME, "zavad4game1", ActionSubType::NONE)});
  }
  void tap(const std::string& name) {
    spriteObject(name).addComponent<CapButton>();
    // Runs a frame so that the new component has started before the click arrives.
    step();
    click({0, 0});
  }
};

}  // namespace

TEST_F(CapButtonTest, AChapterButtonMakesItsChapterCurrentFromTheStartAndOpensTheChapterScreen) {
  // Moved off 0 so that the reset done by the tap can be seen.
  ActionList::chapters[2].currentIndex = 1;
  tap("cap3");
  EXPECT_EQ(ActionList::currentChapterIndex, 2);
  EXPECT_EQ(ActionList::chapters[2].currentIndex, 0);
  EXPECT_EQ(starts, (std::vector<Start>{{TargetType::CAPITOL, ""}}));
  EXPECT_FALSE(video::MovieConfig::Exists());
}

TEST_F(CapButtonTest, AChapterThatIsNotRegisteredOrABadNameOpensNothing) {
  // With three chapters, cap4 is one past the end, cap0 would give index -1, and capX has no
  // number.
  for (const char* name : {"cap9", "cap0", "cap4", "capX"}) {
    SCOPED_TRACE(name);
    ActionList::currentChapterIndex = -1;
    clearConsole();
    tap(name);
    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(ActionList::currentChapterIndex, -1);
    EXPECT_EQ(messages(platform::LogType::ERROR).size(), 1u);
    // Removes the button before the next name is tapped at the same point.
    platform::destroy(platform::SceneObject::find(name));
    step();
  }
}

TEST_F(CapButtonTest, TheIntroButtonFilesTheIntroStoredWithTheAppOrNot) {
  for (bool offline : {true, false}) {
    SCOPED_TRACE(offline ? "offline" : "online");
    // A fresh fixture for each pass, since starts is expected to hold exactly one entry.
    TearDown();
    SetUp();
    CapButton::isIntroOffline = offline;
    tap("intro");
    auto request = video::MovieConfig::Consume();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->targetMovie, "intro.mp4");
    EXPECT_EQ(request->targetScene, "Interface");
    EXPECT_EQ(request->prevScene, "Interface");
    EXPECT_FALSE(request->useActionListForNavigation || request->showControlUI || request->showRestartAndContinue);
    EXPECT_EQ(request->type,
              offline ? video::MovieConfig::MovieType::STREAMING_ASSETS : video::MovieConfig::MovieType::NORMAL);
    EXPECT_EQ(starts, (std::vector<Start>{{TargetType::MOVIE, ""}}));
    // The intro belongs to no chapter, so none becomes current.
    EXPECT_EQ(ActionList::currentChapterIndex, -1);
  }
}

TEST_F(CapButtonTest, AnInterfaceButtonOpensItsChapterThroughTheToolkitsClick) {
  auto& o = object("cap2");
  o.addComponent<platform::Image>();
  auto& button = o.addComponent<platform::Button>();
  o.addComponent<CapButton>();
  step();
  // With a toolkit button present, CapButton adds no mouse event component, and the single start
  // below comes from onClick alone.
  EXPECT_TRUE(o.getComponents<events::MouseEventSystem>().empty());
  button.onClick.invoke();
  EXPECT_EQ(ActionList::currentChapterIndex, 1);
  EXPECT_EQ(starts, (std::vector<Start>{{TargetType::CAPITOL, ""}}));
}
