// Per-call costs of the frame loop: component updates, routine resumes and delayed calls.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Engine.h"

using namespace platform;

namespace {

constexpr int COUNT = 10000;

std::unique_ptr<Engine> makeEngine() {
  return std::make_unique<Engine>(std::make_unique<headless::HeadlessBackend>(1.0 / 60.0));
}

struct Ticker : Component {
  int ticks = 0;
  void update() override { ++ticks; }
};

// The loop has no end, so each routine is still there to resume in every timed frame. If it
// returned, perCall would go on dividing by COUNT resumes that no longer happen.
Routine everyFrame() {
  for (;;) co_yield nullptr;
}

// The library multiplies the value by the iterations, divides by the seconds and inverts the
// result. With 10,000 calls in a frame of 50 us: 1e-5 / 5e-5 = 0.2, inverted 5 ns per call.
void perCall(benchmark::State& state, int callsPerFrame) {
  state.counters["ns_per_call"] =
      benchmark::Counter(static_cast<double>(callsPerFrame) / 1e9,
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ComponentUpdate(benchmark::State& state) {
  auto engine = makeEngine();
  for (int i = 0; i < COUNT; ++i) SceneObject::create("t").addComponent<Ticker>();
  // Keeps the first frame of the new components out of the timing.
  engine->step();
  for (auto _ : state) engine->step();
  perCall(state, COUNT);
}
BENCHMARK(BM_ComponentUpdate)->Unit(benchmark::kMicrosecond);

void BM_RoutineResume(benchmark::State& state) {
  auto engine = makeEngine();
  for (int i = 0; i < COUNT; ++i) SceneObject::create("r").addComponent<Component>().startRoutine(everyFrame());
  engine->step();
  for (auto _ : state) engine->step();
  perCall(state, COUNT);
}
BENCHMARK(BM_RoutineResume)->Unit(benchmark::kMicrosecond);

void BM_DelayedCall(benchmark::State& state) {
  auto engine = makeEngine();
  int calls = 0;
  // Each repeats every frame, so a frame runs COUNT delayed calls.
  for (int i = 0; i < COUNT; ++i)
    SceneObject::create("d").addComponent<Component>().invokeRepeating("tick", 0, 1.0 / 120.0, [&] { ++calls; });
  // The interval of 1/120 is half the 1/60 given to the backend, so no call skips a frame, as the
  // division by COUNT needs.
  engine->step();
  for (auto _ : state) engine->step();
  perCall(state, COUNT);
  benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_DelayedCall)->Unit(benchmark::kMicrosecond);

// The fixed cost of a step, which the per-call figures above also contain, spread over COUNT.
void BM_EmptyFrame(benchmark::State& state) {
  auto engine = makeEngine();
  for (auto _ : state) engine->step();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
