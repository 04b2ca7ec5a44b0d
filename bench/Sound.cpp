// Cost of SoundManager::Play on a full kept list: reusing an idle source among the kept ones,
// and the sweep that every play runs once the list has reached its threshold.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Console.h"
#include "platform/storage/Folders.h"
#include "platform/testing/EngineTest.h"
#include "src/sound/SoundManager.h"

namespace {

using VyrUtils::Sound::AudibleSound;
using VyrUtils::Sound::SoundClip;
using VyrUtils::Sound::SoundManager;

std::shared_ptr<platform::AudioClip> longClip(const std::string& name) {
  constexpr int FREQUENCY = 100;
  std::vector<float> pcm(100 * FREQUENCY);
  return platform::AudioClip::create(name, static_cast<int>(pcm.size()), 1, FREQUENCY, pcm);
}

// A headless engine whose manager hosts `kept` sounds of one clip, all playing.
struct Setup {
  std::unique_ptr<platform::Engine> engine = platform::testing::makeHeadlessEngine();
  std::shared_ptr<SoundManager> manager;
  std::shared_ptr<SoundClip> clip;
  std::vector<std::shared_ptr<AudibleSound>> sounds;

  explicit Setup(int kept) {
    static const auto folder =
        std::filesystem::temp_directory_path() / ("workbook-bench-sound-" + std::to_string(::getpid()));
    platform::storage::Folders::setPersistentDataPath(folder);
    platform::Console::setEchoToStderr(false);
    SoundManager::reset();
    manager = SoundManager::getInstance();
    clip = manager->addSound(longClip("voice"));
    for (int i = 0; i < kept; ++i) sounds.push_back(manager->Play(clip));
  }
  ~Setup() {
    sounds.clear();
    SoundManager::reset();
  }
};

// 199 kept sounds, the most among which reuse works: at 200 the sweep first reclaims every idle
// source. Each batch stops them all and plays them again by reuse; the walk for the last idle
// sound grows by one with every play.
void playReusing(benchmark::State& state) {
  constexpr int KEPT = 199;
  Setup setup(KEPT);
  auto* host = setup.manager->DefaultSceneObject();
  for (auto _ : state) {
    state.PauseTiming();
    setup.manager->StopAll();
    setup.engine->step();  // lets the scheduler drop the cancelled waits
    state.ResumeTiming();
    for (int i = 0; i < KEPT; ++i) benchmark::DoNotOptimize(setup.manager->Play(setup.clip, host, true));
  }
  if (setup.manager->getAudibleSounds().size() != KEPT) state.SkipWithError("reuse made new sounds");
  state.SetItemsProcessed(state.iterations() * KEPT);
  state.counters["ns_per_play"] = benchmark::Counter(static_cast<double>(state.iterations() * KEPT),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(playReusing)->Name("BM_PlayReusingAmong199Kept")->Unit(benchmark::kMicrosecond);

// 200 kept sounds that all play: every play sweeps the whole list first and then makes a new
// sound and source, which is stopped again so the next sweep reclaims it.
void playAtThreshold(benchmark::State& state) {
  Setup setup(200);
  int64_t plays = 0;
  for (auto _ : state) {
    auto played = setup.manager->Play(setup.clip);
    played->Stop();
    if (++plays % 256 == 0) {
      state.PauseTiming();
      setup.engine->step();  // the deferred destroys of the reclaimed sources
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(playAtThreshold)->Name("BM_PlayAtThresholdAllPlaying");

// The play that meets 200 idle kept sounds: it reclaims all of them first.
void sweepOfIdle(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto setup = std::make_unique<Setup>(200);
    setup->manager->StopAll();
    setup->sounds.clear();
    state.ResumeTiming();
    benchmark::DoNotOptimize(setup->manager->Play(setup->clip));
    state.PauseTiming();
    setup.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(sweepOfIdle)->Name("BM_PlayThatSweeps200Idle")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
