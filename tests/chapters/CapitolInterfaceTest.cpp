/*
 * Builds a chapter screen from objects and drives it with clicks, keys and passing time. The
 * current chapter and action are set before the screen exists, because it chooses its selection
 * from them when it starts. A tap changes the selection, and playing moves the play list to the
 * selected element's action, so the tests compare the selected name, the action index and the
 * recorded starts. The last two tests cover the components that turn object names into element
 * types and numbers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "src/chapters/ActionList.h"
#include "src/chapters/CapButtonResolver.h"
#include "src/chapters/CapitolInterface.h"
#include "src/chapters/Element.h"
#include "src/chapters/InterfaceIndicator.h"
#include "src/video/MovieConfig.h"
#include "tests/shell/buttons/ButtonsFixture.h"

using chapters::ActionList;
using chapters::ActionSubType;
using chapters::ActionType;
using chapters::CapElementType;
using chapters::CapitolInterface;
using chapters::Element;
using chapters::InterfaceAction;
using playlist_testing::Start;
using playlist_testing::TargetType;

namespace {

InterfaceAction lesson(const std::string& target) { return {ActionType::MOVIE, target, ActionSubType::PART}; }
InterfaceAction game(const std::string& target) { return {ActionType::GAME, target, ActionSubType::NONE}; }
// A NON_VISUAL action has no element on the screen, so it cannot be selected.
InterfaceAction song(const std::string& target) { return {ActionType::MOVIE, target, ActionSubType::NON_VISUAL}; }

// A chapter screen over two chapter objects: the first holds lessons 1 and 2 set by hand and a
// game that resolves itself from its name, the second whatever the test gives it.
class ChapterScreenTest : public buttons_testing::ButtonsTest {
 protected:
  void SetUp() override {
    ButtonsTest::SetUp();
    // Tests call SetUp again on the same fixture, and the old pointer would refer to an object of
    // the scene that was torn down.
    second = nullptr;
    // Becomes chapter 0, with the lessons at indexes 0 and 1 and the game at 2.
    ActionList::AddCapitol({lesson("cap1part1"), lesson("cap1part2"), game("zavad4game1")});
  }

  platform::SceneObject& element(platform::SceneObject& capitol, const std::string& name, platform::Vec2 at) {
    auto& o = spriteObject(name, at);
    o.transform().setParent(&capitol.transform());
    return o;
  }
  Element& handSet(platform::SceneObject& capitol, const std::string& name, platform::Vec2 at, CapElementType type,
                   int id) {
    auto& e = element(capitol, name, at).addComponent<Element>();
    e.type = type;
    e.ElementID = id;
    return e;
  }

  platform::SceneObject& newCapitol(const std::string& name) {
    auto& capitol = object(name);
    // Inactive until the screen activates the chapter it shows, so a chapter object that is active
    // afterwards was chosen by the screen.
    capitol.setActive(false);
    return capitol;
  }

  CapitolInterface& open(int32_t chapterIndex, int32_t actionIndex, bool skipNoneVisual = false) {
    ActionList::currentChapterIndex = chapterIndex;
    // Guarded because a test also opens the screen with -1, which has no chapter.
    if (auto* chapter = ActionList::currentChapter()) chapter->currentIndex = actionIndex;
    auto& first = newCapitol("Capitol1");
    handSet(first, "Partea1", {-3, 0}, CapElementType::LESSON, 1);
    handSet(first, "Partea2", {-1, 0}, CapElementType::LESSON, 2);
    auto& joc = element(first, "Joc1", {1, 0}).addComponent<Element>();
    // The name Joc1 resolves to game 1, the identity of zavad4game1 in chapter 0.
    joc.tryToResolve = true;
    // Keeps a chapter object the test has already filled; otherwise an empty one takes the second
    // place.
    if (second == nullptr) second = &newCapitol("Capitol2");

    auto& indicatorObject = object("Indicator");
    lessonMarker = &object("LessonMarker", &indicatorObject);
    gameMarker = &object("GameMarker", &indicatorObject);
    auto& indicator = indicatorObject.addComponent<chapters::InterfaceIndicator>();
    // The order counts: the first marker is shown for a lesson and the second for a game.
    indicator.indicators = {lessonMarker, gameMarker};

    auto& ui = object("CapitolInterface").addComponent<CapitolInterface>();
    ui.capitols = {&first, second};
    ui.indicator = &indicator;
    ui.backButton = &spriteObject("Back", {-4, 3});
    ui.playButton = &spriteObject("Play", {4, 3});
    ui.skipNoneVisual = skipNoneVisual;
    // The screen reads its fields when it starts in this frame, so they must all be set above.
    step();
    return ui;
  }

  // Returns an empty string when nothing is selected, which lets a test expect that like a name.
  static std::string selected(const CapitolInterface& ui) {
    return ui.ActiveELement() ? ui.ActiveELement()->sceneObject().name() : "";
  }

  platform::SceneObject* second = nullptr;
  platform::SceneObject* lessonMarker = nullptr;
  platform::SceneObject* gameMarker = nullptr;
};

}  // namespace

TEST_F(ChapterScreenTest, TheCurrentActionIsSelectedAndMarked) {
  struct Case {
    int32_t action;
    const char* element;
    bool gameMarked;
  };
  for (const Case& c : {Case{0, "Partea1", false}, Case{1, "Partea2", false}, Case{2, "Joc1", true}}) {
    SCOPED_TRACE(c.element);
    // Each case needs a fresh scene, or the previous screen and its equally named objects would
    // still be there.
    TearDown();
    SetUp();
    auto& ui = open(0, c.action);
    EXPECT_EQ(selected(ui), c.element);
    EXPECT_EQ(gameMarker->activeSelf(), c.gameMarked);
    EXPECT_EQ(lessonMarker->activeSelf(), !c.gameMarked);
    EXPECT_EQ(ui.indicator->transform().position(), ui.ActiveELement()->transform().position());
    EXPECT_TRUE(ui.capitols[0]->activeSelf());
    EXPECT_FALSE(ui.capitols[1]->activeSelf());
    EXPECT_EQ(ui.lessonElements.size(), 2u);
    EXPECT_EQ(ui.gameElements.size(), 1u);
    // Selecting the current action when the screen opens must not move the play list.
    EXPECT_EQ(ActionList::chapters[0].currentIndex, c.action);
  }
}

TEST_F(ChapterScreenTest, SkippingNonVisualActionsSelectsTheNextThatHasAnElement) {
  struct Case {
    bool skip;
    std::vector<InterfaceAction> actions;
    const char* element;  // empty: nothing selected
    int32_t restsAt;
  };
  // In the first case the songs at 0 and 1 are passed over and the index rests at 2. Without
  // skipping it stays at 0 with nothing selected. When there are only songs it stops on the last
  // one, 1, again with nothing selected.
  const Case cases[] = {
      {true, {song("cap2cantec"), song("cap2intro"), lesson("cap2part1")}, "Partea1", 2},
      {false, {song("cap2cantec"), lesson("cap2part1")}, "", 0},
      {true, {song("cap2cantec"), song("cap2final")}, "", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.element);
    TearDown();
    SetUp();
    second = &newCapitol("Capitol2");
    handSet(*second, "Partea1", {0, 0}, CapElementType::LESSON, 1);
    // Chapter 0 exists from SetUp, so this one gets index 1 and is shown by the second chapter
    // object.
    ActionList::AddCapitol(c.actions);
    auto& ui = open(1, 0, c.skip);
    EXPECT_EQ(selected(ui), c.element);
    EXPECT_EQ(ActionList::chapters[1].currentIndex, c.restsAt);
  }
}

TEST_F(ChapterScreenTest, ATapSelectsASecondTapWithinHalfASecondPlays) {
  auto& ui = open(0, 0);
  click({1, 0});
  EXPECT_EQ(selected(ui), "Joc1");
  EXPECT_TRUE(gameMarker->activeSelf());
  EXPECT_TRUE(starts.empty());
  // 0.3 seconds lies inside the half second, so the next click on the same element plays it.
  advance(0.3);
  click({1, 0});
  EXPECT_EQ(starts, (std::vector<Start>{{TargetType::GAME, "zavad4game1"}}));
  // The screen was opened at action 0; playing has moved the play list to the game's index, 2.
  EXPECT_EQ(ActionList::chapters[0].currentIndex, 2);
}

TEST_F(ChapterScreenTest, TwoTapsFurtherApartOnlySelect) {
  // Opened on the game, so that the first tap visibly changes the selection to Partea1.
  auto& ui = open(0, 2);
  click({-3, 0});
  // 0.6 seconds is past the limit, so the second tap only selects again.
  advance(0.6);
  click({-3, 0});
  EXPECT_EQ(selected(ui), "Partea1");
  EXPECT_TRUE(starts.empty());
}

TEST_F(ChapterScreenTest, ThePlayButtonPlaysTheSelectedElement) {
  open(0, 2);
  // Selects lesson 2 although the screen opened on the game. The movie and the index 1 below
  // therefore have to come from the selection and not from the action it opened with.
  click({-1, 0});
  click({4, 3});
  auto request = video::MovieConfig::Consume();
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->targetMovie, "cap1part2.mp4");
  EXPECT_TRUE(request->showControlUI && request->useActionListForNavigation);
  EXPECT_EQ(starts, (std::vector<Start>{{TargetType::MOVIE, ""}}));
  EXPECT_EQ(ActionList::chapters[0].currentIndex, 1);
}

TEST_F(ChapterScreenTest, BackAndEscapeReturnToTheMainMenu) {
  for (bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "Escape" : "back");
    TearDown();
    SetUp();
    open(0, 0);
    if (byKey)
      pressKey(platform::KeyCode::ESCAPE);
    else
      click({-4, 3});
    EXPECT_EQ(loadLevel(), "Interface");
    // Going back is a plain level load and must not start an action.
    EXPECT_TRUE(starts.empty());
  }
}

TEST_F(ChapterScreenTest, WithoutAChapterToShowItLogsAndReturnsToTheMainMenu) {
  for (int32_t index : {-1, 5}) {
    SCOPED_TRACE(index);
    TearDown();
    SetUp();
    clearConsole();
    // Chapter 5 is registered, but the screen has no object for it.
    for (int i = 0; i < 5; ++i) ActionList::AddCapitol({lesson("x1")});
    // With the chapter from SetUp there are six, so 5 is valid in the play list but beyond the two
    // chapter objects. -1 already fails in the play list.
    auto& ui = open(index, 0);
    EXPECT_EQ(loadLevel(), "Interface");
    // ElementsAre also requires that this is the only error logged.
    EXPECT_THAT(messages(platform::LogType::ERROR),
                ::testing::ElementsAre(::testing::HasSubstr("The chapter screen has no chapter")));
    EXPECT_FALSE(ui.capitols[0]->activeSelf());
    EXPECT_EQ(ui.ActiveELement(), nullptr);
  }
}

TEST_F(ChapterScreenTest, WithoutAChapterItWaitsForTheLoadThatOpenedItToEnd) {
  // This load stays unfinished until the loading screen reports that its fade is done, which the
  // test does by hand further down.
  ASSERT_TRUE(shell::Navigator::getInstance().LoadLevel("Interface_Capitol"));
  open(-1, 0);
  // Several frames pass so that a screen that does not wait would show it.
  step(3);
  EXPECT_EQ(loadLevel(), "Interface_Capitol");
  auto* screen = platform::findObjectOfType<playlist_testing::StuckLoadingScreen>();
  ASSERT_NE(screen, nullptr);
  // Raising the fade event ends the first load, and the following frames let the waiting screen
  // request the menu.
  screen->FadeDone().raise(*screen, shell::ILoadingScreen::FADE_STATE_GONE);
  step(2);
  EXPECT_EQ(loadLevel(), "Interface");
  // A request made while the first load was still running would have left this warning.
  EXPECT_FALSE(logged(platform::LogType::WARNING, "already loading"));
}

TEST_F(ChapterScreenTest, TheResolverNumbersChildrenByTheirNumbers) {
  auto& capitol = newCapitol("Capitol1");
  // The children are added out of order and one has no number, so the logged 1,2,3,4 shows that
  // they are sorted by number and that Titlu is left out.
  for (const char* name : {"3", "1", "Titlu", "2", "4"}) element(capitol, name, {0, 0});
  capitol.addComponent<chapters::CapButtonResolver>();
  // Activated last, when the children are in place, so that the resolver finds them.
  capitol.setActive(true);
  step();
  // The resolver removes itself once it has done its work.
  EXPECT_EQ(capitol.getComponent<chapters::CapButtonResolver>(), nullptr);
  EXPECT_TRUE(logged(platform::LogType::LOG, "1,2,3,4"));
  struct Expect {
    const char* name;
    CapElementType type;
    int id;
  };
  // Odd numbers become lessons and even ones games, each counted from 1: 3 is lesson 2 and 4 is
  // game 2.
  for (const Expect& e : {Expect{"1", CapElementType::LESSON, 1}, Expect{"2", CapElementType::GAME, 1},
                          Expect{"3", CapElementType::LESSON, 2}, Expect{"4", CapElementType::GAME, 2}}) {
    SCOPED_TRACE(e.name);
    auto* o = platform::SceneObject::find(e.name);
    auto* element = o->getComponent<Element>();
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->getElementType(), e.type);
    EXPECT_EQ(element->getElementID(), e.id);
    const bool circle = o->getComponent<platform::CircleCollider2D>() != nullptr;
    EXPECT_EQ(circle, e.type == CapElementType::GAME);
  }
  EXPECT_EQ(platform::SceneObject::find("Titlu")->getComponent<Element>(), nullptr);
}

TEST_F(ChapterScreenTest, AnElementResolvesItsNameOnceAtItsFirstRead) {
  struct Case {
    const char* name;
    CapElementType type;
    int id;
    bool circle, box;
  };
  // GamePart2 fits both kinds: it counts as a game but gets both colliders. Joc has no number, so
  // it keeps the ID 9 that was set by hand.
  for (const Case& c :
       {Case{"Game_7", CapElementType::GAME, 7, true, false}, Case{"Joc12", CapElementType::GAME, 12, true, false},
        Case{"lesson3", CapElementType::LESSON, 3, false, true}, Case{"GamePart2", CapElementType::GAME, 2, true, true},
        Case{"Joc", CapElementType::GAME, 9, true, false}}) {
    SCOPED_TRACE(c.name);
    auto& o = object(c.name);
    auto& e = o.addComponent<Element>();
    e.ElementID = 9;
    e.tryToResolve = true;
    // The read itself resolves the name, before a frame has run, and clears tryToResolve so that a
    // later read or frame does not add the colliders again.
    EXPECT_EQ(e.getElementID(), c.id);
    EXPECT_EQ(e.getElementType(), c.type);
    EXPECT_FALSE(e.tryToResolve);
    EXPECT_EQ(o.getComponents<platform::CircleCollider2D>().size(), c.circle ? 1u : 0u);
    EXPECT_EQ(o.getComponents<platform::BoxCollider2D>().size(), c.box ? 1u : 0u);
    step();  // its first frame does not resolve again
    // Counted through the base type, so GamePart2 must still have two colliders and the others
    // one.
    EXPECT_EQ(o.getComponents<platform::Collider2D>().size(), (c.circle ? 1u : 0u) + (c.box ? 1u : 0u));
  }
  // A number with two digits must be read whole: zavad4game12 is game 12, which matches Joc12.
  InterfaceAction twelve = game("zavad4game12");
  EXPECT_TRUE(
      platform::SceneObject::find("Joc12")->getComponent<Element>()->isSameElementMetadata(twelve.parseName().get()));
}
