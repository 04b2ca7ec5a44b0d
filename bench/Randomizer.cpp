// One whole order of N values from a randomizer that does not refill, as a game draws its
// questions: the last draws of an order find few values left and pick among them directly.
#include "src/gamekit/Randomizer.h"

#include <benchmark/benchmark.h>

#include "src/gamekit/SemiRandom.h"

namespace {

using VyrUtils::GameUtil::Randomizer;

void wholeOrder(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Randomizer r(0, n - 1, false);
    for (int i = 0; i < n; ++i) benchmark::DoNotOptimize(r.getRandom(false));
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(wholeOrder)->Arg(10)->Arg(100)->Arg(1000);

void semiRandomDraw(benchmark::State& state) {
  Randomizer r = Randomizer::CreateRandomizer<VyrUtils::GameUtil::RandomizerRules::SemiRandom>(0, 3, false);
  for (auto _ : state) benchmark::DoNotOptimize(r.getRandom(false));
}
BENCHMARK(semiRandomDraw);

}  // namespace

BENCHMARK_MAIN();
