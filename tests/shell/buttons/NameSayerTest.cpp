/*
 * Checks a component that speaks its object's name: entering plays the clip of that name from the
 * VOICE layer, and leaving stops it. Events are passed straight to HandleMouseEvent, and
 * playingSound shows what is being said.
 */
#include <gtest/gtest.h>

#include "src/data/SaveDataManager.h"
#include "src/shell/buttons/NameSayer.h"
#include "src/shell/config/ProductConfig.h"
#include "src/sound/AudibleSound.h"
#include "tests/sound/SoundTest.h"

namespace {
class NameSayerTest : public sound_test::SoundTest {
 protected:
  // The folder and file names are in place before a test touches the saved settings.
  void SetUp() override {
    SoundTest::SetUp();
    auto& product = object("config").addComponent<shell::ProductConfig>();
    product.SAVEFILE_FOLDER_NAME = "Workbook";
    product.SETTINGS_FILE_NAME = "settings";
  }
};
}  // namespace

TEST_F(NameSayerTest, SaysTheVoiceClipNamedLikeItsObjectWhileThePointerIsOver) {
  // Saved before the sayer exists; after its first frame the VOICE layer is expected to have this
  // volume.
  data::SaveDataManager::getInstance().voiceVolume(0.4f);
  auto name = clip("Cuprins", 2, sound_test::SoundManager::VOICE);  // layers hold their clips weakly
  auto& sayer = object("Cuprins").addComponent<shell::NameSayer>();
  step();
  EXPECT_FLOAT_EQ(manager()->getLayerByName("VOICE")->Volume(), 0.4f);
  sayer.HandleMouseEvent(&sayer.sceneObject(), events::MouseEventType::ENTER);
  ASSERT_NE(sayer.playingSound, nullptr);
  // Leaving sets playingSound to null, so a separate copy is needed to check that the clip itself
  // stopped.
  auto said = sayer.playingSound;
  EXPECT_TRUE(said->isPlaying());
  EXPECT_EQ(said->Name(), "Cuprins");
  sayer.HandleMouseEvent(&sayer.sceneObject(), events::MouseEventType::EXIT);
  EXPECT_FALSE(said->isPlaying());
  EXPECT_EQ(sayer.playingSound, nullptr);
}

TEST_F(NameSayerTest, AnObjectWithoutAClipSaysNothingAndDoesNotFail) {
  auto other = clip("Cuprins", 2, sound_test::SoundManager::VOICE);
  auto sameNameOnSfx = clip("Setari", 2);  // the same name on another layer is not a name to say
  auto& sayer = object("Setari").addComponent<shell::NameSayer>();
  step();
  sayer.HandleMouseEvent(&sayer.sceneObject(), events::MouseEventType::ENTER);
  EXPECT_EQ(sayer.playingSound, nullptr);
  // Leaving with nothing playing must cope with a null playingSound.
  sayer.HandleMouseEvent(&sayer.sceneObject(), events::MouseEventType::EXIT);
  for (const auto& s : manager()->getAudibleSounds()) EXPECT_FALSE(s->isPlaying());
}
