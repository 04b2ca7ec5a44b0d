/*
 * Checks where each navigator operation leads, for both navigators, with and without a play list.
 * navigatorFor() builds a player and a navigator around a given request, the test runs an
 * operation, and outcome() gathers all recorded effects into one value. The large table states its
 * expectations as an Effect, which expected() expands into the full Outcome for the navigator and
 * loading-screen setting in use. Tests that loop over cases call TearDown() and SetUp() themselves
 * where a case needs a clean start.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "src/video/DazezeVideoPlayerNavigator.h"
#include "src/video/DefaultVideoPlayerNavigator.h"
#include "src/video/VideoPlayerNavigator.h"
#include "tests/chapters/PlayListFixture.h"

namespace video {
namespace {

using chapters::ActionSubType;
using chapters::ActionType;
using chapters::InterfaceAction;
using playlist_testing::RecordingPlayer;
using playlist_testing::Start;
using playlist_testing::TargetType;

enum class Nav { DEFAULT, DAZEZE };

// Everything a navigator operation can do, as the fixture records it.
struct Outcome {
  std::vector<Start> starts;
  std::string loadLevel;
  std::set<std::string> directLoads;
  std::string loadingLog;  // the "Loading " line, when there is one
  std::string filedMovie;  // the movie of a request filed and left pending
  bool rearmed = false;
  bool capitolParam = false;  // the navigator's current parameters now target the chapter screen
  // Comparing all fields means that an operation fails its row when it does something extra, not
  // only when the expected effect is missing.
  bool operator==(const Outcome&) const = default;
};

// Lets a failed comparison print readable fields. Target types appear as their numbers.
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  out << "{starts:";
  for (const auto& s : o.starts) out << " " << static_cast<int>(s.targetType) << "'" << s.target << "'";
  out << " loadLevel:'" << o.loadLevel << "' direct:";
  for (const auto& d : o.directLoads) out << " " << d;
  return out << " log:'" << o.loadingLog << "' filed:'" << o.filedMovie << "' rearmed:" << o.rearmed
             << " capitol:" << o.capitolParam << "}";
}

// What a row expects, written once for both loading-screen settings.
struct Effect {
  // START, LOAD_LEVEL and REARM give the same outcome for both navigators and both settings.
  // SCENE_CHANGE is the kind whose outcome depends on them.
  enum Kind { START, LOAD_LEVEL, SCENE_CHANGE, REARM } kind;
  TargetType targetType = TargetType::MAIN;
  std::string name;        // scene, or START target
  std::string filedMovie;  // START only
};

// For a movie the target stays empty and the file name goes into `filed`, because the name travels
// in the filed request.
Effect start(TargetType type, std::string target = "", std::string filed = "") {
  return {Effect::START, type, std::move(target), std::move(filed)};
}
Effect viaLoadLevel(std::string scene) { return {Effect::LOAD_LEVEL, TargetType::MAIN, std::move(scene), ""}; }
// The navigator's own loadScene, which is where the two navigators and the loading-screen flag differ.
Effect sceneChange(std::string scene) { return {Effect::SCENE_CHANGE, TargetType::MAIN, std::move(scene), ""}; }
Effect rearm() { return {Effect::REARM, TargetType::MAIN, "", ""}; }

// Fields that a kind doesn't set keep their defaults and so demand that nothing else happened. For
// example, sceneChange("Target") with a loading screen gives loadLevel "Target", plus capitolParam
// for DAZEZE. Without one it gives a direct load of "Target", plus the log line for DEFAULT.
Outcome expected(const Effect& e, Nav nav, bool useLoadingScreen) {
  Outcome o;
  switch (e.kind) {
    case Effect::START:
      o.starts = {{e.targetType, e.name}};
      o.filedMovie = e.filedMovie;
      break;
    case Effect::LOAD_LEVEL: o.loadLevel = e.name; break;
    case Effect::SCENE_CHANGE:
      if (useLoadingScreen) {
        o.loadLevel = e.name;
        o.capitolParam = nav == Nav::DAZEZE;
      } else {
        o.directLoads = {e.name};
        if (nav == Nav::DEFAULT) o.loadingLog = "Loading " + e.name + " VyrUtils.Interface.Video.MovieConfig";
      }
      break;
    case Effect::REARM: o.rearmed = true; break;
  }
  return o;
}

class VideoNavigatorTest : public playlist_testing::PlayListFixture {
 protected:
  // The movie scene's player and navigator, playing `request`.
  VideoPlayerNavigator& navigatorFor(Nav nav, MovieConfig request) {
    auto& object = platform::SceneObject::create("Player");
    player_ = &object.addComponent<RecordingPlayer>();
    VideoPlayerNavigator& navigator =
        nav == Nav::DEFAULT ? static_cast<VideoPlayerNavigator&>(object.addComponent<DefaultVideoPlayerNavigator>())
                            : object.addComponent<DazezeVideoPlayerNavigator>();
    // The request is set straight on the navigator and isn't filed, so a request found pending
    // afterwards was filed by the operation under test.
    navigator.config = std::make_shared<MovieConfig>(std::move(request));
    navigator.player = player_;
    // The movie scene was reached by a START MOVIE.
    shell::Navigator::getInstance().currentNavParam = std::make_shared<shell::NavigationEventParams>(
        shell::NavigationEventParams::EventType::COMPLETE, TargetType::MOVIE, "");
    // Messages from building the scene are dropped, so a "Loading " line found later belongs to
    // the operation.
    clearConsole();
    return navigator;
  }

  Outcome outcome() {
    Outcome o;
    o.starts = starts;
    o.loadLevel = loadLevel();
    o.directLoads = takeDirectLoads();
    // If several lines begin with "Loading ", the last one is kept.
    for (const auto& m : messages(platform::LogType::LOG))
      if (m.rfind("Loading ", 0) == 0) o.loadingLog = m;
    if (auto pending = MovieConfig::Consume()) o.filedMovie = pending->targetMovie;
    // True only for exactly one call with `true`. No call, a second call or a call with `false`
    // all leave it unset.
    o.rearmed = player_->canClickCalls == std::vector<bool>{true};
    // navigatorFor() started with a MOVIE target, so finding CAPITOL here means that the operation
    // replaced the parameters.
    o.capitolParam = shell::Navigator::getInstance().currentNavParam->targetType == TargetType::CAPITOL;
    return o;
  }

  // The scenes are optional so that tests can tell an absent name from an empty one. Navigation by
  // play list is switched on in all requests, so whether it applies depends on the current
  // chapter.
  static MovieConfig request(std::optional<std::string> targetScene, std::optional<std::string> prevScene,
                             bool useLoadingScreen) {
    MovieConfig movie;
    movie.targetMovie = "c1o1g.mp4";
    movie.targetScene = std::move(targetScene);
    movie.prevScene = std::move(prevScene);
    movie.useLoadingScreen = useLoadingScreen;
    movie.useActionListForNavigation = true;
    movie.showRestartAndContinue = true;
    return movie;
  }

  RecordingPlayer* player_ = nullptr;
};

struct Operation {
  const char* name;
  std::function<void(VideoPlayerNavigator&)> run;
};
const Operation VIDEO_DONE{"videoDone", [](VideoPlayerNavigator& n) { n.videoDone(); }};
const Operation DO_SKIP{"doSkip", [](VideoPlayerNavigator& n) { n.doSkip(); }};
const Operation GO_BACK{"goBack", [](VideoPlayerNavigator& n) { n.goBack(); }};
const Operation DO_CONTINUE{"doContinue", [](VideoPlayerNavigator& n) { n.doContinue(); }};
const Operation DO_RESTART{"doRestart", [](VideoPlayerNavigator& n) { n.doRestart(); }};
// "Other" differs from the request's own scenes, so the argument can't be confused with "Target"
// or "Prev".
const Operation LOAD_SCENE{"loadScene", [](VideoPlayerNavigator& n) { n.loadScene("Other"); }};

// The outro of a chapter game: the play list stands on the game, a lesson follows it.
TEST_F(VideoNavigatorTest, EveryOperationOfBothNavigatorsWithAndWithoutThePlayList) {
  // The play list stands at index 1, the game. Skipping therefore starts "cap1part2" at index 2,
  // filed with ".mp4" added. The navigators part ways at doContinue, where Dazeze changes to
  // "Interface" with or without the play list. doRestart goes to "Prev" through loadLevel in all
  // rows, since the request names a previous scene.
  const struct {
    Operation op;
    bool playList;
    Effect byDefault;
    Effect byDazeze;
  } rows[] = {
      {VIDEO_DONE, true, rearm(), rearm()},
      {VIDEO_DONE, false, sceneChange("Target"), sceneChange("Target")},
      {DO_SKIP, true, start(TargetType::MOVIE, "", "cap1part2.mp4"), start(TargetType::MOVIE, "", "cap1part2.mp4")},
      {DO_SKIP, false, viaLoadLevel("Target"), viaLoadLevel("Target")},
      {GO_BACK, true, start(TargetType::CAPITOL), start(TargetType::CAPITOL)},
      {GO_BACK, false, sceneChange("Prev"), sceneChange("Prev")},
      {DO_CONTINUE, true, rearm(), sceneChange("Interface")},
      {DO_CONTINUE, false, sceneChange("Target"), sceneChange("Interface")},
      {DO_RESTART, true, viaLoadLevel("Prev"), viaLoadLevel("Prev")},
      {DO_RESTART, false, viaLoadLevel("Prev"), viaLoadLevel("Prev")},
      {LOAD_SCENE, true, sceneChange("Other"), sceneChange("Other")},
      {LOAD_SCENE, false, sceneChange("Other"), sceneChange("Other")},
  };
  for (const auto& row : rows)
    for (Nav nav : {Nav::DEFAULT, Nav::DAZEZE})
      for (bool useLoadingScreen : {true, false}) {
        SCOPED_TRACE(std::string(row.op.name) + (row.playList ? " with play list" : " without play list") +
                     (nav == Nav::DEFAULT ? ", Default" : ", Dazeze") +
                     (useLoadingScreen ? ", loading screen" : ", direct"));
        // The framework calls SetUp() once for the whole test, but these loops run 12 rows with 2
        // navigators and 2 settings, 48 combinations. Starting over keeps recorded starts, pending
        // requests and the play list position from leaking into the next one.
        TearDown();
        SetUp();
        chapter({{ActionType::MOVIE, "cap1part1", ActionSubType::PART},
                 {ActionType::GAME, "cap1game1", ActionSubType::NONE},
                 {ActionType::MOVIE, "cap1part2", ActionSubType::PART}},
                1);
        // An index of -1 means that no chapter is current. The chapter itself stays in the list,
        // so the rows without a play list also show that it is left alone.
        if (!row.playList) chapters::ActionList::currentChapterIndex = -1;
        auto& navigator = navigatorFor(nav, request("Target", "Prev", useLoadingScreen));
        row.op.run(navigator);
        EXPECT_EQ(outcome(), expected(nav == Nav::DEFAULT ? row.byDefault : row.byDazeze, nav, useLoadingScreen));
      }
}

TEST_F(VideoNavigatorTest, TheEndOfALessonOrOfANonBlockingOutroRunsTheNextAction) {
  // The expected target type follows the next action, including its subtype: a GAME action marked
  // GAME_DIFICULTY starts as TargetType::GAME_DIFICULTY.
  const struct {
    const char* name;
    std::vector<InterfaceAction> actions;
    Start next;
  } cases[] = {
      {"lesson before a game",
       {{ActionType::MOVIE, "cap1part1", ActionSubType::PART}, {ActionType::GAME, "cap1game1", ActionSubType::NONE}},
       {TargetType::GAME, "cap1game1"}},
      {"non-blocking outro",
       {{ActionType::GAME, "cap1game1", ActionSubType::NONE_BLOCKING_OUTRO},
        {ActionType::GAME, "cap1game2", ActionSubType::GAME_DIFICULTY}},
       {TargetType::GAME_DIFICULTY, "cap1game2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    auto& list = chapter(c.actions, 0);
    // Both scene names are empty, so the next start can come only from the play list, which moves
    // from index 0 to 1.
    navigatorFor(Nav::DEFAULT, request("", "", true)).videoDone();
    EXPECT_EQ(starts, std::vector<Start>{c.next});
    EXPECT_EQ(list.currentIndex, 1);
    // Something new starts here, so the controls of the old player aren't given back.
    EXPECT_TRUE(player_->canClickCalls.empty());
  }
}

TEST_F(VideoNavigatorTest, RestartWithoutAPreviousSceneStepsThePlayListBack) {
  std::vector<InterfaceAction> actions;
  for (int i = 0; i < 5; ++i)
    actions.push_back({ActionType::GAME, "cap1game" + std::to_string(i), ActionSubType::NONE});
  // An empty and an absent previous scene have to behave alike. From index 4 the step back lands
  // on 3, which starts "cap1game3".
  for (auto prevScene : {std::optional<std::string>(""), std::optional<std::string>()}) {
    TearDown();
    SetUp();
    auto& list = chapter(actions, 4);
    auto& navigator = navigatorFor(Nav::DAZEZE, request("Interface_Capitol", prevScene, true));
    navigator.doRestart();
    EXPECT_EQ(list.currentIndex, 3);
    EXPECT_EQ(starts, (std::vector<Start>{{TargetType::GAME, "cap1game3"}}));

    // From the first action the index would fall before the list; the play list puts it back.
    starts.clear();
    list.currentIndex = 0;
    navigator.doRestart();
    EXPECT_EQ(list.currentIndex, 0);
    EXPECT_EQ(starts, (std::vector<Start>{{TargetType::GAME, "cap1game0"}}));
    EXPECT_TRUE(logged(platform::LogType::WARNING, "Action index -1 is before the first action, using the first."));
    EXPECT_TRUE(player_->canClickCalls.empty());
  }
}

TEST_F(VideoNavigatorTest, RestartWithNothingToRestartLeavesTheControlsUsable) {
  chapter({{ActionType::GAME, "cap1game1", ActionSubType::NONE}});
  // With no current chapter and an empty previous scene, there is neither a list to step back in
  // nor a scene to load.
  chapters::ActionList::currentChapterIndex = -1;
  for (Nav nav : {Nav::DEFAULT, Nav::DAZEZE}) {
    // The second pass adds another player without resetting the scene. `player_` then points to
    // the new one, so the single expected call is counted per navigator.
    auto& navigator = navigatorFor(nav, request("Interface", "", true));
    navigator.doRestart();
    EXPECT_EQ(player_->canClickCalls, std::vector<bool>{true});
    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(loadLevel(), "");
    EXPECT_TRUE(takeDirectLoads().empty());
  }
}

// A lesson request names no scenes; without a current chapter it has nowhere to go but home.
TEST_F(VideoNavigatorTest, ARequestWithoutScenesGoesToTheMainMenu) {
  for (const Operation& op : {VIDEO_DONE, DO_SKIP, GO_BACK}) {
    for (auto scene : {std::optional<std::string>(""), std::optional<std::string>()}) {
      SCOPED_TRACE(op.name);
      TearDown();
      // No chapter is created after this reset, so the play list can't offer a target and the
      // fallback is what gets tested.
      SetUp();
      op.run(navigatorFor(Nav::DEFAULT, request(scene, scene, true)));
      EXPECT_EQ(loadLevel(), "Interface");
      // Rules out that the empty name was tried as a level before the fallback took over.
      EXPECT_FALSE(logged(platform::LogType::ERROR, "Could not load level"));
    }
  }
}

// A placeholder between two lessons runs nothing, so the player stays on its movie: its controls
// must answer again, and the next skip goes on past the placeholder.
TEST_F(VideoNavigatorTest, LandingOnAPlaceholderGivesTheControlsBack) {
  for (const Operation& op : {DO_SKIP, VIDEO_DONE, DO_RESTART}) {
    SCOPED_TRACE(op.name);
    TearDown();
    SetUp();
    // The start index makes all three operations land on the placeholder at index 1: doRestart
    // steps back from 2, while doSkip and videoDone step forward from 0.
    auto& list = chapter({{ActionType::MOVIE, "cap1part1", ActionSubType::PART},
                          {ActionType::NONE, "", ActionSubType::NONE},
                          {ActionType::MOVIE, "cap1part2", ActionSubType::PART}},
                         op.name == std::string("doRestart") ? 2 : 0);
    auto& navigator = navigatorFor(Nav::DAZEZE, request("", "", true));
    op.run(navigator);
    EXPECT_EQ(list.currentIndex, 1);
    EXPECT_EQ(player_->canClickCalls, std::vector<bool>{true});
    EXPECT_TRUE(starts.empty());
    // The placeholder must not leave a request pending, as the next movie scene would pick it up.
    EXPECT_FALSE(MovieConfig::Exists());

    // Going back opens the chapter screen but doesn't move the play list, so the skip below still
    // goes from index 1 to 2.
    navigator.goBack();
    EXPECT_EQ(starts, (std::vector<Start>{{TargetType::CAPITOL, ""}}));
    starts.clear();
    navigator.doSkip();
    EXPECT_EQ(list.currentIndex, 2);
    EXPECT_EQ(starts, (std::vector<Start>{{TargetType::MOVIE, ""}}));
    EXPECT_EQ(video::MovieConfig::Consume()->targetMovie, "cap1part2.mp4");
  }
}

TEST_F(VideoNavigatorTest, AnOperationWithoutARequestIsMisuse) {
  auto& object = platform::SceneObject::create("Player");
  // Neither `config` nor `player` is assigned. The operations must report the missing request with
  // a logic_error before they use either.
  VideoPlayerNavigator& navigator = object.addComponent<DazezeVideoPlayerNavigator>();
  EXPECT_THROW(navigator.videoDone(), std::logic_error);
  EXPECT_THROW(navigator.doRestart(), std::logic_error);
  EXPECT_THROW(navigator.loadScene("Interface"), std::logic_error);
}

}  // namespace
}  // namespace video
