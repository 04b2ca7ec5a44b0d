/*
 * Tests the settings manager together with the save file behind it. Setters go through the
 * manager, while stored() opens the file separately to see what really reached it. Tests of older
 * or damaged files plant one with storeOld() before the manager is made, since it reads and
 * updates the file when it is created; restart() drops the instance to make that happen again.
 */
#include <gmock/gmock.h>

#include "platform/app/QualitySettings.h"
#include "platform/app/Screen.h"
#include "platform/testing/app/AppFakes.h"
#include "platform/testing/storage/StorageTest.h"
#include "src/data/SaveDataManager.h"
#include "src/shell/config/ProductConfig.h"
#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManager.h"

using namespace data;
using platform::LogType;
using ::testing::ElementsAre;

namespace {

class Settings : public platform::testing::StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    // Named so the configuration left at its defaults is not reported.
    auto& config = object("CONFIG_DEBUG").addComponent<shell::ProductConfig>();
    // Both names must be set before the first getInstance() and match the ones in stored() and
    // storeOld(), or the tests would look at a different file from the manager's.
    config.SAVEFILE_FOLDER_NAME = "Workbook";
    config.SETTINGS_FILE_NAME = "settings";
    // This size is what the first run stores as RESOLUTION, and what an unusable stored size falls
    // back to.
    platform::testing::setScreenSize(1920, 1080);
  }
  // What a fresh read of the stored file holds, member by member.
  std::vector<std::pair<std::string, std::string>> stored() {
    SaveFile file("Workbook", "settings", false, false);
    // A vector of pairs keeps the members in file order, which the first-run test checks. Strings
    // are copied without their quotes, and other kinds are dumped as JSON text.
    std::vector<std::pair<std::string, std::string>> out;
    for (auto& [k, v] : file.CurSaveFile().items())
      out.emplace_back(k, v.is_string() ? v.get<std::string>() : v.dump());
    return out;
  }
  std::string storedValue(const std::string& key) {
    for (auto& [k, v] : stored())
      if (k == key) return v;
    // Tells an absent key apart from one stored with an empty text.
    return "<missing>";
  }
  // The file ends up with just these members: a second call within a test leaves nothing of the
  // earlier contents. Nothing is on disk until the Flush.
  void storeOld(std::vector<std::pair<std::string, std::string>> members) {
    SaveFile file("Workbook", "settings", false, true);
    for (auto& [k, v] : members) file[k].setValue(v);
    file.Flush();
  }
  // References taken earlier belong to the dropped instance, so go on with the one returned here.
  SaveDataManager& restart() {
    SaveDataManager::resetInstance();
    return SaveDataManager::getInstance();
  }
};

}  // namespace

TEST_F(Settings, TheFirstRunWritesFourteenKeysInOrderAndRaisesNothing) {
  int changes = 0;
  auto& s = SaveDataManager::getInstance();
  s.SettingsChanged.subscribe([&](SettingsType) { ++changes; });
  int quality = platform::app::QualitySettings::current().level();
  // ElementsAre checks number and order as well as values, so a new setting has to be added here
  // in its place. The quality level is read from the running settings because it has no fixed
  // default.
  EXPECT_THAT(stored(), ElementsAre(std::pair<std::string, std::string>{"RESOLUTION", "1920x1080"},
                                    std::pair<std::string, std::string>{"BACKGROUND_VOLUME", "0.126"},
                                    std::pair<std::string, std::string>{"SFX_VOLUME", "0.7"},
                                    std::pair<std::string, std::string>{"VOICE_VOLUME", "1"},
                                    std::pair<std::string, std::string>{"MOVIE_VOLUME", "1"},
                                    std::pair<std::string, std::string>{"QUALITY", std::to_string(quality)},
                                    std::pair<std::string, std::string>{"PLAYED_INTRO", "false"},
                                    std::pair<std::string, std::string>{"GGS_ASK_STATE", "true"},
                                    std::pair<std::string, std::string>{"GGS_AUTO_LOGIN", "true"},
                                    std::pair<std::string, std::string>{"VERSION", "10"},
                                    std::pair<std::string, std::string>{"PROMPT_FOR_UPDATE", "true"},
                                    std::pair<std::string, std::string>{"ACCEPTED_PRIVACY_POLICY", "false"},
                                    std::pair<std::string, std::string>{"OFFLINE_VIDEO", "false"},
                                    std::pair<std::string, std::string>{"MOBILE_VIDEO_PLAYBACK_MODE", "0"}));
  EXPECT_EQ(changes, 0);
  // A new file is given version 10 straight away, so there is nothing to update.
  EXPECT_FALSE(logged(LogType::LOG, "Performed SaveFileUpdate"));
}

