/*
 * Checks how audio clips come to be, from real media files, from a resource path or from float
 * samples, and what remains after unloading. A clip that cannot be loaded is returned as empty
 * with an error in the log, whereas bad arguments to create throw. Sample counts are per channel,
 * while the data holds the samples of all channels together.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/testing/EngineTest.h"
#include "platform/testing/media/TestMedia.h"

using namespace platform;
using platform::testing::testMedia;

namespace {

using AudioClipTest = platform::testing::EngineTest;

struct FileCase {
  const char* file;
  const char* name;
  int channels;
  int frequency;
  int samples;
};

TEST_F(AudioClipTest, ReadsLengthAndFormatFromRealFiles) {
  // The stereo file lasts 72000 / 48000 = 1.5 seconds and its data holds 72000 * 2 = 144000
  // values.
  const FileCase cases[] = {
      {"tone.wav", "tone", 1, 44100, 44100},
      {"tone-stereo.ogg", "tone-stereo", 2, 48000, 72000},
      {"tone.flac", "tone", 1, 22050, 11025},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    auto clip = AudioClip::loadFile(testMedia(c.file));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), c.name);
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->frequency(), c.frequency);
    EXPECT_EQ(clip->samples(), c.samples);
    EXPECT_DOUBLE_EQ(clip->length(), static_cast<double>(c.samples) / c.frequency);
    EXPECT_EQ(clip->data().size(), static_cast<size_t>(c.samples * c.channels));
  }
}

TEST_F(AudioClipTest, TheToneIsNotSilence) {
  auto clip = AudioClip::loadFile(testMedia("tone.wav"));
  ASSERT_TRUE(clip);
  int16_t peak = 0;
  for (int16_t v : clip->data()) peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(v)));
  // An eighth of 32768 is 4096, so 3000 leaves some margin and is still far from silence.
  EXPECT_GT(peak, 3000) << "ffmpeg makes its sine at an eighth of full scale";
}

TEST_F(AudioClipTest, LoadsByResourcePathUnderTheResourcesFolder) {
  // The folder holds both tone.wav at 44100 Hz and tone.flac at 22050 Hz, so the frequency tells
  // which of them was picked.
  AudioClip::setResourcesPath(testMedia("tone.wav").parent_path());
  auto clip = AudioClip::load("tone");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->frequency(), 44100) << "the .wav comes before the .flac of the same name";
  EXPECT_TRUE(console().empty());
}

TEST_F(AudioClipTest, MissingOrUnreadableFilesGiveNoneAndAnError) {
  AudioClip::setResourcesPath(tempDir());
  EXPECT_FALSE(AudioClip::load("Songs/cap1"));
  EXPECT_TRUE(logged(LogType::ERROR, "Audio clip not found: Songs/cap1"));
  EXPECT_FALSE(AudioClip::loadFile(testMedia("corrupt.mp4")));
  EXPECT_TRUE(logged(LogType::ERROR, "Cannot read audio file"));
  EXPECT_EQ(messages(LogType::ERROR).size(), 2u);
}

TEST_F(AudioClipTest, MadeFromPcm) {
  std::vector<float> pcm = {0.0f, 0.5f, -0.5f, 1.0f, -2.0f, 3.0f};
  auto clip = AudioClip::create("beep", 3, 2, 8000, pcm);
  EXPECT_EQ(clip->name(), "beep");
  EXPECT_EQ(clip->samples(), 3);
  EXPECT_DOUBLE_EQ(clip->length(), 3.0 / 8000);
  // 0.5 * 32767 is 16383.5, which rounds to 16384. Values beyond full scale are cut off, so -2.0
  // gives -32767 and 3.0 gives 32767 instead of wrapping round.
  const std::vector<int16_t> expected = {0, 16384, -16384, 32767, -32767, 32767};
  EXPECT_EQ(std::vector<int16_t>(clip->data().begin(), clip->data().end()), expected);

  // Four samples on two channels need 8 values and pcm has 6. The next call does match, 2 * 3 = 6,
  // so there it is the channel count that is refused.
  EXPECT_THROW(AudioClip::create("odd", 4, 2, 8000, pcm), std::invalid_argument);
  EXPECT_THROW(AudioClip::create("wide", 2, 3, 8000, pcm), std::invalid_argument);
  EXPECT_THROW(AudioClip::create("rate", 3, 2, 0, pcm), std::invalid_argument);
  EXPECT_THROW(AudioClip::create("negative", -1, 1, 8000, {}), std::invalid_argument);
}

TEST_F(AudioClipTest, UnloadFreesTheSamplesAndKeepsTheDescription) {
  auto clip = AudioClip::loadFile(testMedia("tone.wav"));
  ASSERT_TRUE(clip);
  clip->unload();
  EXPECT_FALSE(clip->isLoaded());
  EXPECT_TRUE(clip->data().empty());
  // The length outlives the samples: 44100 samples at 44100 Hz are still one second.
  EXPECT_DOUBLE_EQ(clip->length(), 1.0);

  auto& source = object("Speaker").addComponent<AudioSource>();
  source.setClip(clip);
  source.play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(logged(LogType::WARNING, "no loaded clip"));
}

}  // namespace
