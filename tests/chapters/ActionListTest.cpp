/*
 * Checks how a play list registers chapters, steps through its actions and finds an action by
 * index or by element. A step shows its outcome in three places: a movie files a request in
 * MovieConfig, a game or jumper adds an entry to starts, and stepping past the end loads a level.
 * The tests read all three, so they also catch a step that does too much. Consume takes the filed
 * request away, which lets a later Exists tell whether the next step filed a new one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "src/chapters/ActionList.h"
#include "src/chapters/VirtualElement.h"
#include "tests/chapters/PlayListFixture.h"

namespace chapters {
namespace {

using playlist_testing::Start;
using playlist_testing::TargetType;
using T = ActionType;
using S = ActionSubType;
using platform::LogType;

// The default PART is the subtype whose movie shows the playback controls; NONE gives a movie
// without them.
InterfaceAction movie(const char* target, S subType = S::PART) { return {T::MOVIE, target, subType}; }
InterfaceAction game(const char* target, S subType = S::NONE) { return {T::GAME, target, subType}; }
InterfaceAction none() { return {T::NONE, "", S::NONE}; }

class ActionListTest : public playlist_testing::PlayListFixture {};

TEST_F(ActionListTest, ChaptersAreCurrentOnlyInsideTheRegisteredRange) {
  EXPECT_EQ(ActionList::currentChapterIndex, -1);
  EXPECT_EQ(ActionList::currentChapter(), nullptr);
  EXPECT_EQ(ActionList::AddCapitol({movie("cap1part1")}), 0);
  EXPECT_EQ(ActionList::AddCapitol({game("cap2game1")}), 1);
  // The address is taken before another chapter is added, so the comparison at the end fails if
  // adding moves the existing chapters in memory.
  ActionList* first = &ActionList::chapters[0];
  ActionList::AddCapitol({game("cap3game1")});

  const struct {
    int32_t index;
    const char* target;  // of the current chapter's first action; none when no chapter is current
  } cases[] = {{-1, nullptr}, {0, "cap1part1"}, {2, "cap3game1"}, {3, nullptr}, {-2, nullptr}};
  // Three chapters make 0 to 2 valid. 3 is one past the end, and -2 checks that a negative index
  // other than -1 also means no chapter.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    ActionList::currentChapterIndex = c.index;
    ActionList* current = ActionList::currentChapter();
    ASSERT_EQ(current != nullptr, c.target != nullptr);
    if (current) {
      EXPECT_EQ(current->actions[0].target, c.target);
    }
  }
  ActionList::currentChapterIndex = 0;
  EXPECT_EQ(ActionList::currentChapter(), first) << "a chapter stays in place while others are added";
  // An empty chapter is refused, so a registered one has a first action to stand on.
  EXPECT_THROW(ActionList::AddCapitol({}), std::invalid_argument);
}

TEST_F(ActionListTest, WalksMovieGameMovieAndReturnsToTheMenuPastTheEnd) {
  auto& list = chapter({movie("cap1part1"), game("cap1game1"), movie("cap1part2", S::NONE)});

  // False processes the action at the current index, here 0. True moves to the next action first.
  list.ProccessAction(false);
  EXPECT_TRUE(logged(LogType::LOG, "Action list processing called!"));
  EXPECT_TRUE(logged(LogType::LOG, "Processing:cap1part1 - MOVIE - PART"));
  auto request = video::MovieConfig::Consume();
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->targetMovie, "cap1part1.mp4");
  EXPECT_EQ(request->targetScene, "");
  EXPECT_EQ(request->prevScene, "");
  EXPECT_TRUE(request->skipable && request->useLoadingScreen && request->showControlUI &&
              request->useActionListForNavigation);
  EXPECT_FALSE(request->showRestartAndContinue || request->hideBackButton);
  EXPECT_EQ(request->type, video::MovieConfig::MovieType::NORMAL);
  // The movie's start has an empty target because the file name travels in the request.
  EXPECT_EQ(starts, (std::vector<Start>{{TargetType::MOVIE, ""}}));

  list.ProccessAction(true);
  EXPECT_EQ(list.currentIndex, 1);
  EXPECT_FALSE(video::MovieConfig::Exists());
  EXPECT_EQ(starts.back(), (Start{TargetType::GAME, "cap1game1"}));

  list.ProccessAction(true);
  request = video::MovieConfig::Consume();
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->targetMovie, "cap1part2.mp4");
  EXPECT_FALSE(request->showControlUI) << "only a lesson part shows the playback controls";
  EXPECT_EQ(starts.size(), 3u);

  // Checked before the last step, so the level seen after it must come from going past the end.
  EXPECT_EQ(loadLevel(), "");
  // Index 2 is already the last action, so there is nothing to move to: the index stays, no start
  // is added and no request is filed.
  list.ProccessAction(true);
  EXPECT_EQ(loadLevel(), "Interface");
  EXPECT_EQ(list.currentIndex, 2);
  EXPECT_EQ(starts.size(), 3u);
  EXPECT_FALSE(video::MovieConfig::Exists());
}

TEST_F(ActionListTest, PastTheEndRestsOnTheLastActionThatIsNotNone) {
  const struct {
    const char* name;
    std::vector<InterfaceAction> actions;
    int32_t restsOn;
  } cases[] = {
      {"trailing NONEs", {movie("cap1part1"), game("cap1game1"), none(), none()}, 1},
      {"NONE between", {movie("cap1part1"), none(), game("cap1game1"), none()}, 2},
      {"single action", {game("cap1game1")}, 0},
      // Data that breaks the rule still ends on the first action, and the app still goes home.
      {"all NONE", {none(), none(), none()}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Run by hand for each case, so that a level loaded by one case cannot satisfy the next.
    TearDown();
    SetUp();
    // Starting on the last entry makes the single step go past the end. In the first case the
    // index starts at 3 and goes back over two NONE actions to 1.
    auto& list = chapter(c.actions, static_cast<int32_t>(c.actions.size()) - 1);
    list.ProccessAction(true);
    EXPECT_EQ(list.currentIndex, c.restsOn);
    EXPECT_EQ(loadLevel(), "Interface");
    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(list.CurrentAction().ToString(), c.actions[static_cast<size_t>(c.restsOn)].ToString());
  }
}

// A jumper raises the same start as a game. GAME_DIFICULTY changes the type of the start, while
// NON_VISUAL leaves it a plain GAME.
TEST_F(ActionListTest, GamesAndJumpersRaiseStartAndANoneActionDoesNothing) {
  const struct {
    InterfaceAction action;
    std::vector<Start> expected;
  } cases[] = {
      {game("cap1game1"), {{TargetType::GAME, "cap1game1"}}},
      {game("cap1game2", S::GAME_DIFICULTY), {{TargetType::GAME_DIFICULTY, "cap1game2"}}},
      {{T::JUMPER, "Interface_Capitol", S::NONE}, {{TargetType::GAME, "Interface_Capitol"}}},
      {{T::JUMPER, "cap1game1", S::GAME_DIFICULTY}, {{TargetType::GAME_DIFICULTY, "cap1game1"}}},
      {game("cap1game1", S::NON_VISUAL), {{TargetType::GAME, "cap1game1"}}},
      {none(), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action.ToString());
    starts.clear();
    // The movie behind the tested action shows that a NONE is not skipped: the index stays at 0
    // and no request appears.
    auto& list = chapter({c.action, movie("cap1part9")});
    list.ProccessAction(false);
    EXPECT_EQ(starts, c.expected);
    EXPECT_EQ(list.currentIndex, 0);
    EXPECT_FALSE(video::MovieConfig::Exists());
    EXPECT_EQ(loadLevel(), "");
  }
}

TEST_F(ActionListTest, ALessonInTheMovieSceneLoadsInTheRunningPlayer) {
  for (const char* scene : {"VideoPlayer", "AndroidVideoPlayer"}) {
    SCOPED_TRACE(scene);
    enter(scene);
    starts.clear();
    auto& list = chapter({movie("cap1part1"), movie("cap1part2")});
    // Steps from part 1 to part 2. The running player takes the request directly, so no start is
    // raised and no level is loaded.
    list.ProccessAction(true);
    ASSERT_NE(player(), nullptr);
    // An assert and not an expect, because the following lines read the first entry.
    ASSERT_EQ(player()->taken.size(), 1u);
    ASSERT_NE(player()->taken[0], nullptr);
    EXPECT_EQ(player()->taken[0]->targetMovie, "cap1part2.mp4");
    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(loadLevel(), "");
  }
}

TEST_F(ActionListTest, AMovieSceneWithoutAPlayerIsLoadedAgain) {
  // The scene is registered with an empty builder, so entering it leaves no player to take the
  // movie.
  platform::SceneManager::registerScene("VideoPlayer", [] {});
  enter("VideoPlayer");
  auto& list = chapter({movie("cap1part1")});
  list.ProccessAction(false);
  EXPECT_EQ(starts, (std::vector<Start>{{TargetType::MOVIE, ""}}));
  EXPECT_TRUE(logged(LogType::WARNING, "No full-screen player in the movie scene, loading it again."));
  // The request must stay filed here, since no player took it and the movie start carries no name.
  ASSERT_TRUE(video::MovieConfig::Exists());
  EXPECT_EQ(video::MovieConfig::Consume()->targetMovie, "cap1part1.mp4");
}

TEST_F(ActionListTest, AnIndexBeforeTheFirstActionIsPutBackOnIt) {
  auto& list = chapter({game("cap1game1"), game("cap1game2")}, -1);
  EXPECT_EQ(list.CurrentAction().target, "cap1game1");
  EXPECT_TRUE(logged(LogType::WARNING, "Action index -1 is before the first action, using the first."));
  EXPECT_EQ(list.currentIndex, -1) << "reading does not move the play list";

  // Processing, unlike reading, stores the corrected index. It goes from -1 to 0 before the action
  // plays, so the next step leads to 1 and not to 0 again.
  list.ProccessAction(false);
  EXPECT_EQ(list.currentIndex, 0);
  EXPECT_EQ(starts, (std::vector<Start>{{TargetType::GAME, "cap1game1"}}));
  list.ProccessAction(true);
  EXPECT_EQ(starts.back(), (Start{TargetType::GAME, "cap1game2"})) << "the first action is not played twice";
}

TEST_F(ActionListTest, StepsAndLookupsStayInsideTheList) {
  auto& list = chapter({movie("cap1part1"), game("cap1game1")});
  EXPECT_EQ(list.getActionAt(1), &list.actions[1]);
  EXPECT_EQ(list.getActionAt(2), nullptr);
  EXPECT_EQ(list.getActionAt(-1), nullptr);
  EXPECT_TRUE(list.NextAction());
  EXPECT_EQ(list.currentIndex, 1);
  // On the last entry the step reports false and leaves the index where it is.
  EXPECT_FALSE(list.NextAction());
  EXPECT_EQ(list.currentIndex, 1);
  // An index past the end reads as the last action: with two entries, 7 gives entry 1.
  list.currentIndex = 7;
  EXPECT_EQ(&list.CurrentAction(), &list.actions[1]);
  list.Reset();
  EXPECT_EQ(list.currentIndex, 0);
}

TEST_F(ActionListTest, AnElementFindsTheFirstActionWithItsIdentity) {
  // Both lookups have a rival entry. Game 3 fits entries 1 and 2, and the first wins. The name for
  // lesson 3 is in entries 0 and 3, but entry 0 is NON_VISUAL and does not count.
  auto& list = chapter({movie("cap4part3", S::NON_VISUAL), movie("c4i3", S::GAME_INTRO), game("zavad4game3"),
                        movie("cap4part3"), none()});
  const VirtualElement game3(CapElementType::GAME, 3), lesson3(CapElementType::LESSON, 3);
  EXPECT_EQ(&list.getActionFromElement(game3), &list.actions[1]) << "the game's intro comes first";
  EXPECT_EQ(&list.getActionFromElement(lesson3), &list.actions[3]) << "a NON_VISUAL action has no element";
  list.setCurrentActionFromElement(lesson3);
  EXPECT_EQ(list.currentIndex, 3);

  const VirtualElement missing(CapElementType::LESSON, 4);
  // Written as a try block because EXPECT_THROW checks the type of the exception but not its
  // message.
  try {
    list.getActionFromElement(missing);
    FAIL() << "no action has that identity";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Could not find action with same definition as element!");
  }
  EXPECT_THROW(list.setCurrentActionFromElement(missing), std::runtime_error);
  // A failed lookup must leave the index as it was.
  EXPECT_EQ(list.currentIndex, 3);
}

}  // namespace
}  // namespace chapters