TEST_F(Settings, OlderFilesAreBroughtUpToDate) {
  // Every old value is the opposite of its default, so a reset is visible. From version 4 on, the
  // first three checked below keep their values and the other three go back to their defaults.
  storeOld({{"VERSION", "4"},
            {"OFFLINE_VIDEO", "true"},
            {"GGS_ASK_STATE", "false"},
            {"GGS_AUTO_LOGIN", "false"},
            {"PROMPT_FOR_UPDATE", "false"},
            {"ACCEPTED_PRIVACY_POLICY", "true"},
            {"MOBILE_VIDEO_PLAYBACK_MODE", "1"}});
  SaveDataManager::getInstance();
  EXPECT_EQ(storedValue("OFFLINE_VIDEO"), "true");
  EXPECT_EQ(storedValue("GGS_ASK_STATE"), "false");
  EXPECT_EQ(storedValue("GGS_AUTO_LOGIN"), "false");
  EXPECT_EQ(storedValue("PROMPT_FOR_UPDATE"), "true");
  EXPECT_EQ(storedValue("ACCEPTED_PRIVACY_POLICY"), "false");
  EXPECT_EQ(storedValue("MOBILE_VIDEO_PLAYBACK_MODE"), "0");
  EXPECT_EQ(storedValue("VERSION"), "10");
  EXPECT_TRUE(logged(LogType::LOG, "Performed SaveFileUpdate"));
}

TEST_F(Settings, AFileWithoutVersionRunsEveryStepAndOneOfVersionTenIsLeftAlone) {
  // Without a version the file counts as older than every step, so the two values that survived
  // from version 4 are reset here.
  storeOld({{"OFFLINE_VIDEO", "true"}, {"GGS_ASK_STATE", "false"}});
  SaveDataManager::getInstance();
  EXPECT_EQ(storedValue("OFFLINE_VIDEO"), "false");
  EXPECT_EQ(storedValue("GGS_ASK_STATE"), "true");
  EXPECT_EQ(storedValue("VERSION"), "10");

  // A file past version 10 gets neither updates nor missing keys: its two members are still the
  // only ones after the restart.
  storeOld({{"VERSION", "11"}, {"OFFLINE_VIDEO", "true"}});
  // The update above has logged its message, which would otherwise make the last check fail.
  clearConsole();
  restart();
  EXPECT_THAT(stored(), ElementsAre(std::pair<std::string, std::string>{"VERSION", "11"},
                                    std::pair<std::string, std::string>{"OFFLINE_VIDEO", "true"}));
  EXPECT_FALSE(logged(LogType::LOG, "Performed SaveFileUpdate"));
}

