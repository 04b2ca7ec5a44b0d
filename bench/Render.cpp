/*
 * Times the drawing of a crowded but unchanging scene: all objects are placed before the loop, and
 * the loop only asks the render service to draw them again. The service draws into a local surface
 * device that it knows by pointer, so the device is attached before the first step and detached
 * before the function ends. The number of sprites comes from the benchmark argument.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "platform/backend/sdl/SdlRenderDevice.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/PlaceholderSprites.h"
#include "platform/render/RenderService.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"

using namespace platform;

// One frame of 2,000 sprites (64 to 128 pixels across, a few rotated, over four layers) drawn
// by SDL's software renderer into a 1280x720 picture.
static void BM_RenderSprites(benchmark::State& state) {
  auto engine = platform::testing::makeHeadlessEngine();
  sdl::SdlSurfaceDevice device(1280, 720);
  auto& render = engine->service<RenderService>();
  render.setDevice(&device);
  SortingLayer::setLayers({"Back", "Middle", "Front"});

  auto& cam = engine->createObject("Camera");
  cam.setTag(Camera::MAIN_CAMERA_TAG);
  cam.transform().setPosition({0, 0, -10});
  cam.addComponent<Camera>();

  std::shared_ptr<Sprite> sprites[] = {PlaceholderSprites::circle(64), PlaceholderSprites::star(96),
                                       PlaceholderSprites::roundedRectangle(128, 96, 16),
                                       PlaceholderSprites::heart(80)};
  const char* layers[] = {"Default", "Back", "Middle", "Front"};
  // The fixed seed gives the same scene in every run of a build. The braced lists below evaluate
  // from left to right, so the order of the draws is fixed too.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> x(-8.9f, 8.9f), y(-5, 5), unit(0, 1);
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto& o = engine->createObject("Sprite");
    o.transform().setPosition({x(random), y(random), 0});
    if (i % 8 == 0) o.transform().setLocalEulerAngles({0, 0, 360 * unit(random)});
    auto& r = o.addComponent<SpriteRenderer>();
    r.setSprite(sprites[i % 4]);
    r.setColor({unit(random), unit(random), unit(random), 1});
    r.setSortingLayerName(layers[i % 4]);
    // Many sprites tie: with 2,000, each layer holds 500 on five different orders, 100 on each.
    r.setSortingOrder(i % 10);
  }
  engine->step();  // uploads the textures

  for (auto _ : state) render.render();
  state.counters["sprites"] = count;
  // The device is destroyed before the engine, being declared after it, so the service must let go
  // of it here.
  render.setDevice(nullptr);
}
BENCHMARK(BM_RenderSprites)->Arg(2000)->Unit(benchmark::kMillisecond);
