// One whole order of N values from a randomizer that does not refill, as a game draws its
// questions: the last draws of an order find few values left and pick among them directly.
#include "src/gamekit/Randomizer.h"

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/Console.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineTest.h"
#include "src/gamekit/SemiRandom.h"
#include "src/gamekit/SimpleCalcGenerator.h"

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

// A game asks for a calculation between two frames; one that cannot be found costs every attempt.
struct Generator {
  std::unique_ptr<platform::Engine> engine = platform::testing::makeHeadlessEngine();
  MathUtil::SimpleCalcGenerator* generator = nullptr;

  explicit Generator(int lowestTerm) {
    platform::Console::setEchoToStderr(false);
    generator = &platform::SceneObject::create("Generator").addComponent<MathUtil::SimpleCalcGenerator>();
    generator->firstTermRange = VyrUtils::GameUtil::NumberRange(lowestTerm, 9);
    generator->secondTermRange = VyrUtils::GameUtil::NumberRange(lowestTerm, 9);
    generator->resultRange = VyrUtils::GameUtil::NumberRange(0, 18);
    generator->canHaveTrecere = false;
    generator->Configure();
  }
};

void generateCalcFailing(benchmark::State& state) {
  // Two terms of 5..9 always carry, and carrying is not allowed: every attempt is analysed and
  // refused.
  Generator g(5);
  for (auto _ : state) benchmark::DoNotOptimize(g.generator->GenerateCalc(true));
}
BENCHMARK(generateCalcFailing)->Unit(benchmark::kMillisecond);

void generateCalcSucceeding(benchmark::State& state) {
  Generator g(0);
  for (auto _ : state) benchmark::DoNotOptimize(g.generator->GenerateCalc(false));
}
BENCHMARK(generateCalcSucceeding)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
