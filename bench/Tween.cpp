// Cost of one tween step with 10,000 tweens running, and the allocations a step makes.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/AllocationCount.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Engine.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/ValueTweens.h"

using namespace platform;

namespace {

constexpr int COUNT = 10000;
constexpr double FRAME = 1.0 / 60.0;

std::unique_ptr<Engine> makeEngine() {
  return std::make_unique<Engine>(std::make_unique<headless::HeadlessBackend>(FRAME));
}

// Endless yoyo loops, so the set of running tweens stays the same for the whole run.
template <class Start>
void tweenStep(benchmark::State& state, Start start) {
  auto engine = makeEngine();
  for (int i = 0; i < COUNT; ++i) start(SceneObject::create("t"), i).setLoops(Tween::INFINITE_LOOPS, LoopType::YOYO);
  engine->step();
  TweenRunner& runner = TweenRunner::current();
  if (runner.activeCount() != COUNT) state.SkipWithError("tweens did not start");
  long long before = bench::allocations.load();
  for (auto _ : state) runner.step(FRAME, FRAME);
  long long made = bench::allocations.load() - before;
  state.counters["ns_per_tween_step"] = benchmark::Counter(
      static_cast<double>(COUNT) / 1e9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["allocations_per_step"] = static_cast<double>(made) / static_cast<double>(state.iterations());
}

void BM_PositionTweenStep(benchmark::State& state) {
  tweenStep(state, [](SceneObject& o, int i) {
    return tweenPosition(o.transform(), {static_cast<float>(i % 100), 5, 0}, 0.5 + (i % 7) * 0.1);
  });
}
BENCHMARK(BM_PositionTweenStep)->Unit(benchmark::kMicrosecond);

// A float through a getter and setter, with an on-update callback.
void BM_ValueTweenStep(benchmark::State& state) {
  static float values[COUNT];
  static long long updates = 0;
  tweenStep(state, [](SceneObject& o, int i) {
    float* v = &values[i];
    return tweenValue<float>(
               &o, [v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.75)
        .setEase(Ease::IN_OUT_BACK)
        .onUpdate([] { ++updates; });
  });
  benchmark::DoNotOptimize(updates);
}
BENCHMARK(BM_ValueTweenStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
