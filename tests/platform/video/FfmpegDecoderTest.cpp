/*
 * Reads a small test movie straight through the decoder, with no player or engine around it.
 * Pictures and sound are pulled by separate calls until one returns something other than OK, and
 * both kinds carry their time in seconds. The cases cover a full read, seeking forward and back,
 * opening without sound, and files that must be refused with an error text.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/testing/media/TestMedia.h"
#include "platform/video/FfmpegDecoder.h"

using namespace platform;
using platform::testing::testMedia;

namespace {

size_t distinctColours(const std::vector<Color32>& pixels) {
  std::set<uint32_t> seen;
  for (const auto& c : pixels) seen.insert(uint32_t{c.r} << 24 | uint32_t{c.g} << 16 | uint32_t{c.b} << 8 | c.a);
  return seen.size();
}

TEST(FfmpegDecoderTest, DecodesEveryPictureAndTheWholeSound) {
  std::string error;
  auto decoder = FfmpegDecoder::open(testMedia("movie.mp4"), true, error);
  ASSERT_TRUE(decoder) << error;
  EXPECT_TRUE(decoder->hasSound());
  EXPECT_EQ(decoder->info().width, 320);
  EXPECT_EQ(decoder->info().height, 240);

  std::vector<Color32> pixels;
  double pts = -1;
  ASSERT_EQ(decoder->nextPicture(pixels, pts), FfmpegDecoder::Result::OK);
  EXPECT_EQ(pixels.size(), 320u * 240u);
  EXPECT_NEAR(pts, 0.0, 1e-6);
  EXPECT_GT(distinctColours(pixels), 10u) << "the test picture has colour bars";
  EXPECT_EQ(pixels[0].a, 255);

  // Starts at 1 for the picture taken above; 59 more from the loop make the 60 of two seconds at
  // 30 a second.
  int pictures = 1;
  double last = pts;
  while (decoder->nextPicture(pixels, pts) == FfmpegDecoder::Result::OK) {
    EXPECT_NEAR(pts - last, 1.0 / 30, 1e-6);
    last = pts;
    ++pictures;
  }
  EXPECT_EQ(pictures, 60);

  std::vector<int16_t> samples;
  size_t frames = 0;
  double first = -1;
  int16_t peak = 0;
  while (decoder->nextSound(samples, pts) == FfmpegDecoder::Result::OK) {
    if (first < 0) first = pts;
    // Two values, one per channel, make one frame, so frames divided by SOUND_RATE gives seconds.
    frames += samples.size() / 2;
    for (int16_t v : samples) peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(v)));
  }
  EXPECT_NEAR(first, 0.0, 0.03);
  EXPECT_NEAR(static_cast<double>(frames) / FfmpegDecoder::SOUND_RATE, 2.0, 0.05);
  EXPECT_GT(peak, 1000) << "the tone is heard";
  EXPECT_TRUE(decoder->error().empty());
}

TEST(FfmpegDecoderTest, ASeekStartsBothStreamsAtTheTarget) {
  std::string error;
  auto decoder = FfmpegDecoder::open(testMedia("movie.mp4"), true, error);
  ASSERT_TRUE(decoder) << error;
  std::vector<Color32> pixels;
  std::vector<int16_t> samples;
  double pts = 0;
  for (int i = 0; i < 5; ++i) ASSERT_EQ(decoder->nextPicture(pixels, pts), FfmpegDecoder::Result::OK);

  ASSERT_TRUE(decoder->seek(1.0));
  ASSERT_EQ(decoder->nextPicture(pixels, pts), FfmpegDecoder::Result::OK);
  // The tolerance is half a picture's time: the picture at 1.0 s passes, its neighbours 1/30 s
  // away do not.
  EXPECT_NEAR(pts, 1.0, 1.0 / 60);
  ASSERT_EQ(decoder->nextSound(samples, pts), FfmpegDecoder::Result::OK);
  EXPECT_NEAR(pts, 1.0, 1e-3);

  // Going back to 0 after a forward seek must give the first picture again, not go on from 1.0 s.
  ASSERT_TRUE(decoder->seek(0));
  ASSERT_EQ(decoder->nextPicture(pixels, pts), FfmpegDecoder::Result::OK);
  EXPECT_NEAR(pts, 0.0, 1e-6);
}

TEST(FfmpegDecoderTest, WithoutSoundOnlyPicturesAreDecoded) {
  std::string error;
  auto decoder = FfmpegDecoder::open(testMedia("movie.mp4"), false, error);
  ASSERT_TRUE(decoder) << error;
  EXPECT_FALSE(decoder->hasSound());
  EXPECT_TRUE(decoder->info().hasAudio) << "the file still has sound";
  std::vector<int16_t> samples;
  double pts = 0;
  // Sound that was not asked for reads as an ended stream, not as an error.
  EXPECT_EQ(decoder->nextSound(samples, pts), FfmpegDecoder::Result::END);
}

TEST(FfmpegDecoderTest, FilesThatAreNoMovieAreRefused) {
  for (const char* name : {"corrupt.mp4", "sound-only.mp4", "tone-stereo.ogg"}) {
    SCOPED_TRACE(name);
    std::string error;
    const auto file = testMedia("movie.mp4").parent_path() / name;
    EXPECT_FALSE(FfmpegDecoder::open(file, true, error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
