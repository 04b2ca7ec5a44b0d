// Point queries as the pointer processor makes them every frame, among 1,000 colliders.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"

using namespace platform;

namespace {

constexpr int COLLIDERS = 1000;
constexpr int COLUMNS = 40;
constexpr int PROBES = 256;

struct Scene {
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(std::make_unique<headless::HeadlessBackend>(1.0 / 60.0));
  std::vector<Vec2> probes;
  SceneObject* mover = nullptr;
  std::vector<SceneObject*> movers;

  Scene() {
    // A grid of boxes and circles 0.5 wide on a 0.6 pitch, half of them turned, some overlapping.
    for (int i = 0; i < COLLIDERS; ++i) {
      SceneObject& o = SceneObject::create("c");
      o.transform().setPosition({(i % COLUMNS) * 0.6f, (i / COLUMNS) * 0.6f});
      if (i % 2) o.transform().setLocalEulerAngles({0, 0, 30});
      if (i % 3)
        o.addComponent<BoxCollider2D>().setSize({0.5f, 0.5f});
      else
        o.addComponent<CircleCollider2D>().setRadius(0.35f);
      if (i == COLLIDERS / 2) mover = &o;
      if (i % (COLLIDERS / 10) == 7) movers.push_back(&o);
    }
    for (int i = 0; i < PROBES; ++i) probes.push_back({(i * 37 % 400) * 0.06f, (i * 53 % 250) * 0.06f});
    engine->step();
  }
};

void perQuery(benchmark::State& state) {
  state.counters["ns_per_query"] =
      benchmark::Counter(1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_OverlapPoint(benchmark::State& state) {
  Scene scene;
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(Physics2D::overlapPoint(scene.probes[i++ % PROBES]));
  perQuery(state);
}
BENCHMARK(BM_OverlapPoint);

// The pointer processor's form: every collider under the point, into a reused buffer.
void BM_RaycastAllZeroDirection(benchmark::State& state) {
  Scene scene;
  std::vector<RaycastHit2D> hits;
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(Physics2D::raycastAll(scene.probes[i++ % PROBES], {0, 0}, 0, hits));
  perQuery(state);
}
BENCHMARK(BM_RaycastAllZeroDirection);

// An object moved before every query, so each query first brings that collider up to date.
void BM_OverlapPointAfterAMove(benchmark::State& state) {
  Scene scene;
  size_t i = 0;
  for (auto _ : state) {
    scene.mover->transform().setPosition({static_cast<float>(i % 7), 3});
    benchmark::DoNotOptimize(Physics2D::overlapPoint(scene.probes[i++ % PROBES]));
  }
  perQuery(state);
}
BENCHMARK(BM_OverlapPointAfterAMove);

// Ten objects moved before every query, as while a few things tween.
void BM_OverlapPointAfterTenMoves(benchmark::State& state) {
  Scene scene;
  size_t i = 0;
  for (auto _ : state) {
    for (size_t m = 0; m < scene.movers.size(); ++m)
      scene.movers[m]->transform().setPosition({static_cast<float>((i + m) % 7), static_cast<float>(m)});
    benchmark::DoNotOptimize(Physics2D::overlapPoint(scene.probes[i++ % PROBES]));
  }
  perQuery(state);
}
BENCHMARK(BM_OverlapPointAfterTenMoves);

void BM_RaycastAcrossTheGrid(benchmark::State& state) {
  Scene scene;
  std::vector<RaycastHit2D> hits;
  size_t i = 0;
  for (auto _ : state) {
    Vec2 from = scene.probes[i++ % PROBES];
    benchmark::DoNotOptimize(Physics2D::raycastAll({-1, from.y}, {1, 0}, 30, hits));
  }
  perQuery(state);
}
BENCHMARK(BM_RaycastAcrossTheGrid);

}  // namespace

BENCHMARK_MAIN();
