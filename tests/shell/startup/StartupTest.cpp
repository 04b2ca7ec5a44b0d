/*
 * Runs the start-up code inside a test engine: the configuration component, the platform services,
 * the version caption and the GlobalInit sequence. Startup supplies a helper that builds a
 * configuration, and StartupRoad adds the transports, template and scene used when GlobalInit
 * runs. Tests arrange stored state first, then create the component, step frames where needed, and
 * read the results from the log and from shared objects such as SaveDataManager, SoundManager and
 * Navigator. Because that state is shared, values have to be stored before the component under
 * test is created.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <stdexcept>

#include "platform/app/PlatformServices.h"
#include "platform/app/QualitySettings.h"
#include "platform/app/Screen.h"
#include "platform/net/BlockingClient.h"
#include "platform/render/Resources.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/Folders.h"
#include "platform/testing/app/AppFakes.h"
#include "platform/testing/net/ScriptedHttp.h"
#include "platform/testing/storage/StorageTest.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "src/chapters/ActionList.h"
#include "src/data/ConnectivityChecker.h"
#include "src/data/HTTPConnectivityTester.h"
#include "src/data/SaveDataManager.h"
#include "src/shell/LoadingScreen.h"
#include "src/shell/Navigator.h"
#include "src/shell/config/ProductConfig.h"
#include "src/shell/startup/GlobalInit.h"
#include "src/shell/startup/ServicesInit.h"
#include "src/shell/startup/VersionDisplayUtility.h"
#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManager.h"
#include "src/video/FullscreenPlayer.h"
#include "src/video/MovieConfig.h"
#include "tests/support/SilentProbes.h"

using platform::LogType;
using shell::ProductConfig;

namespace {
class Startup : public platform::testing::StorageTest {
 protected:
  // Leaves PRODUCT_ID, STREAMING_URL_BASE and chapters unset. The first test expects exactly those
  // three names in its warning, so setting one of them here changes the expected text. The build
  // scope ends on return, so a caller can check at once what waking logged.
  ProductConfig& config(const std::string& objectName = "ProductConfig") {
    platform::Engine::BuildScope build(engine());  // fields are set before it wakes, as content does
    auto& c = object(objectName).addComponent<ProductConfig>();
    c.PRODUCT_NAME = "Caiet";
    c.PACKAGE_NAME = "org.workbook";
    c.VERSION_STRING = "1.0";
    c.SAVEFILE_FOLDER_NAME = "Workbook";
    c.SETTINGS_FILE_NAME = "settings";
    // The value only has to count as defined: these three names are absent from the expected
    // warning.
    c.DOWNLOAD_URL_BASE = c.CRASH_REPORTING_UUID = c.UPDATER_PACKAGE_SUFFIX = "x";
    return c;
  }
};
}  // namespace

TEST_F(Startup, UndefinedConfigurationIsNamedInOneWarningUnlessTheObjectIsCONFIG_DEBUG) {
  config();
  EXPECT_TRUE(logged(LogType::LOG, "VERSION:1.0"));
  EXPECT_THAT(messages(LogType::WARNING),
              ::testing::ElementsAre("The following are/is UNDEFINED: PRODUCT_ID,STREAMING_URL_BASE,chapters"));
  EXPECT_TRUE(chapters::ActionList::chapters.empty());
  EXPECT_EQ(ProductConfig::getInstance()->sceneObject().sceneId(), platform::KEPT_SCENE);
  // The warning from the first configuration is still in the log and would fail the empty check
  // below.
  clearConsole();
  // The same three fields are missing here, so it is the object's name alone that silences the
  // warning.
  config("CONFIG_DEBUG");
  EXPECT_TRUE(messages(LogType::WARNING).empty());
}

TEST_F(Startup, TheUpdaterSuffixIsTrimmedAndUndefinedMeansNone) {
  // Blanks around the word do not hide it, and blank or empty text gives no suffix either.
  EXPECT_EQ(ProductConfig::GetUpdatePackageSuffix("  Undefined "), std::nullopt);
  EXPECT_EQ(ProductConfig::GetUpdatePackageSuffix("   "), std::nullopt);
  EXPECT_EQ(ProductConfig::GetUpdatePackageSuffix(""), std::nullopt);
  EXPECT_EQ(ProductConfig::GetUpdatePackageSuffix(" x86 "), "x86");
}

TEST_F(Startup, ChaptersAreRegisteredInTheirOrder) {
  {
    // Built by hand because config() has already woken its component when it returns, too late to
    // set chapters. The inner block closes the scope before the checks run.
    platform::Engine::BuildScope build(engine());
    auto& c = object("ProductConfig").addComponent<ProductConfig>();
    c.chapters = {chapters::CapitolList(1), chapters::CapitolList(2)};
  }
  ASSERT_EQ(chapters::ActionList::chapters.size(), 2u);
  // The second entry is the list built with 2, and its two actions are what the order is checked
  // by.
  EXPECT_EQ(chapters::ActionList::chapters[1].actions.size(), 2u);
}

TEST_F(Startup, ARebuiltSoundManagerGetsTheSavedVolumes) {
  config();
  auto& settings = data::SaveDataManager::getInstance();
  // GlobalInit does not run in this test, and it is what otherwise leaves a settings reference in
  // the factory, so the reference is set by hand.
  data::SettingsFactory::SetSettingsReference(&settings);
  settings.sfxVolume(0.25f);
  settings.voiceVolume(0.5f);
  settings.backgroundVolume(0.75f);
  // Dropping the instance makes the next getInstance build a new manager. Three different volumes
  // are used so that a mix-up between layers would show.
  VyrUtils::Sound::SoundManager::reset();
  auto manager = VyrUtils::Sound::SoundManager::getInstance();
  EXPECT_EQ(manager->getLayerByName("SFX")->Volume(), 0.25f);
  EXPECT_EQ(manager->getLayerByName("VOICE")->Volume(), 0.5f);
  EXPECT_EQ(manager->getLayerByName("BACKGROUND")->Volume(), 0.75f);
  EXPECT_TRUE(logged(LogType::LOG, "Sound Manager recreated aplying volume!"));
}

namespace {
// The services initialise once per engine, so each outcome has a test of its own.
std::vector<bool> servicesOutcome(void (*arrange)()) {
  arrange();
  std::vector<bool> seen;
  auto& s = platform::SceneObject::create("services").addComponent<shell::ServicesInit>();
  s.InitComplete.subscribe([&](bool ok) { seen.push_back(ok); });
  // Five frames leave room for a second report, which would make the vector longer than expected.
  for (int i = 0; i < 5; ++i) platform::Engine::current().step();
  EXPECT_TRUE(s.dispatched());
  return seen;
}
}  // namespace

TEST_F(Startup, ServicesInitReportsSuccessOnce) {
  EXPECT_EQ(servicesOutcome([] {}), std::vector<bool>{true});
}

TEST_F(Startup, ServicesInitReportsFailureOnce) {
  EXPECT_EQ(servicesOutcome([] { platform::testing::failServicesInit(); }), std::vector<bool>{false});
}

TEST_F(Startup, ServicesInitReportsAThrowOnceAndLogsIt) {
  EXPECT_EQ(servicesOutcome([] { platform::testing::throwOnServicesInit("no services"); }), std::vector<bool>{false});
  EXPECT_TRUE(logged(LogType::EXCEPTION, "no services"));
}

// Someone else asks again in the frame the start threw, so the state reads "initialising" and then
// "initialised": the start that was awaited still failed, and says so once.
TEST_F(Startup, AThrowingServicesStartReportsFalseWhateverTheStateReadsAfterIt) {
  auto& services = platform::app::PlatformServices::current();
  bool threw = false, retried = false;
  services.setInitializer([&]() -> bool {
    // Set before the throw, so that the frame hook can tell the first start has already failed.
    threw = true;
    throw std::runtime_error("no services");
  });
  auto hook = platform::Engine::current().addFrameHook(
      platform::FramePhase::INPUT,
      [&] {
        // Does nothing until the initializer has thrown, and acts once only; without the second
        // flag it would start the services again on later frames.
        if (!threw || retried) return;
        retried = true;
        services.setInitializer([] { return true; });
        services.initializeAsync();
      },
      1);
  // The helper takes a plain function pointer, which a capturing lambda cannot become, so the
  // initializer and the hook are installed above and an empty lambda is passed.
  EXPECT_EQ(servicesOutcome([] {}), std::vector<bool>{false});
  EXPECT_TRUE(retried);
  EXPECT_EQ(services.state(), platform::app::ServicesState::INITIALIZED);
  EXPECT_TRUE(logged(LogType::EXCEPTION, "no services"));
  // The hook refers to locals of this test by reference, so it has to be removed before they go
  // out of scope.
  platform::Engine::current().removeFrameHook(hook);
}

TEST_F(Startup, TheVersionCaptionSitsInItsCorner) {
  platform::SortingLayer::add("foreground9");
  using VyrUtils::Interface::UI::VersionDisplayAlignment;
  // Nothing creates this folder, so the font cannot be found, and the utility must return null and
  // log the error instead of making a label.
  platform::Resources::setRoot(tempDir() / "nothing");
  EXPECT_EQ(VyrUtils::Interface::UI::VersionDisplayUtility::ShowAppVersion(VersionDisplayAlignment::TopLeft), nullptr);
  EXPECT_TRUE(logged(LogType::ERROR, "Font asset not found!"));
  auto fonts = tempDir() / "resources" / "Fonts & Materials";
  std::filesystem::create_directories(fonts);
  // The font is expected under this file name, so a system font is copied to it. The test
  // therefore needs that font installed at the source path.
  std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", fonts / "LiberationSans SDF.ttf");
  platform::Resources::setRoot(tempDir() / "resources");
  struct Case {
    int alignment;
    platform::Vec2 corner;
    platform::RichTextAlignment text;
  };
  // A corner is given as x, y with 1 meaning right and top, so {0, 1} is top left. Values 0 to 3
  // cover the four corners, and 7, which is none of them, is expected to end up top right.
  for (auto c :
       {Case{0, {0, 1}, platform::RichTextAlignment::TOP_LEFT}, Case{1, {1, 1}, platform::RichTextAlignment::TOP_RIGHT},
        Case{2, {0, 0}, platform::RichTextAlignment::BOTTOM_LEFT},
        Case{3, {1, 0}, platform::RichTextAlignment::BOTTOM_RIGHT},
        Case{7, {1, 1}, platform::RichTextAlignment::TOP_RIGHT}}) {
    auto* label = VyrUtils::Interface::UI::VersionDisplayUtility::ShowAppVersion(
        static_cast<VersionDisplayAlignment>(c.alignment));
    ASSERT_NE(label, nullptr);
    auto* rect = platform::RectTransform::of(*label);
    EXPECT_EQ(rect->anchorMin(), c.corner) << c.alignment;
    EXPECT_EQ(rect->pivot(), c.corner) << c.alignment;
    auto* text = label->getComponent<platform::RichText>();
    EXPECT_EQ(text->alignment(), c.text) << c.alignment;
    EXPECT_EQ(text->text().substr(0, 1), "v");
    EXPECT_EQ(label->parent()->name(), "VersionCanvas");
  }
}

// Prepares what GlobalInit meets while it runs: a transport for the connectivity probes, a
// scripted HTTP client, the loading screen template and the VideoPlayer scene. The configuration
// is created last, so it wakes with all of these in place.
class StartupRoad : public Startup {
 protected:
  void SetUp() override {
    Startup::SetUp();
    platform::net::BlockingClient::setTransport(std::make_shared<SilentProbes>());
    http = platform::testing::ScriptedHttp::install(engine());  // the online logger's check stays here
    platform::Templates::registerTemplate("Loading", [](platform::SceneObject& root) {
      auto& screen = root.addComponent<shell::LoadingScreen>();
      screen.bg = &platform::SceneObject::create("bg", &root).addComponent<platform::SpriteRenderer>();
    });
    platform::SceneManager::registerScene("VideoPlayer", [] {});
    config();
  }
  void TearDown() override {
    // Probe threads may still be running when a test body ends, so they are joined before the base
    // class takes its state down.
    data::HTTPConnectivityTester::JoinProbeThreads();
    Startup::TearDown();
  }
  // Values stored by an earlier run, read back from the file when start-up installs the settings.
  static void storedBefore(const std::function<void(data::SaveDataManager&)>& store) {
    store(data::SaveDataManager::getInstance());
    // Without this the next getInstance would return the object still in memory, and the test
    // would pass even if nothing had been saved.
    data::SaveDataManager::resetInstance();
  }
  // The template is set inside the build scope, so the component wakes with it when this returns.
  // Tests that need the later work step frames afterwards.
  shell::GlobalInit& start() {
    platform::Engine::BuildScope build(engine());
    auto& init = object("GlobalInit").addComponent<shell::GlobalInit>();
    init.loadingScreenTemplate = platform::Template{"Loading"};
    return init;
  }
  std::shared_ptr<platform::testing::ScriptedHttp> http;
};

TEST_F(StartupRoad, GlobalInitInstallsTheSettingsAndOpensTheLogo) {
  // Starts away from the stored level 0, so the check below cannot pass unless the saved value is
  // applied.
  platform::app::QualitySettings::current().setLevels({"Low", "Medium", "High"}, 2);
  storedBefore([](data::SaveDataManager& saved) {
    saved.QualityLevel(0);
    saved.sfxVolume(0.3f);
    saved.voiceVolume(0.6f);
    saved.backgroundVolume(0.2f);
  });
  // Set to true so that the later check proves start-up turned it off.
  video::FullscreenPlayer::isDebug = true;
  start();
  step(4);
  ASSERT_NE(data::SettingsFactory::Settings(), nullptr);
  EXPECT_FALSE(video::FullscreenPlayer::isDebug);
  EXPECT_EQ(platform::app::Screen::current().sleepTimeout(), platform::app::Screen::NEVER_SLEEP);
  EXPECT_EQ(platform::app::QualitySettings::current().level(), 0);
  auto sound = VyrUtils::Sound::SoundManager::getInstance();
  EXPECT_EQ(sound->getLayerByName("SFX")->Volume(), 0.3f);
  EXPECT_EQ(sound->getLayerByName("VOICE")->Volume(), 0.6f);
  EXPECT_EQ(sound->getLayerByName("BACKGROUND")->Volume(), 0.2f);
  EXPECT_TRUE(logged(LogType::LOG, "Client has right version."));
  EXPECT_EQ(shell::Navigator::getInstance().sceneToLoad(), "VideoPlayer");
  // Navigator holds only the name of the scene to load. What to play there, and where to go
  // afterwards, waits in MovieConfig until it is consumed.
  auto request = video::MovieConfig::Consume();
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->targetMovie, "logo.mp4");
  EXPECT_EQ(request->targetScene, "Interface");
  EXPECT_EQ(request->prevScene, "Interface");
  // The flags are joined into one condition, so a failure here does not say which of them was set.
  EXPECT_FALSE(request->skipable || request->useLoadingScreen || request->showControlUI ||
               request->showRestartAndContinue || request->useActionListForNavigation);
  EXPECT_EQ(request->type, video::MovieConfig::MovieType::FORCED_TEMP_FILE);
  EXPECT_TRUE(request->hideBackButton);
  // Asserts only that a check has begun, so the result does not depend on how far the probes have
  // got.
  EXPECT_NE(data::ConnectivityChecker::Status(), data::ConnectivityStatus::NOT_CHECKED);
}

TEST_F(StartupRoad, TemporaryMoviesLeftByAnEarlierRunAreDeletedAtStart) {
  const auto data = platform::storage::Folders::persistentDataPath();
  std::filesystem::create_directories(data);
  for (const char* name : {"vyr_tmp.mp4", "vyr_tmp0+.mp4", "keep.mp4"}) std::ofstream(data / name) << "left";
  // No frame is stepped afterwards, so the deletion has to be finished by the time start()
  // returns. Of the three files, keep.mp4 shows that other movies in the folder are left alone.
  start();
  EXPECT_FALSE(std::filesystem::exists(data / "vyr_tmp.mp4"));
  EXPECT_FALSE(std::filesystem::exists(data / "vyr_tmp0+.mp4"));
  EXPECT_TRUE(std::filesystem::exists(data / "keep.mp4"));
}

TEST_F(StartupRoad, WithMoviesStoredOfflineNoConnectivityCheckStarts) {
  storedBefore([](data::SaveDataManager& saved) { saved.OfflineVideoStorage(true); });
  start();
  // The same four frames are enough for the status to change in the first GlobalInit test, so an
  // unchanged status here is not just a check that has yet to start.
  step(4);
  EXPECT_EQ(data::ConnectivityChecker::Status(), data::ConnectivityStatus::NOT_CHECKED);
  EXPECT_EQ(shell::Navigator::getInstance().sceneToLoad(), "VideoPlayer");
}

TEST_F(StartupRoad, EveryVersionVerdictIsLoggedAndStillOpensTheLogo) {
  auto& init = start();
  struct Case {
    data::VersionCheckState state;
    const char* line;
  };
  for (auto c : {Case{data::VersionCheckState::NEWER_ON_SERVER, "Server has newer version!"},
                 Case{data::VersionCheckState::ERROR, "Version check failed, move on!"}}) {
    clearConsole();
    // The verdict is handed to the handler directly, so no server reply has to be scripted. The
    // console was cleared just before, which keeps an earlier line from satisfying this case.
    init.versionCheckDone(c.state);
    EXPECT_TRUE(logged(LogType::LOG, c.line)) << c.line;
    auto request = video::MovieConfig::Consume();
    ASSERT_NE(request, nullptr) << c.line;
    EXPECT_EQ(request->targetMovie, "logo.mp4");
  }
}
