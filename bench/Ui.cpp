/*
 * Builds a grid of labelled buttons and times two separate costs of it: a whole engine step
 * without a display, and drawing alone into a software surface. Both benchmarks take the button
 * count from their argument and run one engine step before timing, so first-frame work stays out
 * of the result. The drawing benchmark then leaves the engine still and repeats only the render
 * call.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/backend/sdl/SdlRenderDevice.h"
#include "platform/core/SceneObject.h"
#include "platform/render/RenderService.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {
// A menu-sized screen: `count` labelled buttons in a grid on a canvas scaled from 1920x1080.
void buildMenu(Engine& engine, int count) {
  auto& root = engine.createObject("Canvas");
  root.addComponent<Canvas>();
  auto& scaler = root.addComponent<CanvasScaler>();
  scaler.setScaleMode(CanvasScaler::ScaleMode::SCALE_WITH_SCREEN_SIZE);
  scaler.setReferenceResolution({1920, 1080});
  for (int i = 0; i < count; ++i) {
    auto& o = engine.createObject("Button", &root);
    auto& r = RectTransform::require(o);
    r.setAnchorMin({0, 1});
    r.setAnchorMax({0, 1});
    // Ten buttons to a row, measured from the top left corner with y negative going down. Button
    // 23 is in column 3 of row 2, at x = 60 + 540 = 600 and y = -60 - 200 = -260. Steps of 180 and
    // 100 leave gaps of 20 around a 160x80 button.
    r.setAnchoredPosition({60.0f + 180.0f * static_cast<float>(i % 10), -60.0f - 100.0f * static_cast<float>(i / 10)});
    r.setSizeDelta({160, 80});
    o.addComponent<Image>().setColor({0.2f, 0.4f, 0.8f, 1});
    o.addComponent<Button>();
    auto& label = engine.createObject("Label", &o);
    auto& lr = RectTransform::require(label);
    lr.setAnchorMin({0, 0});
    lr.setAnchorMax({1, 1});
    // With the anchors on opposite corners, a zero size delta makes the label exactly as large as
    // its button.
    lr.setSizeDelta({0, 0});
    auto& t = label.addComponent<Text>();
    t.setText("Capitolul " + std::to_string(i + 1));
    t.setAlignment(TextAnchor::MIDDLE_CENTER);
    t.setResizeTextForBestFit(true);
    t.setRaycastTarget(false);
  }
}
}  // namespace

// Layout and pointer routing of one headless frame.
static void BM_UiFrameHeadless(benchmark::State& state) {
  auto engine = platform::testing::makeHeadlessEngine();
  buildMenu(*engine, static_cast<int>(state.range(0)));
  engine->step();
  for (auto _ : state) engine->step();
  state.counters["buttons"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_UiFrameHeadless)->Arg(60)->Unit(benchmark::kMicrosecond);

// The same menu drawn by SDL's software renderer into a 1280x720 picture.
static void BM_UiDrawSoftware(benchmark::State& state) {
  auto engine = platform::testing::makeHeadlessEngine();
  sdl::SdlSurfaceDevice device(1280, 720);
  auto& render = engine->service<RenderService>();
  render.setDevice(&device);
  buildMenu(*engine, static_cast<int>(state.range(0)));
  engine->step();  // lays out, draws the labels' pictures and uploads them
  for (auto _ : state) render.render();
  state.counters["buttons"] = static_cast<double>(state.range(0));
  // The device is a local declared after the engine and so is destroyed first; detaching it keeps
  // the render service from holding a dangling pointer.
  render.setDevice(nullptr);
}
BENCHMARK(BM_UiDrawSoftware)->Arg(60)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
