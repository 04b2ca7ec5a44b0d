/*
 * Runs the shared steps of a quiz round against a simulated engine: filtering clicks, setting up
 * sounds, fading a curtain, spawning stars and switching the mascot's face. The tests build scene
 * objects through the fixture, call the static RoundPattern functions, then move simulated time on
 * with advance() and look at the state left behind. Sound setup also works on the shared
 * SoundManager instance, so those tests take hold of the current manager before calling it. Timed
 * expectations depend on the order of calls, because delays count from the moment a function was
 * called.
 */
#include <gmock/gmock.h>

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "src/gamekit/RoundPattern.h"

using events::MouseEventType;
using gamekit::RoundPattern;
using platform::Ref;
using platform::SceneObject;
using VyrUtils::Sound::SoundManager;
using VyrUtils::Visual::ObjectSequence;
using VyrUtils::Visual::ParticleSystemCleaner;
using VyrUtils::Visual::FadeScreen::FadeScreen;
using VyrUtils::Visual::FadeScreen::FadeState;

namespace {

class Round : public platform::testing::EngineTest {
 protected:
  // Builds a short constant-level clip: 441 mono samples at 44100 per second last 10 ms. The
  // content is irrelevant to the tests, which look only at the clip's name and layer.
  static std::shared_ptr<platform::AudioClip> clip(const char* name) {
    std::vector<float> samples(441, 0.1f);
    return platform::AudioClip::create(name, 441, 1, 44100, samples);
  }
  ObjectSequence& mascot() {
    platform::Engine::BuildScope build(engine());
    auto& o = object("Mascot");
    auto& faces = o.addComponent<ObjectSequence>();
    // The order of the names fixes the child indexes: Neutral is 0, Happy 1 and Sad 2. The face
    // test compares CurrentChildIndex() with these numbers, so reordering the list breaks it.
    for (const char* name : {"Neutral", "Happy", "Sad"}) faces.children.push_back(&object(name, &o));
    return faces;
  }
};

}  // namespace

TEST_F(Round, OnlyAClickWhileTheGateIsOpenGetsThrough) {
  struct Case {
    MouseEventType type;
    bool canClick;
    bool accepted;
  };
  // Only the first row meets both conditions. The second closes the gate on a real click, and the
  // others keep it open with another event type, so a failure shows which half of the rule broke.
  for (const Case& c : {Case{MouseEventType::CLICK, true, true}, Case{MouseEventType::CLICK, false, false},
                        Case{MouseEventType::DOUBLE_CLICK, true, false}, Case{MouseEventType::DOWN, true, false},
                        Case{MouseEventType::UP, true, false}, Case{MouseEventType::ENTER, true, false}})
    EXPECT_EQ(RoundPattern::acceptsClick(c.type, c.canClick), c.accepted) << static_cast<int>(c.type) << c.canClick;
}

TEST_F(Round, SoundsStartFromAFreshManagerWithBothEffectsOnSfx) {
  auto previous = SoundManager::getInstance();
  // Put on VOICE, a layer setUpSounds does not fill here, so its absence afterwards can only come
  // from the manager having been replaced.
  auto leftover = previous->addSound(clip("leftover"), SoundManager::VOICE);

  gamekit::RoundSounds sounds = RoundPattern::setUpSounds(clip("good"), clip("bad"));
  ASSERT_TRUE(sounds.sManager);
  EXPECT_NE(sounds.sManager, previous);
  EXPECT_EQ(sounds.sManager, SoundManager::getInstance());
  auto sfx = sounds.sManager->getLayerByName(SoundManager::SFX);
  ASSERT_TRUE(sfx);
  EXPECT_EQ(sounds.GoodFXSoundClip->ParentLayer(), sfx);
  EXPECT_EQ(sounds.BadFXSoundClip->ParentLayer(), sfx);
  EXPECT_EQ(sounds.GoodFXSoundClip->Name(), "good");
  EXPECT_EQ(sounds.BadFXSoundClip->Name(), "bad");
  EXPECT_FALSE(sounds.sManager->getLayerByName(SoundManager::VOICE)->hasSound(leftover))
      << "the previous scene's registry is dropped";
}

TEST_F(Round, WithoutAResetTheSameManagerKeepsWhatItHad) {
  auto previous = SoundManager::getInstance();
  auto leftover = previous->addSound(clip("leftover"), SoundManager::VOICE);
  // The third argument turns the reset off, so the new effects join the existing manager and the
  // leftover voice clip stays registered.
  gamekit::RoundSounds sounds = RoundPattern::setUpSounds(clip("good"), clip("bad"), false);
  EXPECT_EQ(sounds.sManager, previous);
  EXPECT_TRUE(sounds.sManager->getLayerByName(SoundManager::VOICE)->hasSound(leftover));
  EXPECT_TRUE(sounds.sManager->getLayerByName(SoundManager::SFX)->hasSound("good"));
}

