/*
 * Checks SoundLayer and SoundClip without playing anything: both volumes are held within 0 to 1,
 * and clips are found by name. A clip and its layer refer to each other, and the two sides have to
 * agree whichever one makes the change.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SoundTest.h"
#include "src/sound/SoundLayer.h"

namespace sound_test {
namespace {

using SoundLayerTest = SoundTest;

TEST_F(SoundLayerTest, VolumeIsClampedAndAnnouncedOnEverySet) {
  SoundLayer layer("VOICE");
  EXPECT_FLOAT_EQ(layer.Volume(), 1.0f);
  std::vector<float> announced;
  layer.VolumeChangedEvent.subscribe([&](float v) { announced.push_back(v); });

  struct Case {
    float set;
    float stored;
  };
  // 0.5 comes twice because setting an unchanged value is announced again. The event carries the
  // stored value, so 1.5 is announced as 1.0.
  const Case cases[] = {{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1.0f, 1.0f}};
  std::vector<float> expected;
  for (const auto& c : cases) {
    layer.Volume(c.set);
    EXPECT_FLOAT_EQ(layer.Volume(), c.stored) << "set " << c.set;
    expected.push_back(c.stored);
  }
  EXPECT_EQ(announced, expected);
}

TEST_F(SoundLayerTest, RelativeVolumeIsClamped) {
  SoundClip sound(audio("pop", 1.0));
  sound.RelativeVolume(1.2f);
  EXPECT_FLOAT_EQ(sound.RelativeVolume(), 1.0f);
  sound.RelativeVolume(-3.0f);
  EXPECT_FLOAT_EQ(sound.RelativeVolume(), 0.0f);
  sound.RelativeVolume(0.4f);
  EXPECT_FLOAT_EQ(sound.RelativeVolume(), 0.4f);
}

TEST_F(SoundLayerTest, AClipBelongsToOneLayerAtATime) {
  auto voice = std::make_shared<SoundLayer>("VOICE");
  auto sfx = std::make_shared<SoundLayer>("SFX");
  auto pop = std::make_shared<SoundClip>(audio("pop", 1.0));
  auto bell = std::make_shared<SoundClip>(audio("bell", 1.0));

  voice->addSound(pop);
  voice->addSound(bell);
  EXPECT_EQ(pop->ParentLayer(), voice);
  EXPECT_EQ(voice->getSoundList(), (std::vector<std::shared_ptr<SoundClip>>{pop, bell}));

  // Setting the parent from the clip's side has the same effect as addSound: it leaves the old
  // layer's list and enters the new one's.
  pop->ParentLayer(sfx);
  EXPECT_FALSE(voice->hasSound(pop));
  EXPECT_TRUE(sfx->hasSound(pop));
  EXPECT_EQ(sfx->getSoundList().size(), 1u);

  // Adding to a second layer removes the clip from the first, and it is appended after pop.
  sfx->addSound(bell);
  EXPECT_EQ(voice->getSoundList().size(), 0u);
  EXPECT_EQ(sfx->getSoundList(), (std::vector<std::shared_ptr<SoundClip>>{pop, bell}));
}

TEST_F(SoundLayerTest, SoundsAreFoundByTheirClipsName) {
  auto layer = std::make_shared<SoundLayer>("SFX");
  auto pop = std::make_shared<SoundClip>(audio("pop", 1.0));
  // A clip without audio can sit on a layer. The lookup has to pass over it to reach pop, and an
  // empty name must not match it.
  auto empty = std::make_shared<SoundClip>(nullptr);
  layer->addSound(empty);
  layer->addSound(pop);
  EXPECT_EQ(layer->getSoundByName("pop"), pop);
  EXPECT_TRUE(layer->hasSound("pop"));
  EXPECT_FALSE(layer->hasSound("Pop"));
  EXPECT_EQ(layer->getSoundByName(""), nullptr);
}

}  // namespace
}  // namespace sound_test
