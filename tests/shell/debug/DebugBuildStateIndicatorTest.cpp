/*
 * Checks that a debug indicator colours its sprite by the last game end and, when first in a run,
 * installs the settings and passes their volumes to the sound layers. Each test sets the static
 * game end state, lets the fixture build an indicator on a grey sprite, and reads the colour after
 * one step. Settings, sound layers and the first-run flag are shared statics, so the order of
 * storing, resetting and indicating matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Console.h"
#include "platform/render/PlaceholderSprites.h"
#include "platform/render/SpriteRenderer.h"
#include "src/data/ISettings.h"
#include "src/data/SaveDataManager.h"
#include "src/shell/config/ProductConfig.h"
#include "src/shell/debug/DebugBuildGameEndState.h"
#include "src/shell/debug/DebugBuildStateIndicator.h"
#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManager.h"
#include "tests/shell/buttons/ButtonsFixture.h"

using VyrUtils::Interface::DebugUtils::DebugBuildGameEndState;
using VyrUtils::Interface::DebugUtils::DebugBuildStateIndicator;
using VyrUtils::Sound::SoundManager;

namespace {

const platform::Color GREY{0.5f, 0.5f, 0.5f, 1};
const platform::Color GREEN{0, 1, 0, 1};
const platform::Color RED{1, 0, 0, 1};

class DebugBuildStateIndicatorTest : public buttons_testing::ButtonsTest {
 protected:
  // Stored settings need these two names, so tests that use them call this before touching the
  // settings singleton.
  void config() {
    platform::Engine::BuildScope build(engine());
    auto& c = object("ProductConfig").addComponent<shell::ProductConfig>();
    c.SAVEFILE_FOLDER_NAME = "Workbook";
    c.SETTINGS_FILE_NAME = "settings";
  }
  // A started indicator on a grey sprite; returns the sprite's colour after the start.
  platform::Color indicate(const std::string& name = "Indicator") {
    auto& o = object(name);
    auto& sprite = o.addComponent<platform::SpriteRenderer>();
    sprite.setSprite(platform::PlaceholderSprites::circle(64));
    sprite.setColor(GREY);
    // The renderer is assigned before the step, because the indicator starts and colours within
    // that step.
    o.addComponent<DebugBuildStateIndicator>().sRenderer = &sprite;
    step();
    return sprite.color();
  }
  static float volume(std::string_view layer) { return SoundManager::getInstance()->getLayerByName(layer)->Volume(); }
  static void storeVolumes(float background, float sfx, float voice) {
    auto& settings = data::SaveDataManager::getInstance();
    settings.backgroundVolume(background);
    settings.sfxVolume(sfx);
    settings.voiceVolume(voice);
  }
};

}  // namespace

TEST_F(DebugBuildStateIndicatorTest, TheLastGameEndColoursTheSprite) {
  struct Case {
    int32_t state;
    platform::Color expected;
  };
  // With -1 the sprite keeps the grey it was given, 1 turns it green, and both 0 and 2 turn it
  // red. The state is part of the object name, so each case has an indicator of its own.
  for (const Case& c : {Case{-1, GREY}, Case{1, GREEN}, Case{0, RED}, Case{2, RED}}) {
    SCOPED_TRACE(c.state);
    DebugBuildGameEndState::lastState = c.state;
    EXPECT_EQ(indicate("Indicator" + std::to_string(c.state)), c.expected);
  }
}

TEST_F(DebugBuildStateIndicatorTest, TheFirstIndicatorOfARunInstallsTheSettingsAndTheirVolumesOnce) {
  config();
  storeVolumes(0.2f, 0.4f, 0.6f);
  // Dropping the instance makes the volumes come back from storage instead of from memory, and the
  // next check confirms that nobody has installed the settings yet.
  data::SaveDataManager::resetInstance();
  ASSERT_EQ(data::SettingsFactory::Settings(), nullptr);
  DebugBuildGameEndState::lastState = 1;
  EXPECT_EQ(indicate(), GREEN);
  ASSERT_EQ(data::SettingsFactory::Settings(), &data::SaveDataManager::getInstance());
  EXPECT_FLOAT_EQ(volume("BACKGROUND"), 0.2f);
  EXPECT_FLOAT_EQ(volume("SFX"), 0.4f);
  EXPECT_FLOAT_EQ(volume("VOICE"), 0.6f);
  EXPECT_FALSE(DebugBuildStateIndicator::firstConstruct);

  // A second indicator leaves the volumes as the player has set them since.
  SoundManager::getInstance()->getLayerByName("SFX")->Volume(0.9f);
  DebugBuildGameEndState::lastState = 0;
  EXPECT_EQ(indicate("Second"), RED);
  EXPECT_FLOAT_EQ(volume("SFX"), 0.9f);
  EXPECT_TRUE(messages(platform::LogType::ERROR).empty());
  EXPECT_TRUE(messages(platform::LogType::EXCEPTION).empty());
}

TEST_F(DebugBuildStateIndicatorTest, SettingsInstalledByTheStartUpAreKeptAndTheColourStillShows) {
  config();
  auto& settings = data::SaveDataManager::getInstance();
  // Installing the reference first stands for a normal start-up; the indicator must keep this
  // pointer and still hand the stored volumes to the layers.
  data::SettingsFactory::SetSettingsReference(&settings);
  storeVolumes(0.3f, 0.5f, 0.7f);
  DebugBuildGameEndState::lastState = 1;
  EXPECT_EQ(indicate(), GREEN);
  EXPECT_EQ(data::SettingsFactory::Settings(), &settings);
  EXPECT_FLOAT_EQ(volume("BACKGROUND"), 0.3f);
  EXPECT_FLOAT_EQ(volume("VOICE"), 0.7f);
  EXPECT_TRUE(messages(platform::LogType::ERROR).empty());
  EXPECT_TRUE(messages(platform::LogType::EXCEPTION).empty());
}

TEST_F(DebugBuildStateIndicatorTest, WithoutAProductConfigurationItWarnsAndStillColours) {
  DebugBuildGameEndState::lastState = 2;
  EXPECT_EQ(indicate(), RED);
  EXPECT_EQ(data::SettingsFactory::Settings(), nullptr);
  // Exactly one warning and no exception: a missing configuration costs the settings, not the
  // colour.
  EXPECT_EQ(messages(platform::LogType::WARNING).size(), 1u);
  EXPECT_TRUE(messages(platform::LogType::EXCEPTION).empty());
}