TEST_F(Settings, ASetterFlushesThenRaisesThenSetsItsLayer) {
  auto& s = SaveDataManager::getInstance();
  auto layer = VyrUtils::Sound::SoundManager::getInstance()->getLayerByName("SFX");
  std::vector<std::string> order;
  // The handler notes the state at the moment of the event: stored=0 shows that the file is
  // already written, layer=1.000000 that the layer still has its old volume.
  s.SettingsChanged.subscribe([&](SettingsType t) {
    order.push_back(std::string("event:") + settingsTypeName(t) + " stored=" + storedValue("SFX_VOLUME") +
                    " layer=" + std::to_string(layer->Volume()));
  });
  s.sfxVolume(0);
  // Checked before the setters below, which raise events of their own and add to the list.
  EXPECT_THAT(order, ElementsAre("event:SFX_VOLUME stored=0 layer=1.000000"));
  EXPECT_EQ(layer->Volume(), 0.0f);
  s.MovieVolume(0.5f);
  EXPECT_EQ(storedValue("MOVIE_VOLUME"), "0.5");
  // Each volume setter reaches its own layer only.
  auto manager = VyrUtils::Sound::SoundManager::getInstance();
  s.voiceVolume(0.25f);
  s.backgroundVolume(0.75f);
  // 0.25 and 0.75 are exact in binary, so plain equality is enough.
  EXPECT_EQ(manager->getLayerByName("VOICE")->Volume(), 0.25f);
  EXPECT_EQ(manager->getLayerByName("BACKGROUND")->Volume(), 0.75f);
  EXPECT_EQ(layer->Volume(), 0.0f);
}

TEST_F(Settings, RangeErrorsChangeNothing) {
  auto& s = SaveDataManager::getInstance();
  int changes = 0;
  s.SettingsChanged.subscribe([&](SettingsType) { ++changes; });
  // NaN compares false with everything, so a test for "below 0 or above 1" alone would let it
  // through.
  for (float bad : {1.2f, -0.1f, std::nanf(""), std::numeric_limits<float>::infinity()}) {
    try {
      s.sfxVolume(bad);
      // Reached only when the setter did not throw; the loop still goes on to the other values.
      ADD_FAILURE() << bad << " was accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "Invalid value, must be between 0f and 1f!");
    }
  }
  int count = platform::app::QualitySettings::current().count();
  try {
    // Levels run from 0 to count - 1, so the count itself is the first one refused, although the
    // message names it as the bound.
    s.QualityLevel(count);
    ADD_FAILURE();
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(std::string(e.what()), "Invalid value, must be between 0 and " + std::to_string(count) + "!");
  }
  EXPECT_THROW(s.QualityLevel(-1), std::invalid_argument);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(storedValue("SFX_VOLUME"), "0.7");
}

TEST_F(Settings, CustomFlagsAreCheckedInOrderAndStoredAsText) {
  auto& s = SaveDataManager::getInstance();
  int changes = 0;
  s.SettingsChanged.subscribe([&](SettingsType) { ++changes; });
  // Takes the call as a lambda and wants std::invalid_argument with exactly this text; an
  // exception of another type would leave the lambda and fail the test.
  auto refused = [&](auto call, const std::string& text) {
    try {
      call();
      ADD_FAILURE() << text;
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()), text);
    }
  };
  refused([&] { s.SetCustom("QUALITY", 3); },
          "Invalid custom flag name, cannot be the same as a flag name defined in SettingsType!");
  // Neither the spaces nor the sign keep the name from counting as a number.
  refused([&] { s.SetCustom(" -42 ", 3); }, "Custom flag name cannot be number.");
  // Both name and type are wrong here, and the message is the one about the name, so names are
  // checked first. "speed" passes that check and is refused for its double.
  refused([&] { s.SetCustom("QUALITY", 3.0); },
          "Invalid custom flag name, cannot be the same as a flag name defined in SettingsType!");
  refused([&] { s.SetCustom("speed", 3.0); }, "Invalid type for custom flag, it can be string, int, bool or float!");
  double d;
  refused([&] { s.GetCustom("speed", d); }, "Invalid type for custom flag, it can be string, int, bool or float!");

  s.SetCustom("level", int32_t{3});
  s.SetCustom("nick", std::string("Ana"));
  EXPECT_EQ(storedValue("level"), "3");
  // Custom flags are stored without raising SettingsChanged.
  EXPECT_EQ(changes, 0);
  int32_t level = 0;
  EXPECT_TRUE(s.GetCustom("level", level));
  EXPECT_EQ(level, 3);
  // The starting values differ from the fallbacks, so it shows that a failed read overwrites them:
  // "x" becomes empty and true becomes false.
  std::string text = "x";
  EXPECT_FALSE(s.GetCustom("missing", text));
  EXPECT_EQ(text, "");
  bool flag = true;
  EXPECT_FALSE(s.GetCustom("missing", flag));
  EXPECT_FALSE(flag);
  // One warning for each of the two missing reads; finding "level" logged nothing.
  EXPECT_EQ(messages(LogType::WARNING),
            std::vector<std::string>(2, "Custom flag was not defined, returning null/0/false"));
  std::string quality;
  // Names of settings are refused for writing only.
  EXPECT_TRUE(s.GetCustom("QUALITY", quality)) << "setting keys read too";
}

