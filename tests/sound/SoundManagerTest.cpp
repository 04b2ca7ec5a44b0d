/*
 * Exercises the sound manager as a whole: building and replacing the instance, its layers and host
 * object, playing with and without reuse, the sweep of kept sounds, and finding what plays. A clip
 * can be played only while it sits on a layer of the current manager, and the sound made for it
 * gets a source on the host unless another object is given. Started sounds are listed in order
 * until they end or stop. A reset, or the loss of the host's scene, leads to a new manager.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "SoundTest.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "src/sound/SoundManager.h"

namespace sound_test {
namespace {

using platform::LogType;
using SoundManagerTest = SoundTest;
using Sounds = std::vector<std::shared_ptr<AudibleSound>>;

TEST_F(SoundManagerTest, StartsWithThreeLayersFoundByExactName) {
  auto m = manager();
  auto layers = m->getLayers();
  ASSERT_EQ(layers.size(), 3u);
  EXPECT_EQ(layers[0]->Name(), "BACKGROUND");
  EXPECT_EQ(layers[1]->Name(), "VOICE");
  EXPECT_EQ(layers[2]->Name(), "SFX");
  for (const auto& layer : layers) EXPECT_FLOAT_EQ(layer->Volume(), 1.0f);

  EXPECT_EQ(m->getLayerByName("SFX"), m->defaultLayer);
  EXPECT_EQ(m->getLayerByName("sfx"), nullptr);
  EXPECT_EQ(m->getLayerByName("Voice"), nullptr);
  EXPECT_EQ(m->addSound(audio("pop", 1.0))->ParentLayer(), m->defaultLayer);
  EXPECT_TRUE(m->defaultLayer->isActive());
}

TEST_F(SoundManagerTest, RefusesASecondLayerWithTheSameName) {
  auto m = manager();
  try {
    m->addLayer("VOICE");
    FAIL() << "a second VOICE layer was added";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Layer names should be unique, layer with name VOICE already exists.");
  }
  EXPECT_EQ(m->getLayers().size(), 3u);

  // Differs from VOICE only in case, and since names are compared exactly it counts as a new one.
  auto music = m->addLayer("voice");
  EXPECT_EQ(m->getLayers().size(), 4u);
  EXPECT_EQ(m->getLayerByName("voice"), music);
}

TEST_F(SoundManagerTest, AnnouncesEachBuildOnceWithItsHostInPlace) {
  std::vector<std::shared_ptr<SoundManager>> seen;
  std::vector<platform::SceneObject*> hosts;
  SoundManager::OnSoundManagerCreated.subscribe([&](std::shared_ptr<SoundManager> built) {
    // The instance has to be in place before the announcement; otherwise this call would build
    // another manager and announce again.
    EXPECT_EQ(SoundManager::getInstance(), built);  // a handler may use the manager at once
    seen.push_back(built);
    hosts.push_back(built->DefaultSceneObject());
  });

  auto first = SoundManager::getInstance();
  EXPECT_EQ(SoundManager::getInstance(), first);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], first);
  ASSERT_NE(hosts[0], nullptr);
  EXPECT_EQ(hosts[0]->name(), "DEFAULT_SOUND_PLAYER");

  first->getLayerByName("VOICE")->Volume(0.3f);
  SoundManager::reset();
  auto second = SoundManager::getInstance();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1], second);
  // The test still holds the first manager, so its address cannot have been reused and the
  // comparison means something.
  EXPECT_NE(second, first);
  EXPECT_NE(hosts[1], hosts[0]);
  EXPECT_NE(first->DefaultSceneObject(), nullptr);  // a reset leaves the old host alone
  EXPECT_FLOAT_EQ(second->getLayerByName("VOICE")->Volume(), 1.0f);
}

TEST_F(SoundManagerTest, ADestroyedHostWithoutSoundsIsReplacedInTheSameManager) {
  int built = 0;
  SoundManager::OnSoundManagerCreated.subscribe([&](std::shared_ptr<SoundManager>) { ++built; });
  auto m = manager();
  platform::destroyImmediate(m->DefaultSceneObject());
  EXPECT_EQ(m->DefaultSceneObject(), nullptr);

  // Asking for the manager again is what gives it a new host. The manager itself is kept, so the
  // build is not announced a second time.
  EXPECT_EQ(manager(), m);
  EXPECT_EQ(built, 1);
  ASSERT_NE(m->DefaultSceneObject(), nullptr);
  EXPECT_EQ(m->DefaultSceneObject()->name(), "DEFAULT_SOUND_PLAYER");
}

// Plays a voice from the new scene's own start code.
struct Greeter : platform::Component {
  std::shared_ptr<AudibleSound> played;
  void awake() override {
    // Runs while the scene is loading, so this call asks for the manager before the test body can
    // do so.
    auto m = SoundManager::getInstance();
    played = m->Play(m->addSound(audio("hello", 3.0), SoundManager::VOICE));
  }
};

// The old scene goes before the new one is built, so the new scene's manager survives the old
// host's processor.
TEST_F(SoundManagerTest, TheHostsSceneTakesTheManagerWithIt) {
  platform::SceneManager::registerScene("SoundNextScene",
                                        [] { platform::SceneObject::create("Greeter").addComponent<Greeter>(); });
  auto old = manager();
  auto oldSound = old->Play(clip("pop", 3.0));
  ASSERT_NE(oldSound, nullptr);

  ASSERT_TRUE(engine().scenes().loadScene("SoundNextScene"));
  // Takes the scene back out of the registry, which would otherwise still hold it after this test.
  platform::SceneManager::clearRegistry();
  EXPECT_EQ(old->DefaultSceneObject(), nullptr);
  auto current = manager();
  EXPECT_NE(current, old);
  auto* greeter = platform::findObjectOfType<Greeter>();
  ASSERT_NE(greeter, nullptr);
  ASSERT_NE(greeter->played, nullptr);
  EXPECT_TRUE(greeter->played->isPlaying());
  // Only the new scene's sound is listed: the old pop was not carried over to this manager.
  EXPECT_EQ(current->getAudibleSounds(), Sounds{greeter->played});
}

TEST_F(SoundManagerTest, BadArgumentsAreWarnedAboutAndPlayNothing) {
  auto m = manager();
  auto pop = clip("pop", 1.0);
  auto& gone = object("Gone");
  platform::destroyImmediate(&gone);

  EXPECT_EQ(m->Play(nullptr, &host(), false), nullptr);
  EXPECT_EQ(m->Play(pop, &gone, false), nullptr);
  EXPECT_EQ(m->Play(pop, nullptr, true), nullptr);
  auto loose = std::make_shared<SoundClip>(audio("loose", 1.0));
  EXPECT_EQ(m->Play(loose), nullptr);

  // The text gives the clip's name, a comma and the object's name, with the missing part left
  // empty. A destroyed object therefore reads the same as a null one.
  EXPECT_EQ(messages(LogType::WARNING),
            (std::vector<std::string>{"Invalid parameters:,DEFAULT_SOUND_PLAYER", "Invalid parameters:pop,",
                                      "Invalid parameters:pop,", "Cannot play loose because it's not on a layer!"}));
  EXPECT_EQ(sourcesOn(host()), 0u);
  EXPECT_TRUE(m->getAudibleSounds().empty());
}

TEST_F(SoundManagerTest, AnUnknownLayerGivesClipsThatWarnAndNeverPlay) {
  auto m = manager();
  // The layer is VOICE, so this spelling finds none. The caller still gets a clip, but one without
  // a layer, and playing it returns null.
  auto hello = m->addSound(audio("hello", 1.0), "Voice");
  EXPECT_TRUE(logged(LogType::ERROR, "Voice"));
  EXPECT_EQ(hello->ParentLayer(), nullptr);
  EXPECT_EQ(hello->Play(), nullptr);
  EXPECT_TRUE(logged(LogType::WARNING, "Cannot play hello because it's not on a layer!"));

  auto many = m->addSounds({audio("a", 1.0), audio("b", 1.0)}, "nope");
  // A batch for an unknown layer keeps its size, so results still match the clips that were passed
  // in.
  ASSERT_EQ(many.size(), 2u);
  for (const auto& s : many) EXPECT_EQ(s->ParentLayer(), nullptr);
  for (const auto& layer : m->getLayers()) EXPECT_TRUE(layer->getSoundList().empty());
  EXPECT_EQ(sourcesOn(host()), 0u);
}

TEST_F(SoundManagerTest, AddsClipsToTheNamedLayerInOrder) {
  auto m = manager();
  auto voices = m->addSounds({audio("a", 1.0), audio("b", 1.0)}, SoundManager::VOICE);
  // With no layer named, clips go to the default layer.
  auto effects = m->addSounds({audio("c", 1.0)});
  EXPECT_EQ(m->getLayerByName("VOICE")->getSoundList(), voices);
  EXPECT_EQ(m->defaultLayer->getSoundList(), effects);
  EXPECT_EQ(voices[1]->Name(), "b");
  EXPECT_TRUE(m->addSounds({}).empty());
}

TEST_F(SoundManagerTest, AClipMadeBeforeAResetIsNotManaged) {
  auto old = clip("pop", 1.0);
  SoundManager::reset();
  EXPECT_EQ(manager()->Play(old), nullptr);
  EXPECT_EQ(old->Play(), nullptr);
  const std::string warning = "Cannot play pop because its layer is not managed by SoundManager, returning null.";
  // The clip still has its old layer, so the warning differs from the one for a clip without any.
  // It is expected twice, once through the manager and once through the clip's own Play.
  EXPECT_EQ(messages(LogType::WARNING), (std::vector<std::string>{warning, warning}));
  EXPECT_EQ(sourcesOn(host()), 0u);
}

TEST_F(SoundManagerTest, ReuseTakesTheLastIdleSoundOfTheSameClip) {
  auto m = manager();
  auto pop = clip("pop", 3.0);
  auto bell = clip("bell", 3.0);
  auto& h = host();
  auto a = m->Play(pop, &h, false);
  auto b = m->Play(pop, &h, false);
  auto c = m->Play(pop, &h, false);
  auto ring = m->Play(bell, &h, false);
  a->Stop();
  b->Stop();
  ring->Stop();

  // a, b and ring are idle. The latest match wins, so b comes before a, and ring is passed over
  // although it is newer because it plays another clip.
  EXPECT_EQ(m->Play(pop, &h, true), b);
  EXPECT_TRUE(b->isPlaying());
  EXPECT_EQ(m->Play(pop, &h, true), a);
  auto d = m->Play(pop, &h, true);  // every pop plays: a new one
  EXPECT_NE(d, a);
  EXPECT_NE(d, b);
  EXPECT_NE(d, c);
  // Four sounds were made at first and only d is new, as the two reused ones kept their sources.
  EXPECT_EQ(sourcesOn(h), 5u);
  // c never stopped, so it stays first. The reused sounds joined again at the end in the order
  // they were restarted.
  EXPECT_EQ(m->getAudibleSounds(), (Sounds{c, b, a, d}));
}

TEST_F(SoundManagerTest, TwoHundredKeptSoundsAreSweptBeforeTheNextPlay) {
  auto m = manager();
  auto pop = clip("pop", 3.0);
  Sounds kept;
  for (int i = 0; i < 199; ++i) kept.push_back(m->Play(pop));
  m->StopAll();
  kept.push_back(m->Play(pop));  // 199 entries: no sweep yet
  kept.back()->Stop();
  step();
  // All 200 sounds are idle, yet their sources remain: stopping does not remove a source.
  EXPECT_EQ(sourcesOn(host()), 200u);

  // This play finds 200 kept entries, so it sweeps the idle ones before adding its own. Only its
  // own source is left once a frame has passed.
  auto next = m->Play(pop);
  step();
  EXPECT_EQ(sourcesOn(host()), 1u);
  EXPECT_TRUE(next->isPlaying());
  // The sweep took away the source, so there is no position to read.
  EXPECT_THROW(kept[0]->Position(), std::runtime_error);

  kept[0]->Play();  // a swept sound makes itself a new source
  EXPECT_TRUE(kept[0]->isPlaying());
  EXPECT_EQ(sourcesOn(host()), 2u);
}

TEST_F(SoundManagerTest, WhileAllKeptSoundsPlayEveryPlaySweepsAgain) {
  auto m = manager();
  // Long enough that no sound completes by itself during the test and alters the counts.
  auto pop = clip("pop", 100.0);
  Sounds kept;
  for (int i = 0; i < 200; ++i) kept.push_back(m->Play(pop));
  // The limit is reached but nothing is idle, so the sweep removes nothing and the kept sounds
  // grow to 201.
  m->Play(pop);
  step();
  EXPECT_EQ(sourcesOn(host()), 201u);

  for (int round = 0; round < 2; ++round) {
    kept[static_cast<size_t>(round)]->Stop();
    m->Play(pop);
    step();
    // One idle source goes and one new one comes, so 201 stays 201. A sweep made only at exactly
    // 200 entries would let the count grow to 202 in the first round.
    EXPECT_EQ(sourcesOn(host()), 201u) << "round " << round;
  }
}

TEST_F(SoundManagerTest, TheSweepLeavesPausedSoundsToResumeWhereTheyStopped) {
  auto m = manager();
  auto pop = clip("pop", 3.0);
  Sounds kept;
  for (int i = 0; i < 200; ++i) kept.push_back(m->Play(pop));
  step(60);
  auto paused = kept[7];
  // After 60 frames the sound stands at 1.0 s. StopAll below has to pass it by, since stopping
  // would rewind it to 0.
  paused->Pause(true);
  m->StopAll();
  m->Play(pop);
  step();
  // The paused sound's source and the new one; the other 199 were idle and have been swept.
  EXPECT_EQ(sourcesOn(host()), 2u);
  EXPECT_NEAR(paused->Position(), 1.0, 1e-9);

  auto done = countCompletions(paused);
  paused->Play();
  // Two of the three seconds are left, which makes 120 frames.
  EXPECT_EQ(framesUntil([&] { return *done == 1; }), 120);
}

TEST_F(SoundManagerTest, IsPlayingOnlyWhileAnInstanceIsHeard) {
  auto m = manager();
  auto pop = clip("pop", 1.0);
  EXPECT_FALSE(m->IsPlaying(pop));
  m->StopAll();  // nothing to stop

  auto s = m->Play(pop);
  EXPECT_TRUE(m->IsPlaying(pop));
  s->Pause(false);
  EXPECT_FALSE(m->IsPlaying(pop));
  // After this kind of pause the sound stays listed although nothing is heard, so the list and
  // IsPlaying may disagree.
  EXPECT_EQ(m->getAudibleSounds(), Sounds{s});
  s->Play();
  EXPECT_TRUE(m->IsPlaying(pop));
  s->Stop();
  EXPECT_FALSE(m->IsPlaying(pop));
  s->Play();
  // The stop rewound the sound, so the whole second has to play: 60 frames to completion, after
  // which it leaves the list.
  step(60);
  EXPECT_FALSE(m->IsPlaying(pop));
  EXPECT_TRUE(m->getAudibleSounds().empty());
}

TEST_F(SoundManagerTest, FindsPlayingSoundsByNameAndLayer) {
  auto m = manager();
  auto hello = clip("hello", 3.0, SoundManager::VOICE);
  auto pop = clip("pop", 3.0);
  auto a = m->Play(hello);
  auto b = m->Play(pop);
  auto c = m->Play(hello);
  // Matches come back in the order they were played, and the layer may be given by name or as an
  // object. As elsewhere, the case of a name counts.
  EXPECT_EQ(m->getAudibleSoundsByLayer("VOICE"), (Sounds{a, c}));
  EXPECT_EQ(m->getAudibleSoundsByLayer(*m->defaultLayer), Sounds{b});
  EXPECT_TRUE(m->getAudibleSoundsByLayer("voice").empty());
  EXPECT_EQ(m->getAudibleSoundByName("pop"), Sounds{b});
  a->Stop();
  EXPECT_EQ(m->getAudibleSoundByName("hello"), Sounds{c});
}

TEST_F(SoundManagerTest, NewSourcesGoToTheMixerGroupKeptAcrossResets) {
  auto mixer = platform::AudioMixer::create("Main");
  auto group = mixer->addGroup("Effects");
  SoundManager::setMixer(group);
  // The group is set on the class, so the manager built after this reset still gives it to new
  // sources.
  SoundManager::reset();
  auto s = manager()->Play(clip("pop", 1.0));
  auto* source = host().getComponent<platform::AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->outputAudioMixerGroup(), group);
  EXPECT_TRUE(s->isPlaying());
}

TEST_F(SoundManagerTest, PlaysAfterADelay) {
  auto m = manager();
  auto pop = clip("pop", 3.0);
  auto& processor = SoundManager::getProcessor(host());
  // A second request returns the processor already on the object.
  EXPECT_EQ(&SoundManager::getProcessor(host()), &processor);
  // PlayWithDelay only returns a routine; nothing is timed or played until a processor runs it.
  processor.startRoutine(m->PlayWithDelay(pop, 0.5f));
  // Half a second is 30 frames, so after 29 the clip must still be silent, and the next step
  // starts it.
  step(29);
  EXPECT_FALSE(m->IsPlaying(pop));
  step();
  EXPECT_TRUE(m->IsPlaying(pop));
}

}  // namespace
}  // namespace sound_test
