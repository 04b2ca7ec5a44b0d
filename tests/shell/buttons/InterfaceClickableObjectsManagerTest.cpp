/*
 * Tests the kit that manages a menu's clickable buttons: how they appear, which hover settings
 * they receive and which sounds play. The kit wakes when its helper returns, but finishes its
 * set-up on the buttons a frame later, so buttons are created before that frame is stepped. It
 * also installs a new SoundManager, whose list of sounds the tests read to see what is playing.
 * The on-load clip has priority: while it plays, other requests stay silent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/SpriteRenderer.h"
#include "src/events/MouseEventSystem.h"
#include "src/shell/buttons/InterfaceClickableButton.h"
#include "src/shell/buttons/InterfaceClickableObjectsManager.h"
#include "src/sound/AudibleSound.h"
#include "tests/shell/buttons/ButtonsFixture.h"
#include "tests/sound/SoundTest.h"

using shell::InterfaceClickableButton;
using shell::InterfaceClickableObjectsManager;
using Occurrence = InterfaceClickableObjectsManager::OccurrenceType;
using VyrUtils::Sound::SoundManager;

namespace {

class MenuKitTest : public buttons_testing::ButtonsTest {
 protected:
  // A button with a sprite of its own and one on a child, as the menu's buttons are drawn.
  InterfaceClickableButton& button(const std::string& name) {
    auto& o = spriteObject(name);
    // The second sprite lets the alpha checks prove that a fade reaches the children as well as
    // the button itself.
    object("Label", &o).addComponent<platform::SpriteRenderer>();
    return o.addComponent<InterfaceClickableButton>();
  }

  InterfaceClickableObjectsManager& kit(Occurrence occurrence, double onLoadSeconds = 2) {
    platform::Engine::BuildScope build(engine());  // the clips are set before it wakes, as content does
    auto& m = object("Kit").addComponent<InterfaceClickableObjectsManager>();
    m.occurrenceType = occurrence;
    m.enterFXClip = sound_test::audio("enterFX", 0.2);
    m.clickFXClip = sound_test::audio("clickFX", 0.2);
    m.backgroundClip = sound_test::audio("background", 5);
    m.onLoadClip = sound_test::audio("onLoad", onLoadSeconds);
    // Three different volumes, so a value applied to the wrong clip shows up in the checks.
    m.onLoadSoundclipVolume = 0.5f;
    m.backgroundVolume = 0.25f;
    m.buttonMouseEnterVolume = 0.75f;
    return m;
  }

  // Asks for the manager on every call, because the kit replaces it and an earlier reference would
  // list the wrong sounds.
  static std::vector<std::string> playing() {
    std::vector<std::string> names;
    for (const auto& s : SoundManager::getInstance()->getAudibleSounds())
      if (s->isPlaying()) names.push_back(s->Name());
    return names;
  }

  static std::vector<float> alphas(const InterfaceClickableButton& b) {
    std::vector<float> out;
    for (auto* s : b.sceneObject().getComponentsInChildren<platform::SpriteRenderer>(true)) out.push_back(s->color().a);
    return out;
  }
};

}  // namespace

TEST_F(MenuKitTest, ButtonsAppearAsTheKitSaysAfterItsDelay) {
  struct Case {
    Occurrence occurrence;
    float scaleAtHalf, alphaAtHalf;  // 0.5 s after set-up, when the delay ends
    float scaleAtEnd, alphaAtEnd;    // 1.5 s after set-up
  };
  // Every button starts at scale 2: a fade leaves the scale alone.
  for (const Case& c :
       {Case{Occurrence::FADE, 2, 0, 2, 1}, Case{Occurrence::SCALE, 0, 1, 1, 1}, Case{Occurrence::NONE, 1, 1, 1, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.occurrence));
    TearDown();
    SetUp();
    auto& b = button("cap1");
    b.transform().setLocalScale({2, 2, 2});
    auto& m = kit(c.occurrence);
    step();  // the set-up waits for the end of its first frame
    ASSERT_EQ(m.clickableButtons.size(), 1u);
    // The step above has used one frame of the delay, so this brings the total to 0.5 s.
    advance(0.5 - FRAME_STEP);
    EXPECT_NEAR(b.transform().localScale().x, c.scaleAtHalf, 0.02);
    for (float a : alphas(b)) EXPECT_NEAR(a, c.alphaAtHalf, 0.02);
    // The two extra frames carry the animation past its end, which allows the much tighter
    // tolerance below.
    advance(1.0 + 2 * FRAME_STEP);
    EXPECT_NEAR(b.transform().localScale().x, c.scaleAtEnd, 1e-4);
    for (float a : alphas(b)) EXPECT_NEAR(a, c.alphaAtEnd, 1e-4);
  }
}

TEST_F(MenuKitTest, TheKitCopiesItsHoverSettingsAndGivesEveryButtonAPointerComponent) {
  auto& b = button("cap2");
  auto& m = kit(Occurrence::NONE);
  // Changed after the kit has woken but before its set-up frame, so the values still reach the
  // button. rotationSpeed is not set here and keeps 0.1.
  m.rotation = 5;
  m.overScale = 1.3f;
  step();
  EXPECT_EQ(b.rotation, 5);
  EXPECT_FLOAT_EQ(b.overScale, 1.3f);
  EXPECT_FLOAT_EQ(b.rotationSpeed, 0.1f);
  EXPECT_NE(b.sceneObject().getComponent<events::MouseEventSystem>(), nullptr);
  // One subscriber each shows that the set-up hooked the button once; a second would handle every
  // enter and click twice.
  EXPECT_EQ(b.OnButtonEnter.subscriberCount(), 1u);
  EXPECT_EQ(b.OnButtonClick.subscriberCount(), 1u);
}

TEST_F(MenuKitTest, ANewSoundManagerGetsTheClipsOnTheirLayersAndPlaysTheOnLoadClipOnce) {
  // Fetched before the kit exists, to show that the kit does not keep using this manager.
  auto before = SoundManager::getInstance();
  auto& m = kit(Occurrence::NONE);
  EXPECT_NE(m.sManager, before);
  EXPECT_EQ(m.onLoadSoundclip->ParentLayer()->Name(), "SFX");
  EXPECT_EQ(m.backgroundSoundclip->ParentLayer()->Name(), "BACKGROUND");
  EXPECT_EQ(m.enterFXSoundclip->ParentLayer()->Name(), "SFX");
  EXPECT_FLOAT_EQ(m.onLoadSoundclip->RelativeVolume(), 0.5f);
  EXPECT_FLOAT_EQ(m.backgroundSoundclip->RelativeVolume(), 0.25f);
  EXPECT_FLOAT_EQ(m.enterFXSoundclip->RelativeVolume(), 0.75f);
  // Only the on-load clip is heard after set-up; the background clip is prepared but not yet
  // playing.
  step(3);
  EXPECT_EQ(playing(), std::vector<std::string>{"onLoad"});
}

TEST_F(MenuKitTest, EnterAndClickAreSilentUnderTheOnLoadClipAndAloneAfterIt) {
  auto& b = button("cap1");
  auto& m = kit(Occurrence::NONE, 1);
  step(3);
  // The on-load clip lasts 1 s and only three frames have passed, so all three requests must leave
  // it playing alone.
  m.OnClickableButtonEnterEvent(&b);
  m.OnClickableButtonClickEvent(&b);
  m.PlaySound(sound_test::audio("extra", 0.2));
  EXPECT_EQ(playing(), std::vector<std::string>{"onLoad"});
  // 1.2 s outlasts the on-load clip, which lifts the silence for the requests that follow.
  advance(1.2);
  ASSERT_TRUE(playing().empty());
  // No time passes between this request and the next, so the 1 s clip cannot simply have run out:
  // the enter sound must be the only one left. The click below is tested the same way.
  m.PlaySound(sound_test::audio("extra", 1));
  m.OnClickableButtonEnterEvent(&b);
  EXPECT_EQ(playing(), std::vector<std::string>{"enterFX"});
  m.PlaySound(sound_test::audio("extra", 1));
  m.OnClickableButtonClickEvent(&b);
  EXPECT_EQ(playing(), std::vector<std::string>{"clickFX"});
}
