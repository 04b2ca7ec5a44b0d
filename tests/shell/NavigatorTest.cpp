/*
 * Follows the navigator through whole navigations: a START or a direct load covers the view, loads
 * the scene in the background, waits for it to be ready, uncovers it and sends COMPLETE to the new
 * scene. Other tests take the side paths, such as no template, an unknown scene, a load during
 * another load, a forced screen and a delayed load. The last group holds a connectivity check
 * open, because loading Interface waits for that check to end. Order matters throughout: a load is
 * refused while another is pending, so tests wait for the navigator to be idle before they start
 * the next one.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <utility>

#include "platform/app/CrashReporter.h"
#include "platform/app/Cursor.h"
#include "platform/net/BlockingClient.h"
#include "platform/render/Texture.h"
#include "src/data/ConnectivityChecker.h"
#include "src/data/HTTPConnectivityTester.h"
#include "src/shell/Navigator.h"
#include "tests/shell/NavigationFixture.h"

namespace shell {
namespace {

using platform::LogType;
using EventType = NavigationEventParams::EventType;
using TargetType = NavigationEventParams::NavigationTargetType;

class NavigatorTest : public testing::NavigationFixture {};

TEST_F(NavigatorTest, AStartCoversLoadsWaitsForTheSceneUncoversAndCompletesInTheNewScene) {
  useTemplate();
  // Holds the background load back, so the covered phase can be looked at for as long as the test
  // needs.
  loadsMayFinish = false;
  const std::string startScene = activeScene();
  start(TargetType::GAME, "x");

  LoadingScreen* ls = screen();
  ASSERT_NE(ls, nullptr);
  // Copied now, because it is needed again at the end of the fade out, when the screen is about to
  // be destroyed.
  const double duration = ls->duration;
  EXPECT_FALSE(captureEvents()) << "input is off from the moment the fade-in starts";
  EXPECT_TRUE(navigator().isLoading());
  EXPECT_EQ(navigator().sceneToLoad(), "x");
  EXPECT_TRUE(logged(LogType::LOG, "Loading:x"));

  std::vector<std::pair<int, double>> fades;
  // The START has begun the fade, but no frame has run since, so subscribing here still catches
  // its end. The vector outlives the screen that writes to it.
  ls->FadeDone().subscribe([&](ILoadingScreen&, int state) { fades.emplace_back(state, platform::Time::time()); });
  const double begun = platform::Time::time();
  advance(0.45);
  EXPECT_TRUE(fades.empty());
  advance(0.1);
  ASSERT_EQ(fades.size(), 1u);
  EXPECT_EQ(fades[0].first, ILoadingScreen::FADE_STATE_SHOWN);
  // The end of a fade is seen on a frame, so it may be off by up to one frame; 1e-9 absorbs
  // rounding.
  EXPECT_NEAR(fades[0].second - begun, duration, FRAME_STEP + 1e-9);

  // Covered, the background load is under way, and nothing moves until it may finish.
  step(20);
  EXPECT_EQ(activeScene(), startScene);
  EXPECT_EQ(fades.size(), 1u);

  loadsMayFinish = true;
  // One frame is enough once the gate is open, since the load was already under way.
  step();
  ASSERT_EQ(activeScene(), "x");
  ASSERT_NE(screen(), nullptr) << "the screen is kept across the load";
  EXPECT_EQ(screen()->transform().position(), (platform::Vec3{CAMERA_AT.x, CAMERA_AT.y, 0}));

  // The new scene is not ready yet: the screen stays up as long as that lasts.
  advance(3);
  EXPECT_EQ(fades.size(), 1u);
  EXPECT_TRUE(logged(LogType::LOG, "Waiting for scene to initialize (Monitor)"));
  ASSERT_NE(recorder(), nullptr);
  EXPECT_TRUE(recorder()->received.empty());
  EXPECT_TRUE(navigator().isLoading());

  // Stands in for the scene's own code reporting that it is ready, which is what the screen has
  // been waiting for.
  SceneInitMonitor::Instance()->InitDone();
  const double ready = platform::Time::time();
  ASSERT_TRUE(stepUntilIdle(2));
  ASSERT_EQ(fades.size(), 2u);
  EXPECT_EQ(fades[1].first, ILoadingScreen::FADE_STATE_GONE);
  // One frame to see it ready, one end of frame, then the fade.
  EXPECT_NEAR(fades[1].second - ready, duration + 2 * FRAME_STEP, FRAME_STEP + 1e-9);

  ASSERT_EQ(recorder()->received.size(), 1u);
  // Pointers are compared: the object sent with START is the one that comes back, with its type
  // turned to COMPLETE and its target kept.
  EXPECT_EQ(recorder()->received[0], navigator().currentNavParam) << "the START's own parameters";
  EXPECT_EQ(recorder()->typesSeen[0], EventType::COMPLETE);
  EXPECT_EQ(recorder()->received[0]->targetType, TargetType::GAME);
  EXPECT_EQ(recorder()->received[0]->navigationTarget, "x");
  EXPECT_EQ(platform::app::CrashReporter::current().metadata("LOADED_SCENE"), "x");
  EXPECT_EQ(navigator().sceneToLoad(), "");

  step();
  EXPECT_EQ(screen(), nullptr) << "the screen destroys itself";
  EXPECT_EQ(recorder()->received.size(), 1u) << "COMPLETE once";
}

TEST_F(NavigatorTest, AfterASceneChangeTheFreshEventSystemStillReachesTheNavigator) {
  useTemplate();
  // Holding the first system keeps it alive, so its lost subscribers can be checked after the
  // scene change.
  auto first = NavigationEventSystem::getInstance();
  start(TargetType::MOVIE);
  ASSERT_TRUE(stepUntilIdle(3));
  ASSERT_EQ(activeScene(), "VideoPlayer");

  EXPECT_FALSE(first->NavigationStartEvent.hasSubscribers()) << "the old scene's system was emptied";
  EXPECT_NE(NavigationEventSystem::getInstance(), first);
  // Goes through the new scene's system, so it has an effect only if the navigator has subscribed
  // to that one too.
  start(TargetType::CAPITOL);
  EXPECT_EQ(navigator().sceneToLoad(), "Interface_Capitol");
  ASSERT_TRUE(stepUntilIdle(3));
  EXPECT_EQ(activeScene(), "Interface_Capitol");
  ASSERT_NE(recorder(), nullptr);
  // This recorder was made with the new scene, so the COMPLETE of the first navigation is not in
  // its count.
  ASSERT_EQ(recorder()->received.size(), 1u);
  EXPECT_EQ(recorder()->received[0]->targetType, TargetType::CAPITOL);
}

TEST_F(NavigatorTest, EachTargetTypeLoadsItsScene) {
  useTemplate();
  const std::vector<std::pair<TargetType, std::string>> cases = {
      {TargetType::CAPITOL, "Interface_Capitol"},
      {TargetType::GAME_DIFICULTY, "DifficultySelector"},
      {TargetType::MOVIE, "VideoPlayer"},
      {TargetType::GAME, "Interface"},
  };
  for (const auto& [target, scene] : cases) {
    // GAME takes its scene from the name in the parameters. The other types are sent with an empty
    // name and still find their scene, as MOVIE does with VideoPlayer.
    start(target, target == TargetType::GAME ? scene : "");
    EXPECT_EQ(navigator().sceneToLoad(), scene);
    ASSERT_TRUE(stepUntilIdle(3)) << scene;
    EXPECT_EQ(activeScene(), scene);
  }
}

TEST_F(NavigatorTest, AStartForMainLoadsNothingAndOtherEventsAreIgnored) {
  useTemplate();
  const std::string startScene = activeScene();
  auto main = std::make_shared<NavigationEventParams>(EventType::START, TargetType::MAIN, "");
  NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(main);
  EXPECT_FALSE(navigator().isLoading());
  // The parameters are stored even though MAIN starts no load, and the next check relies on that.
  EXPECT_EQ(navigator().currentNavParam, main);

  // Sent through the START channel with type COMPLETE, so it is the type in the parameters that
  // decides, not the channel.
  auto complete = std::make_shared<NavigationEventParams>(EventType::COMPLETE, TargetType::GAME, "x");
  NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(complete);
  EXPECT_EQ(navigator().currentNavParam, main) << "only START is handled";
  // Sixty frames give a load that was wrongly started time to show itself.
  step(60);
  EXPECT_EQ(activeScene(), startScene);
  EXPECT_EQ(screen(), nullptr);
}

TEST_F(NavigatorTest, ACompleteWithoutAStartCarriesMainAndAnEmptyTarget) {
  useTemplate();
  // No START comes before this, so the navigator has no target to pass on and COMPLETE carries the
  // plain parameters.
  ASSERT_TRUE(navigator().LoadLevel("Interface"));
  ASSERT_TRUE(stepUntilIdle(3));
  ASSERT_NE(recorder(), nullptr);
  ASSERT_EQ(recorder()->received.size(), 1u);
  EXPECT_EQ(recorder()->received[0]->type, EventType::COMPLETE);
  EXPECT_EQ(recorder()->received[0]->targetType, TargetType::MAIN);
  EXPECT_EQ(recorder()->received[0]->navigationTarget, "");
}

TEST_F(NavigatorTest, ALoadWhileAnotherIsPendingIsRefusedAndTheRunningOneCompletes) {
  useTemplate();
  start(TargetType::MOVIE);
  ASSERT_EQ(navigator().sceneToLoad(), "VideoPlayer");
  // Few enough frames for the cover to be still fading in, so the active scene is the one being
  // left.
  step(3);
  const std::string during = activeScene();
  // A custom cursor has to be set first, or the default cursor found below would prove nothing.
  platform::app::Cursor::current().set(std::make_shared<platform::Texture>(4, 4), {1, 1});

  EXPECT_FALSE(navigator().LoadLevel("Interface"));
  EXPECT_TRUE(
      logged(LogType::WARNING, "Could not load level Interface, because level: VideoPlayer is already loading."));
  EXPECT_TRUE(platform::app::Cursor::current().isDefault()) << "the cursor is reset even so";
  EXPECT_EQ(navigator().previouseScene(), during);
  // The refused call must not replace the pending target, or the running load would end in the
  // wrong scene.
  EXPECT_EQ(navigator().sceneToLoad(), "VideoPlayer");

  ASSERT_TRUE(stepUntilIdle(3));
  EXPECT_EQ(activeScene(), "VideoPlayer");
}

TEST_F(NavigatorTest, AnUnknownSceneIsReportedAndLeavesTheNavigatorIdleAndUncovered) {
  // The first pass runs without a template and the second with one. The unknown name has to be
  // turned down before anything is covered, so both passes expect the same.
  for (bool withTemplate : {false, true}) {
    if (withTemplate) useTemplate();
    clearConsole();
    const std::string startScene = activeScene();
    start(TargetType::GAME, "nowhere");
    EXPECT_TRUE(logged(LogType::ERROR, "Could not load level nowhere, because no scene has that name."));
    // The failed START must not leave a pending scene behind. This direct call is refused for its
    // name, and the navigator stays idle.
    EXPECT_FALSE(navigator().LoadLevel("nowhere"));
    EXPECT_FALSE(navigator().isLoading());
    EXPECT_EQ(screen(), nullptr);
    EXPECT_TRUE(captureEvents());
    EXPECT_EQ(activeScene(), startScene);
    // And the next navigation goes ahead.
    ASSERT_TRUE(navigator().LoadLevel("Interface"));
    ASSERT_TRUE(stepUntilIdle(3));
    EXPECT_EQ(activeScene(), "Interface");
  }
}

TEST_F(NavigatorTest, WithoutATemplateTheSceneLoadsAtOnceWithoutComplete) {
  // Without a template the scene is active as soon as the call returns, with no frame in between.
  ASSERT_TRUE(navigator().LoadLevel("x"));
  EXPECT_EQ(activeScene(), "x");
  EXPECT_TRUE(logged(LogType::LOG, "Loading:x"));
  EXPECT_TRUE(logged(LogType::WARNING, "Loading screen prefab not found, doing load wihtout!"));
  EXPECT_FALSE(navigator().isLoading());
  EXPECT_EQ(screen(), nullptr);
  // A direct load leaves parameters that later code can set a target type on.
  ASSERT_NE(navigator().currentNavParam, nullptr);
  EXPECT_EQ(navigator().currentNavParam->type, EventType::COMPLETE);
  EXPECT_EQ(navigator().currentNavParam->targetType, TargetType::MAIN);
  // Ten frames let a late COMPLETE arrive; the recorder exists and must still be empty.
  step(10);
  ASSERT_NE(recorder(), nullptr);
  EXPECT_TRUE(recorder()->received.empty()) << "no COMPLETE on this path";

  start(TargetType::GAME, "x");
  // On this path the type of the START's parameters is turned to COMPLETE as well, although no
  // event is sent.
  EXPECT_EQ(navigator().currentNavParam->type, EventType::COMPLETE);
  EXPECT_EQ(navigator().currentNavParam->targetType, TargetType::GAME);
}

TEST_F(NavigatorTest, TheTemplateMustCarryTheScreenType) {
  platform::Templates::registerTemplate("Bare", [](platform::SceneObject&) {});
  // The type is checked when the template is set, so a wrong one is found there and not at the
  // first navigation.
  EXPECT_THROW(navigator().setLoadingScreenTemplate<LoadingScreen>(platform::Template{"Bare"}), std::invalid_argument);
  EXPECT_THROW(navigator().setLoadingScreenTemplate<LoadingScreen>(platform::Template{}), std::invalid_argument);
  useTemplate();
  EXPECT_TRUE(logged(LogType::LOG, "Set loading screen prefab!"));
}

TEST_F(NavigatorTest, TheForcedScreenStaysUntilTheNextLoad) {
  // Missing a template is not an error here: the call warns and gives null, and the caller has to
  // check for that.
  EXPECT_EQ(navigator().ShowLoadingScreenTillNextScene(false, true), nullptr) << "no template";
  EXPECT_TRUE(logged(LogType::WARNING, "Could not create loading screen!"));
  useTemplate();
  ILoadingScreen* forced = navigator().ShowLoadingScreenTillNextScene(false, true);
  ASSERT_NE(forced, nullptr);
  auto* object = platform::SceneObject::find("FORCED_LOADING_SCREEN");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->getComponent<LoadingScreen>()->bg->color(), platform::Color::white()) << "covered at once";
  EXPECT_EQ(navigator().ShowLoadingScreenTillNextScene(false, true), nullptr) << "one at a time";
  // Two seconds at 60 frames a second would be this many frames; whatever the step, the forced
  // screen must not fade by itself.
  step(120);
  EXPECT_NE(platform::SceneObject::find("FORCED_LOADING_SCREEN"), nullptr);

  ASSERT_TRUE(navigator().LoadLevel("Interface"));
  // The forced screen goes within one frame of the accepted load, long before that load is
  // finished.
  step();
  EXPECT_EQ(platform::SceneObject::find("FORCED_LOADING_SCREEN"), nullptr);
  ASSERT_TRUE(stepUntilIdle(3));
  EXPECT_EQ(activeScene(), "Interface");
}

TEST_F(NavigatorTest, ADelayedLoadCompletesLikeAnyOther) {
  // Unlike LoadLevel, which goes on uncovered without a template, this call throws.
  EXPECT_THROW(navigator().LoadScemeDelayed("Interface"), std::runtime_error);
  useTemplate();
  ILoadingScreen* delayed = navigator().LoadScemeDelayed("Interface");
  ASSERT_NE(delayed, nullptr);
  EXPECT_EQ(navigator().sceneToLoad(), "Interface");
  // A pending load gives null here, not an exception, so callers have two kinds of refusal to
  // handle.
  EXPECT_EQ(navigator().LoadScemeDelayed("x"), nullptr) << "refused while a load is pending";
  ASSERT_TRUE(stepUntilIdle(3));
  EXPECT_EQ(activeScene(), "Interface");
  ASSERT_EQ(recorder()->received.size(), 1u);
}

// Every probe of the connectivity check hangs until released, so the status stays CHECKING.
class HeldProbes : public platform::net::BlockingTransport {
 public:
  // Blocks the calling thread. The predicate covers both a release that came before the wait and a
  // spurious wake-up.
  platform::net::HttpResponse get(const std::string&, std::chrono::milliseconds, const std::string&) override {
    std::unique_lock lock(mutex_);
    released_.wait(lock, [&] { return open_; });
    platform::net::HttpResponse response;
    response.status = 200;
    response.result = platform::net::WebRequestResult::SUCCESS;
    return response;
  }
  // The gate is not closed again, so probes that arrive later return at once, and calling this
  // twice does no harm.
  void release() {
    std::lock_guard lock(mutex_);
    open_ = true;
    released_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable released_;
  bool open_ = false;
};

// Runs each test with a connectivity check in progress that ends when the test lets it.
class NavigatorConnectivityTest : public NavigatorTest {
 protected:
  void SetUp() override {
    NavigatorTest::SetUp();
    // Has to be set before the check starts, or the probes would use another transport and would
    // not be held.
    platform::net::BlockingClient::setTransport(probes);
    data::ConnectivityChecker::CheckInternet();
    ASSERT_EQ(data::ConnectivityChecker::Status(), data::ConnectivityStatus::CHECKING);
    useTemplate();
  }
  void TearDown() override {
    // Comes before the base teardown so that no probe thread is left blocked. After a test that
    // has finished the check itself this runs a second time and finds the gate open.
    finishCheck();
    NavigatorTest::TearDown();
  }
  void finishCheck() {
    // Must precede the join: the probe threads wait for this release, and joining them first would
    // block for good.
    probes->release();
    data::HTTPConnectivityTester::JoinProbeThreads();
  }
  std::shared_ptr<HeldProbes> probes = std::make_shared<HeldProbes>();
};

TEST_F(NavigatorConnectivityTest, InterfaceWaitsCoveredWhileTheCheckRuns) {
  EXPECT_FALSE(navigator().canLoadInterface());
  const std::string startScene = activeScene();
  ASSERT_TRUE(navigator().LoadLevel("Interface"));
  // Well beyond the length of the fade in, so what holds the old scene in place is the check.
  advance(5);
  EXPECT_EQ(activeScene(), startScene);
  ASSERT_NE(screen(), nullptr);
  EXPECT_EQ(screen()->bg->color(), platform::Color::white()) << "covered through the wait";
  EXPECT_EQ(navigator().sceneToLoad(), "Interface");

  // Another scene change under the wait takes the old scene's event manager with it; the wait goes on.
  engine().scenes().loadScene("VideoPlayer");
  step(5);
  EXPECT_EQ(activeScene(), "VideoPlayer");

  finishCheck();
  // Gives the engine one frame after the probe threads have ended before the status is read.
  step();
  ASSERT_NE(data::ConnectivityChecker::Status(), data::ConnectivityStatus::CHECKING);
  EXPECT_TRUE(navigator().canLoadInterface());
  ASSERT_TRUE(stepUntilIdle(3));
  EXPECT_EQ(activeScene(), "Interface");
  ASSERT_EQ(recorder()->received.size(), 1u);
  EXPECT_TRUE(navigator().LoadLevel("x")) << "the navigator takes new loads";
}

TEST_F(NavigatorConnectivityTest, AScreenLostDuringTheWaitStillLetsTheLoadHappen) {
  ASSERT_TRUE(navigator().LoadLevel("Interface"));
  advance(1);
  ASSERT_NE(screen(), nullptr);
  // Takes the cover away while the load is still waiting, so there is no fade left that could
  // finish the navigation.
  platform::destroy(screen()->sceneObject());
  step();
  finishCheck();
  step(3);
  EXPECT_EQ(activeScene(), "Interface");
  EXPECT_FALSE(navigator().isLoading());
  ASSERT_NE(navigator().currentNavParam, nullptr);
  // The parameters become COMPLETE and the scene is recorded even without a screen, as on the path
  // with no template.
  EXPECT_EQ(navigator().currentNavParam->type, EventType::COMPLETE) << "completed as an uncovered load is";
  EXPECT_EQ(platform::app::CrashReporter::current().metadata("LOADED_SCENE"), "Interface");
}

TEST_F(NavigatorConnectivityTest, OtherScenesDoNotWaitForTheCheck) {
  ASSERT_TRUE(navigator().LoadLevel("VideoPlayer"));
  // Time for the fade in and three frames. A load that waited for the held check would still be in
  // the old scene.
  advance(0.5 + 3 * FRAME_STEP);
  EXPECT_EQ(activeScene(), "VideoPlayer");
  ASSERT_TRUE(stepUntilIdle(1));
  // The check is still running at the end, so the finished navigation cannot have depended on it.
  EXPECT_EQ(data::ConnectivityChecker::Status(), data::ConnectivityStatus::CHECKING);
}

}  // namespace
}  // namespace shell
