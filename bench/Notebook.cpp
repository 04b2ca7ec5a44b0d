#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "platform/backend/sdl/SdlRenderDevice.h"
#include "platform/core/Console.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Statics.h"
#include "platform/render/RenderService.h"
#include "platform/render/Resources.h"
#include "platform/render/Texture.h"
#include "platform/testing/EngineTest.h"
#include "scenes/NotebookContent.h"
#include "scenes/Scenes.h"
#include "src/events/MouseEventType.h"
#include "src/notebook/VirtualRevista.h"

using scenes::NotebookContent;
using VyrUtils::Interface::VirtualRevista::VirtualRevista;
using Clock = std::chrono::steady_clock;

namespace {

// The notebook scene as the app opens it, on the headless engine with the generated pictures.
struct Notebook {
  Notebook() {
    platform::Statics::resetAll();
    platform::Console::setEchoToStderr(false);
    engine = platform::testing::makeHeadlessEngine();
    platform::RenderService::current().setScreenSize(1280, 720);
    platform::Resources::setRoot(std::filesystem::path(WORKBOOK_ASSETS_DIR) / "Resources");
    scenes::registerAll();
    engine->scenes().loadScene(NotebookContent::SCENE);
    engine->step();
    engine->step();
    viewer = platform::findObjectsOfType<VirtualRevista>().front();
    viewer->pictures().finishPending();
  }
  ~Notebook() {
    engine.reset();
    platform::Statics::resetAll();
  }
  void settle() {
    viewer->pictures().finishPending();
    engine->step();
  }
  std::unique_ptr<platform::Engine> engine;
  VirtualRevista* viewer = nullptr;
};

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

// A turn between two double pages whose pictures are loaded: the cache pass, the areas of the
// new page read and made, and the neighbour that comes into reach sent to a worker.
static void BM_TurnOnCacheHit(benchmark::State& state) {
  Notebook nb;
  nb.viewer->LoadPage(10);
  nb.settle();
  bool forward = true;
  for (auto _ : state) {
    if (forward)
      nb.viewer->GoNext();
    else
      nb.viewer->GoPrev();
    forward = !forward;
    state.PauseTiming();
    nb.settle();
    state.ResumeTiming();
  }
}
// Fixed counts: the paused settling between turns decodes whole pages and would take minutes.
BENCHMARK(BM_TurnOnCacheHit)->Iterations(200)->Unit(benchmark::kMicrosecond);

// Forty turns, previews and detail views with the real pictures decoded; the longest frame
// (the action and the frame after it) and the most picture bytes alive at any time.
static void BM_LongestFrameOverFortyActions(benchmark::State& state) {
  double longest = 0;
  size_t peak = 0;
  for (auto _ : state) {
    Notebook nb;
    auto frame = [&](auto action) {
      auto start = Clock::now();
      action();
      nb.engine->step();
      longest = std::max(longest, millisecondsSince(start));
      peak = std::max(peak, platform::Texture::liveBytes());
    };
    for (int i = 0; i < 40; ++i) {
      auto* zone = nb.viewer->pageColliders[static_cast<size_t>(i % 4)].get();
      switch (i % 4) {
        case 1: frame([&] { nb.viewer->HandleMouseEvent(zone, events::MouseEventType::ENTER); }); break;
        case 2:
          frame([&] { nb.viewer->HandleMouseEvent(zone, events::MouseEventType::CLICK); });
          frame([&] { nb.viewer->DoCloseDetails(nullptr, events::MouseEventType::CLICK); });
          break;
        default: frame([&] { nb.viewer->GoNext(); }); break;
      }
      // A few frames between actions, paced as on a device, in which the worker decodes ahead.
      for (int k = 0; k < 6; ++k) {
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        frame([] {});
      }
    }
  }
  state.counters["longest_frame_ms"] = longest;
  state.counters["peak_picture_MB"] = static_cast<double>(peak) / 1e6;
}
BENCHMARK(BM_LongestFrameOverFortyActions)->Iterations(3)->Unit(benchmark::kMillisecond);

// A jump to a double page far from the cache: its picture and the first of its details decoded
// at once, in the frame of the jump.
static void BM_JumpToUncachedPage(benchmark::State& state) {
  Notebook nb;
  int target = 30;
  for (auto _ : state) {
    nb.viewer->LoadPage(target);
    nb.engine->step();
    state.PauseTiming();
    target = target == 30 ? 4 : 30;
    nb.settle();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_JumpToUncachedPage)->Iterations(40)->Unit(benchmark::kMillisecond);

// One frame of the notebook drawn by SDL's software renderer: the page on show already uploaded,
// or a page just decoded and drawn for the first time.
static void drawNotebook(benchmark::State& state, bool newPage) {
  Notebook nb;
  platform::sdl::SdlSurfaceDevice device(1280, 720);
  auto& render = platform::RenderService::current();
  render.setDevice(&device);
  render.render();
  auto page = nb.viewer->doublePageRenderer->sprite();
  for (auto _ : state) {
    if (newPage) {
      state.PauseTiming();
      // A copy is a texture the device has never seen.
      auto texture = std::make_shared<platform::Texture>(*page->texture());
      nb.viewer->doublePageRenderer->setSprite(platform::Sprite::create(texture, page->name()));
      state.ResumeTiming();
    }
    render.render();
  }
  render.setDevice(nullptr);
}
static void BM_DrawResidentPage(benchmark::State& state) { drawNotebook(state, false); }
static void BM_DrawNewPage(benchmark::State& state) { drawNotebook(state, true); }
BENCHMARK(BM_DrawResidentPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawNewPage)->Iterations(60)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
