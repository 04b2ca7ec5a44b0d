// The pointer processor's work in a frame with a held touch, hover events on, over a stack of
// pointer objects among 1,000 colliders; and the allocations that work makes.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocationCount.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Engine.h"
#include "platform/input/InputService.h"
#include "platform/input/InputSource.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "src/events/MouseEventProccessor.h"
#include "src/events/MouseEventSystem.h"

using namespace platform;

namespace {

constexpr int COLLIDERS = 1000;
constexpr int COLUMNS = 40;

// Hands over each queued event once. Draining appends to what `out` already holds and then empties
// the queue; without the clear, the same press would arrive again at every drain.
class HeldMouse : public InputSource {
 public:
  std::vector<InputEvent> queue;
  void drainEvents(std::vector<InputEvent>& out) override {
    out.insert(out.end(), queue.begin(), queue.end());
    queue.clear();
  }
};

// The event handlers capture `this` and the input service gets the address of `mouse`, so a Scene
// has to stay where it was built.
struct Scene {
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(std::make_unique<headless::HeadlessBackend>(1.0 / 60.0));
  HeldMouse mouse;
  long long events = 0;
  Vec3 probe;

  explicit Scene(int stacked) {
    SortingLayer::setLayers({"Layer1", "Layer2", "Layer3"});
    SceneObject& cam = SceneObject::create("Main Camera");
    cam.setTag(Camera::MAIN_CAMERA_TAG);
    cam.transform().setPosition({0, 0, -10});
    Camera& camera = cam.addComponent<Camera>();

    // A grid of plain colliders, and `stacked` pointer objects on different layers at its centre.
    for (int i = 0; i < COLLIDERS; ++i) {
      SceneObject& o = SceneObject::create("c");
      // Integer division gives the row: collider 0 lies at (-12, -7) and collider 999, in column
      // 39 of row 24, at (11.4, 7.4). Collider 500 lies at (0, 0.2), so its box also covers the
      // probed origin.
      o.transform().setPosition({(i % COLUMNS) * 0.6f - 12, (i / COLUMNS) * 0.6f - 7});
      o.addComponent<BoxCollider2D>().setSize({0.5f, 0.5f});
    }
    for (int i = 0; i < stacked; ++i) {
      SceneObject& o = SceneObject::create("p");
      // A box of side 1 around (0.1, 0.1) reaches from -0.4 to 0.6 on both axes and so contains
      // the origin, where the probe points.
      o.transform().setPosition({0.1f, 0.1f});
      o.addComponent<BoxCollider2D>().setSize({1, 1});
      auto& renderer = o.addComponent<SpriteRenderer>();
      // Layers repeat after three objects, but the order is the index, so no two objects tie: of
      // eight, numbers 0, 3 and 6 share Layer1 with orders 0, 3 and 6.
      renderer.setSortingLayerName("Layer" + std::to_string(1 + i % 3));
      renderer.setSortingOrder(i);
      o.addComponent<events::MouseEventSystem>().MouseEvent.subscribe(
          [this](SceneObject*, events::MouseEventType) { ++events; });
    }
    events::MouseEventProccessor::Instance().captureMouseMouveEvents = true;

    probe = camera.worldToScreenPoint({0, 0, 0});
    engine->service<InputService>().setSource(&mouse);
    // No release is ever queued, so the button stays down for the whole benchmark.
    mouse.queue.push_back(InputEvent::mouseButton(0, true, {probe.x, probe.y}));
    engine->step();  // DOWN and ENTER
    engine->step();  // held from here on: PRESSED and OVER every frame
  }
};

void BM_HeldTouchHoverStep(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  auto& processor = events::MouseEventProccessor::Instance();
  // One call before the count starts, so that what only a first call allocates is left out. The
  // event count is reset after it to cover the timed loop alone.
  processor.CheckPosition(scene.probe);
  scene.events = 0;
  long long before = bench::allocations.load();
  for (auto _ : state) processor.CheckPosition(scene.probe);
  long long made = bench::allocations.load() - before;
  // Without events the loop would have timed a probe that misses the stack, so the run is reported
  // as an error and not as a fast result.
  if (scene.events == 0) state.SkipWithError("no pointer events were sent");
  state.counters["allocations_per_frame"] = static_cast<double>(made) / static_cast<double>(state.iterations());
  state.counters["events_per_frame"] = static_cast<double>(scene.events) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HeldTouchHoverStep)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
