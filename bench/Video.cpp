// Decoding speed of the FFmpeg video backend and the cost of mixing sounds on OpenAL Soft.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioServer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/OpenAlAudioDriver.h"
#include "platform/testing/EngineTest.h"
#include "platform/testing/media/TestMedia.h"
#include "platform/video/FfmpegDecoder.h"

namespace {

using platform::FfmpegDecoder;

// The whole 10 s 1280x720 H.264 + AAC movie through the backend's decoding path: demuxing,
// pictures to RGBA, sound resampled. "x_realtime" is movie seconds decoded per second.
void decodeMovie720p(benchmark::State& state) {
  const auto file = platform::testing::testMedia("movie-720p.mp4");
  double length = 0;
  std::vector<platform::Color32> pixels;
  std::vector<int16_t> samples;
  int64_t pictures = 0;
  for (auto _ : state) {
    std::string error;
    auto decoder = FfmpegDecoder::open(file, true, error);
    if (!decoder) {
      state.SkipWithError(error.c_str());
      return;
    }
    length = decoder->info().length;
    double pts = 0;
    bool picture = true, sound = true;
    while (picture || sound) {
      if (picture) picture = decoder->nextPicture(pixels, pts) == FfmpegDecoder::Result::OK;
      if (picture) ++pictures;
      if (sound) sound = decoder->nextSound(samples, pts) == FfmpegDecoder::Result::OK;
    }
    benchmark::DoNotOptimize(pixels.data());
  }
  state.counters["x_realtime"] = benchmark::Counter(length, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["pictures"] = benchmark::Counter(static_cast<double>(pictures), benchmark::Counter::kAvgIterations);
}
BENCHMARK(decodeMovie720p)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// One second of output from 16 playing sources (mono 44.1 kHz clips, resampled to 48 kHz),
// mixed by an OpenAL loopback device in 60 frames, the audio server's work included. The CPU
// time per iteration is the cost of one second of sound.
void mix16Sources(benchmark::State& state) {
  constexpr int RATE = 48000;
  constexpr int FRAMES_PER_SECOND = 60;
  auto engine = platform::testing::makeHeadlessEngine();
  auto loopback = platform::OpenAlAudioDriver::openLoopback(RATE);
  auto* device = loopback.get();
  platform::AudioServer::current().setDriver(std::move(loopback));
  for (int i = 0; i < 16; ++i) {
    const int samples = 44100 * (1 + i % 3);
    std::vector<float> pcm(static_cast<size_t>(samples));
    for (int s = 0; s < samples; ++s) pcm[static_cast<size_t>(s)] = 0.2f * std::sin(0.05f * (i + 1) * s);
    auto& source = platform::SceneObject::create("Source").addComponent<platform::AudioSource>();
    source.setClip(platform::AudioClip::create("clip" + std::to_string(i), samples, 1, 44100, pcm));
    source.setLoop(true);
    source.setVolume(0.5f);
    source.play();
  }
  std::vector<int16_t> out(static_cast<size_t>(RATE / FRAMES_PER_SECOND) * 2);
  for (auto _ : state) {
    for (int f = 0; f < FRAMES_PER_SECOND; ++f) {
      engine->step();
      device->render(out);
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["voices"] = static_cast<double>(device->voiceCount());
}
BENCHMARK(mix16Sources)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
