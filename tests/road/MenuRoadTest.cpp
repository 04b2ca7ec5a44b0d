// From a fresh data folder through the first-run intro to the menu, its settings and its table of
// contents, into chapter 1 and back, headless.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Resources.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/InterfaceDialogsContent.h"
#include "src/data/SaveDataManager.h"
#include "src/shell/menu/MainInterface.h"
#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManager.h"
#include "tests/road/ChapterRoad.h"

using platform::SceneObject;
using VyrUtils::Sound::SoundManager;

namespace {

// Adds the menu's dialogs to the chapter road: elements are found by path, tapped through the
// camera, and the sound layers are read back to see what the settings did.
class MenuRoad : public ChapterRoad {
 protected:
  void SetUp() override {
    ChapterRoad::SetUp();
    platform::Resources::setRoot(ASSETS / "Resources");
  }

  static shell::MainInterface* menu() { return platform::findObjectOfType<shell::MainInterface>(); }
  // An element of a dialog by its path below the dialog's canvas.
  static SceneObject& in(const std::string& dialog, const std::string& path) {
    auto* root = SceneObject::find(dialog);
    if (!root) throw std::logic_error("no dialog " + dialog);
    auto* found = root->transform().find(path);
    if (!found) throw std::logic_error("no " + path + " in " + dialog);
    return found->sceneObject();
  }
  // A click at a fraction of a UI element's width and height, through the main camera.
  void tapUi(SceneObject& element, platform::Vec2 at = {0.5f, 0.5f}) {
    // The element needs a RectTransform, since the reference is taken without a check.
    auto& rect = *element.getComponent<platform::RectTransform>();
    const auto corners = rect.worldCorners();
    const platform::Vec3 low = corners[0], high = corners[2];
    const platform::Vec3 world{low.x + (high.x - low.x) * at.x, low.y + (high.y - low.y) * at.y, low.z};
    // The fraction becomes a world point first and a screen point second, because the input takes
    // screen positions. With x from 2 to 6, a fraction of 0.25 gives 3 in the world. The step
    // afterwards lets the frame handle the click.
    const platform::Vec3 screen = platform::Camera::main()->worldToScreenPoint(world);
    input->click({screen.x, screen.y});
    step();
  }
  // The manager is looked up on each call, not kept, because the menu has a new one after the
  // chapter.
  static float layer(const char* name) { return SoundManager::getInstance()->getLayerByName(name)->Volume(); }
};

}  // namespace

TEST_F(MenuRoad, FirstRunIntroSettingsAndContentsIntoChapterOneAndBack) {
  // With no saved data the two movies have to come in this order before the menu appears.
  ASSERT_TRUE(watch("logo.mp4"));
  ASSERT_TRUE(watch("intro.mp4"));
  ASSERT_TRUE(arriveIn("Interface"));
  advance(1.6);
  ASSERT_TRUE(menu());
  auto* caption = SceneObject::find("VersionText");
  ASSERT_TRUE(caption);
  EXPECT_EQ(caption->getComponent<platform::RichText>()->text(), "v" + platform::app::Application::version());

  click(scenes::InterfaceDialogsContent::SETTINGS_BUTTON);
  ASSERT_TRUE(SceneObject::find("SettingsCanvas"));
  // A frame runs with the dialog open before its sliders are measured.
  step();
  auto& sfx = in("SettingsCanvas", "Panel/SFXRow/SFXSlider");
  auto& voice = in("SettingsCanvas", "Panel/VoiceRow/VoiceSlider");
  tapUi(sfx, {0.25f, 0.5f});
  tapUi(voice, {0.5f, 0.5f});
  EXPECT_NEAR(sfx.getComponent<platform::Slider>()->value(), 0.25f, 0.01f);
  EXPECT_NEAR(voice.getComponent<platform::Slider>()->value(), 0.5f, 0.01f);
  // One press to the right moves the playback option to the value that is saved as mode 1, which
  // is checked after the reread at the end.
  tapUi(in("SettingsCanvas", "Panel/PlaybackRow/PlaybackOption/Right"));
  EXPECT_EQ(in("SettingsCanvas", "Panel/PlaybackRow/PlaybackOption/Value").getComponent<platform::Text>()->text(),
            "din fișier");
  tapUi(in("SettingsCanvas", "Panel/SettingsApply"));
  advance(0.3);
  EXPECT_FALSE(menu()->settingsCanvas->sceneObject().activeSelf());
  // The volumes are copied as plain numbers because the sliders belong to a menu scene that is
  // left below. Taking the sliders' actual values, not 0.25 and 0.5, lets the later checks compare
  // exactly although the clicks may land slightly off.
  const float sfxVolume = sfx.getComponent<platform::Slider>()->value();
  const float voiceVolume = voice.getComponent<platform::Slider>()->value();
  // Applying must reach the running sound layers at once, not just the saved file.
  EXPECT_FLOAT_EQ(layer("SFX"), sfxVolume);
  EXPECT_FLOAT_EQ(layer("VOICE"), voiceVolume);

  click(scenes::InterfaceDialogsContent::CUPRINS_BUTTON);
  ASSERT_TRUE(SceneObject::find("CuprinsCanvas"));
  step();
  EXPECT_EQ(in("CuprinsCanvas", "Panel/Capitolul1Items").getComponent<platform::Text>()->text(),
            "Lecția 1 · Jocul 1 · Lecția 2");
  // Remembers how many files were opened so far, so that the logo and intro movies don't count
  // among the chapter's four.
  const size_t before = opened().size();
  tapUi(in("CuprinsCanvas", "Panel/cap1"));
  ASSERT_TRUE(arriveIn("Interface_Capitol"));
  click("Play");
  ASSERT_TRUE(watch("cap1part1.mp4"));
  ASSERT_TRUE(watch("c4i1.mp4"));
  // The game has to be won here: the next movie expected is the won outro, and the second lesson
  // follows that.
  winTheGame();
  ASSERT_TRUE(watch("c4o1g.mp4"));
  ASSERT_TRUE(watch("cap1part2.mp4"));
  ASSERT_TRUE(arriveIn("Interface"));
  // Every movie was copied to the temporary file before it was opened.
  EXPECT_EQ(opened(before), std::vector<std::string>(4, "vyr_tmp.mp4"));

  // The menu's new sound manager has the saved volumes, and its welcome clip plays at its share.
  EXPECT_FLOAT_EQ(layer("SFX"), sfxVolume);
  EXPECT_FLOAT_EQ(layer("VOICE"), voiceVolume);
  auto onLoad = SoundManager::getInstance()->getAudibleSoundByName("onLoad");
  // Stops the test before front() would be called on an empty list.
  ASSERT_FALSE(onLoad.empty());
  EXPECT_TRUE(onLoad.front()->isPlaying());
  // The clip's own share of 0.8 is multiplied by the layer's volume: with the slider at 0.25 it
  // plays at 0.2.
  EXPECT_FLOAT_EQ(onLoad.front()->ActualVolume(), sfxVolume * 0.8f);

  // Dropping the instance forces the next one to be built anew, so the values below must have come
  // through storage and not from memory.
  data::SaveDataManager::resetInstance();
  auto& reread = data::SaveDataManager::getInstance();
  EXPECT_FLOAT_EQ(reread.sfxVolume(), sfxVolume);
  EXPECT_FLOAT_EQ(reread.voiceVolume(), voiceVolume);
  EXPECT_EQ(reread.MobileVideoPlaybackMode(), 1);
  EXPECT_TRUE(reread.playedIntro());
}
