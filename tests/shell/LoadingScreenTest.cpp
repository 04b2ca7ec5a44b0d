/*
 * Drives a LoadingScreen, made from the fixture's template, through fade in, fade out, forced
 * cover, camera following, caption and cleanup. Engine time moves when a test calls step or
 * advance, so what is checked between two calls is the state at that point of a fade. The FadeDone
 * states land in a vector of the fixture, and the colours of the sprite renderers show how far the
 * cover has come. Tests that need a covered screen to start from call forceVisible first, which
 * reports no state of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/SortingLayer.h"
#include "src/data/SaveDataManager.h"
#include "src/shell/LoadingScreen.h"
#include "src/shell/config/ProductConfig.h"
#include "tests/shell/NavigationFixture.h"

namespace shell {
namespace {

using platform::Color;
using platform::LogType;

// White with zero alpha: the shown colour is plain white, so a fade between the two changes alpha
// alone.
constexpr Color HIDDEN{1, 1, 1, 0};

// Done when the test says so.
class HeldOperation : public platform::AsyncOperation {
 public:
  // Reads a plain flag, so a test ends the load between two frames through the shared pointer it
  // keeps.
  bool isDone() const override { return done; }
  bool done = false;
};

class LoadingScreenTest : public testing::NavigationFixture {
 protected:
  // Needs the template that the fixture registers in SetUp. The reference is good as long as the
  // screen's object lives, and a finished fade out destroys that object.
  LoadingScreen& instantiate() {
    return *platform::Templates::get().instantiate(TEMPLATE).getComponent<LoadingScreen>();
  }
  // The screen's FadeDone states in order.
  void record(LoadingScreen& ls) {
    // Starts each recording empty, so a test that records several screens in turn compares the
    // states of one screen at a time.
    states_.clear();
    ls.FadeDone().subscribe([this](ILoadingScreen&, int state) { states_.push_back(state); });
  }
  // Includes the children, where the template puts its background, figure and animation sprites.
  // The caption is not covered by this and is checked through textMesh.
  std::vector<Color> colors(LoadingScreen& ls) {
    std::vector<Color> out;
    for (auto* r : ls.sceneObject().getComponentsInChildren<platform::SpriteRenderer>()) out.push_back(r->color());
    return out;
  }
  std::vector<int> states_;
};

TEST_F(LoadingScreenTest, ItStartsTransparentAndSurvivesSceneLoads) {
  auto& ls = instantiate();
  for (Color c : colors(ls)) EXPECT_EQ(c, HIDDEN);
  engine().scenes().loadScene("Interface");
  step();
  // The same address after the load means the old screen was kept, not replaced by a new one.
  EXPECT_EQ(screen(), &ls);
}

TEST_F(LoadingScreenTest, TheFadeInTakesDurationWithInputOffFromTheStart) {
  auto& ls = instantiate();
  ls.duration = 0.25f;
  record(ls);
  ls.startFadeIn();
  // Checked before a single frame has run, so it is the call itself that switches input off, not
  // the end of the fade.
  EXPECT_FALSE(captureEvents());
  advance(0.22);
  EXPECT_TRUE(states_.empty());
  EXPECT_LT(ls.bg->color().a, 1.0f);
  advance(0.02);
  EXPECT_EQ(states_, std::vector<int>{ILoadingScreen::FADE_STATE_SHOWN});
  for (Color c : colors(ls)) EXPECT_EQ(c, Color::white());
}

TEST_F(LoadingScreenTest, TheFadeOutSwitchesInputBackOnExceptInTheMenuOrWithOfflineVideos) {
  auto& config = platform::SceneObject::create("Config").addComponent<ProductConfig>();
  config.SAVEFILE_FOLDER_NAME = "Workbook";
  config.SETTINGS_FILE_NAME = "settings";
  // Each case below loads a scene, and without this the configuration would go away with the scene
  // it was made in.
  platform::dontDestroyOnLoad(config.sceneObject());
  data::SettingsFactory::SetSettingsReference(&data::SaveDataManager::getInstance());

  struct Case {
    std::string scene;
    bool offlineVideos;
    bool captureAfter;
  };
  // The menu row keeps input off with the offline flag false, so there the scene name is enough.
  // The last row has another scene and keeps it off with the flag set.
  const Case cases[] = {
      {"Interface_Capitol", false, true},
      {"Interface", false, false},
      {"VideoPlayer", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    data::SaveDataManager::getInstance().OfflineVideoStorage(c.offlineVideos);
    engine().scenes().loadScene(c.scene);
    // Input starts switched off, so a true value afterwards can only come from the fade out.
    events::MouseEventProccessor::Instance().captureEvents(false);
    auto& ls = instantiate();
    ls.forceVisible(true);
    record(ls);
    // Asking for the transparent colour is what starts the fade out here, with no load to wait
    // for.
    ls.SetColor(HIDDEN);
    advance(0.52);
    EXPECT_EQ(states_, std::vector<int>{ILoadingScreen::FADE_STATE_GONE});
    EXPECT_EQ(captureEvents(), c.captureAfter);
    // The object is looked for one frame after the fade has ended. It must be gone before the next
    // case makes its own screen.
    step();
    EXPECT_EQ(screen(), nullptr) << "gone with its object";
  }
}

TEST_F(LoadingScreenTest, TheFadeOutWaitsForTheLoadAndThenForTheMonitor) {
  auto& ls = instantiate();
  ls.forceVisible(true);
  record(ls);
  auto& monitorObject = platform::SceneObject::create("SceneMonitor");
  // The object is inactive while the component is added, so the limit of 1 is in place before the
  // monitor is activated.
  monitorObject.setActive(false);
  monitorObject.addComponent<SceneInitMonitor>().Timeout = 1;
  monitorObject.setActive(true);
  const double duration = ls.duration;
  auto load = std::make_shared<HeldOperation>();
  ls.startFadeOut(load);
  // Far longer than the monitor's limit and the fade together, so a fade that did not wait for the
  // load would have finished by now.
  advance(5);
  EXPECT_TRUE(states_.empty()) << "the load is not done";
  EXPECT_FALSE(logged(LogType::LOG, "Waiting for scene to initialize (SceneMonitor)"));

  load->done = true;
  const double doneAt = platform::Time::time();
  // The loop gives up after 300 frames, so a fade that does not come fails the test instead of
  // hanging it. The assertion stops there because the time measured below would mean nothing.
  ASSERT_TRUE([&] {
    for (int i = 0; i < 300 && states_.empty(); ++i) step();
    return !states_.empty();
  }());
  EXPECT_TRUE(logged(LogType::ERROR, "SceneInit timed out!")) << "the monitor never got ready";
  // One more end of frame after the load, the time-out, then the fade.
  EXPECT_NEAR(platform::Time::time() - doneAt, 1 + duration + FRAME_STEP, 3 * FRAME_STEP);
}

TEST_F(LoadingScreenTest, ItFollowsTheMainCameraAndSkipsFramesWithoutOne) {
  auto& ls = instantiate();
  step();
  // The camera stands at (3, 4, -10) and the screen moves to (3, 4, 0): x and y are followed,
  // while z stays 0.
  EXPECT_EQ(ls.transform().position(), (platform::Vec3{CAMERA_AT.x, CAMERA_AT.y, 0}));
  auto* camera = platform::SceneObject::find("Main Camera");
  // Removed at once, so the very next frame already runs without a main camera.
  platform::destroyImmediate(camera);
  step(3);
  EXPECT_TRUE(messages(LogType::EXCEPTION).empty());
  EXPECT_EQ(ls.transform().position(), (platform::Vec3{CAMERA_AT.x, CAMERA_AT.y, 0}));
  addCamera();
  // addCamera puts the new camera where the old one stood. Moving it is what makes a screen that
  // follows again differ from one that stands still.
  platform::SceneObject::find("Main Camera")->transform().setPosition({-1, 2, -10});
  step();
  EXPECT_EQ(ls.transform().position(), (platform::Vec3{-1, 2, 0}));
}

TEST_F(LoadingScreenTest, TheCaptionTakesItsSortingLayerFromTheFirstRendererThereIs) {
  platform::SortingLayer::setLayers({"Bg", "Anim", "Figures"});
  struct Case {
    bool withBg, withAnim, withCharacter;
    std::string layer;  // empty: no renderer to copy from
  };
  const Case cases[] = {
      {true, true, true, "Bg"},
      {false, true, true, "Anim"},
      {false, false, true, "Figures"},
      {false, false, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layer);
    auto& ls = instantiate();
    ls.bg->setSortingLayerName("Bg");
    ls.animObject->getComponent<platform::SpriteRenderer>()->setSortingLayerName("Anim");
    ls.characters[0]->setSortingLayerName("Figures");
    // Drops the screen's references alone; the renderers stay on its child objects. The last case
    // still expects an error, so the layer comes from these fields and not from a search of the
    // children.
    if (!c.withBg) ls.bg.reset();
    if (!c.withAnim) ls.animObject.reset();
    if (!c.withCharacter) ls.characters.clear();
    if (c.layer.empty()) {
      // Caught by hand, not with EXPECT_THROW, so that the message can be compared too.
      try {
        ls.ShowLoadingText();
        ADD_FAILURE() << "no error";
      } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "No sprite renderer to copy sorting layer from");
      }
      // The failed call must leave no half-made caption behind.
      EXPECT_EQ(ls.textMesh(), nullptr);
    } else {
      ls.ShowLoadingText();
      ASSERT_NE(ls.textMesh(), nullptr);
      EXPECT_EQ(ls.textMesh()->sortingLayerName(), c.layer);
    }
    platform::destroyImmediate(&ls.sceneObject());
  }
}

TEST_F(LoadingScreenTest, TheCaptionIsLaidOutFromTheConfigurationAndFadesWithTheScreen) {
  auto& ls = instantiate();
  ls.ShowLoadingText();
  auto* caption = ls.textMesh();
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->sceneObject().name(), LoadingScreen::TEXT_OBJECT_NAME);
  EXPECT_EQ(caption->sceneObject().parent(), &ls.sceneObject());
  EXPECT_EQ(caption->text(), "V\u0103 rug\u0103m s\u0103 a\u0219tepta\u021bi!\nSe verific\u0103 fi\u0219ierele...");
  EXPECT_EQ(caption->fontSize(), 11);
  EXPECT_EQ(caption->sortingOrder(), 5);
  EXPECT_EQ(caption->alignment(), platform::RichTextAlignment::CENTER);
  EXPECT_EQ(caption->size(), (platform::Vec2{16, 2.5f}));
  // No frame has run yet, so the screen has not moved to the camera at (3, 4) and the caption is
  // still at its configured place.
  EXPECT_EQ(caption->transform().position(), (platform::Vec3{0, -3.5f, 0}));
  // The configured colour is opaque, yet the caption starts with alpha 0 like the hidden screen
  // and fades in with it.
  EXPECT_EQ(caption->color(), Color(1, 1, 1, 0));

  ls.startFadeIn();
  advance(ls.duration + 0.02);
  EXPECT_EQ(caption->color(), Color::white());
}

TEST_F(LoadingScreenTest, ForceVisibleCoversAtOnceWithoutFadeDone) {
  auto& ls = instantiate();
  ls.ShowLoadingText();
  record(ls);
  ls.forceVisible(true);
  for (Color c : colors(ls)) EXPECT_EQ(c, Color::white());
  EXPECT_EQ(ls.textMesh()->color(), Color::white());
  // Leaves time for a late FadeDone to show up before its absence is checked.
  advance(2);
  EXPECT_TRUE(states_.empty());
}

TEST_F(LoadingScreenTest, CleanupStopsTheFadesWithoutFinishingThem) {
  auto& ls = instantiate();
  record(ls);
  ls.startFadeIn();
  advance(0.2);
  ls.CleanupTweens();
  EXPECT_TRUE(logged(LogType::LOG, "Cleaning up tweens"));
  // Taken after the cleanup. Equal colours one second later, longer than the fade needs, show that
  // nothing moves them any more.
  const std::vector<Color> halfway = colors(ls);
  advance(1);
  EXPECT_EQ(colors(ls), halfway);
  EXPECT_TRUE(states_.empty());
  // Alpha below 1 shows the fade was stopped on its way, so the equal colours are not those of a
  // finished fade.
  EXPECT_LT(ls.bg->color().a, 1.0f);
}

}  // namespace
}  // namespace shell