TEST_F(Round, TheCurtainIsBlackAtSevenTenthsAndClearAgainAtOnePointNine) {
  // The layer has to exist before the curtain is created, because the curtain's renderer is
  // expected to sort on it.
  platform::SortingLayer::add(RoundPattern::CURTAIN_LAYER);
  FadeScreen& curtain = RoundPattern::createCurtain();
  EXPECT_EQ(curtain.CurrentState(), FadeState::INVISIBLE);
  EXPECT_EQ(curtain.sceneObject().getComponent<platform::SpriteRenderer>()->sortingLayerName(), "foreground9");
  std::vector<std::pair<FadeState, double>> seen;
  curtain.FadeEvent.subscribe([&](FadeScreen&, FadeState s) {
    // Transition notices are dropped so that the list holds just the two end states, each with the
    // simulated time at which it was reached.
    if (s != FadeState::IN_TRANSITION) seen.emplace_back(s, platform::Time::time());
  });
  RoundPattern::fadeBetweenQuestions(curtain);
  advance(2.0);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].first, FadeState::VISIBLE);
  // A state change can only be noticed on a frame, hence a tolerance of one frame step plus a
  // little for rounding.
  EXPECT_NEAR(seen[0].second, 0.7, FRAME_STEP + 1e-9);
  EXPECT_EQ(seen[1].first, FadeState::INVISIBLE);
  EXPECT_NEAR(seen[1].second, 1.9, FRAME_STEP + 1e-9);
}

TEST_F(Round, StarsAreACopyAtTheGivenPlaceThatCleansItselfUp) {
  platform::Templates::registerTemplate("RoundStars", [](SceneObject& root) {
    auto& ps = root.addComponent<platform::ParticleSystem>();
    ps.loop = false;
    // Emission of 0.2 s plus a particle lifetime of 0.3 s ends after about 0.5 s, well inside the
    // one second the test advances.
    ps.duration = 0.2f;
    ps.startLifetime = 0.3f;
    root.addComponent<ParticleSystemCleaner>();
  });
  auto& prototype = *platform::Templates::get().prototypeComponent<ParticleSystemCleaner>("RoundStars");
  const platform::Quat turned = platform::Quat::euler(0, 0, 30);
  ParticleSystemCleaner& stars = RoundPattern::spawnStars(prototype, {1, 2, 0}, turned);
  // The Ref is taken while the stars are alive, since the component reference must not be used
  // once its object is destroyed. Afterwards the Ref tests false, which is how the removal is
  // observed.
  Ref<SceneObject> host = stars.sceneObject();
  EXPECT_NE(&stars, &prototype);
  EXPECT_EQ(host->transform().position(), (platform::Vec3{1, 2, 0}));
  EXPECT_NEAR(host->transform().rotation().eulerAngles().z, 30, 1e-3);
  int done = 0;
  stars.ParticleSystemDone.subscribe([&](events::ParticleSystemEvent&) { ++done; });
  advance(1.0);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(host);
  EXPECT_TRUE(prototype.sceneObject().isAlive()) << "the template stays";
}

TEST_F(Round, TheSadFaceLastsOneSecondFromTheLastWrongAnswer) {
  ObjectSequence& faces = mascot();
  auto& game = object("Game").addComponent<platform::Component>();
  auto reset = [&] { RoundPattern::showFace(faces, RoundPattern::NEUTRAL); };
  step();
  RoundPattern::showFace(faces, RoundPattern::HAPPY);
  EXPECT_EQ(faces.CurrentChildIndex(), 1u);

  // Timeline in seconds: the first wrong answer at 0 would reset at 1.0, the second at 0.5 moves
  // that to 1.5. The check at 1.4 still finds the sad face, and the one at 1.6 finds the neutral
  // one. Both calls pass the same "ResetRobo" name.
  RoundPattern::showSadFace(game, faces, "ResetRobo", reset);
  EXPECT_EQ(faces.CurrentChildIndex(), 2u);
  advance(0.5);
  RoundPattern::showSadFace(game, faces, "ResetRobo", reset);
  advance(0.9);
  EXPECT_EQ(faces.CurrentChildIndex(), 2u) << "the first reset was cancelled by the second wrong answer";
  advance(0.2);
  EXPECT_EQ(faces.CurrentChildIndex(), 0u);
}