TEST_F(Settings, TheFactoryKeepsTheFirstReference) {
  auto& s = SaveDataManager::getInstance();
  // Creating the manager does not register it with the factory; that takes the explicit call
  // below.
  EXPECT_EQ(SettingsFactory::Settings(), nullptr);
  SettingsFactory::SetSettingsReference(&s);
  try {
    // Even the same pointer is refused the second time, and the first reference stays.
    SettingsFactory::SetSettingsReference(&s);
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Settings reference already set!");
  }
  EXPECT_EQ(SettingsFactory::Settings(), &s);
}

TEST_F(Settings, StoredValuesThatCannotBeUsedFallBackWithAWarning) {
  // Version 10 keeps the update steps away, so these values reach the getters as they are.
  storeOld({{"VERSION", "10"}, {"QUALITY", "57"}, {"MOBILE_VIDEO_PLAYBACK_MODE", "4"}, {"RESOLUTION", "0x0"}});
  auto& s = SaveDataManager::getInstance();
  EXPECT_EQ(s.QualityLevel(), platform::app::QualitySettings::current().level());
  EXPECT_EQ(s.MobileVideoPlaybackMode(), 0);
  EXPECT_EQ(s.resolution().width, 1920);
  EXPECT_EQ(s.resolution().height, 1080);
  // Four getter calls were made above, resolution() twice, and there are four warnings for three
  // bad values.
  EXPECT_EQ(messages(LogType::WARNING).size(), 4u);
  // One bad half spoils the whole size: the width 1280 would do by itself but falls back to 1920
  // along with the height.
  storeOld({{"VERSION", "10"}, {"RESOLUTION", "1280x-720"}});
  EXPECT_EQ(restart().resolution().width, 1920);
}

TEST_F(Settings, ARestartReadsBackEveryValueSet) {
  auto& s = SaveDataManager::getInstance();
  // The volumes and flags set here all differ from the first-run defaults, so a value that was not
  // stored would show. The fractions are exact in binary and come back from text unchanged.
  s.backgroundVolume(0.25f);
  s.sfxVolume(0.5f);
  s.voiceVolume(0.75f);
  s.MovieVolume(0.125f);
  s.playedIntro(true);
  s.GGSAutoLogin(false);
  s.GGSAskState(false);
  s.AcceptedPrivacyPolicy(true);
  s.OfflineVideoStorage(true);
  s.MobileVideoPlaybackMode(1);
  s.QualityLevel(0);
  s.resolution({1024, 768, 0});
  s.isFullScreen(false);
  auto& again = restart();
  EXPECT_EQ(again.backgroundVolume(), 0.25f);
  EXPECT_EQ(again.sfxVolume(), 0.5f);
  EXPECT_EQ(again.voiceVolume(), 0.75f);
  EXPECT_EQ(again.MovieVolume(), 0.125f);
  EXPECT_TRUE(again.playedIntro());
  EXPECT_FALSE(again.GGSAutoLogin());
  EXPECT_FALSE(again.GGSAskState());
  EXPECT_TRUE(again.AcceptedPrivacyPolicy());
  EXPECT_TRUE(again.OfflineVideoStorage());
  EXPECT_EQ(again.MobileVideoPlaybackMode(), 1);
  EXPECT_EQ(again.QualityLevel(), 0);
  // The stored level is an index into the list of names.
  EXPECT_EQ(again.QualityLevelName(), platform::app::QualitySettings::current().names()[0]);
  EXPECT_EQ(again.resolution().width, 1024);
  EXPECT_TRUE(again.isFullScreen()) << "full screen is never stored";
}
