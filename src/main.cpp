/*
 * Starts the workbook program: it reads the options, builds the backend and the engine, opens one
 * scene and runs it until the engine stops or the frame limit is reached. A wanted screenshot is
 * gathered by a hook during the run and written after it. The exit status is 0 on success, 1 when
 * the backend cannot be made or the picture cannot be written, and 2 for bad options or a scene
 * that is unknown or does not load.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "platform/app/CommandLine.h"
#include "platform/audio/AudioClip.h"
#include "platform/backend/sdl/Backends.h"
#include "platform/backend/sdl/SdlRenderDevice.h"
#include "platform/core/Console.h"
#include "platform/core/Engine.h"
#include "platform/input/InputService.h"
#include "platform/net/CurlEasy.h"
#include "platform/render/RenderService.h"
#include "platform/render/Resources.h"
#include "scenes/Scenes.h"

namespace {

struct Options {
  bool headless = false;
  bool fullscreen = false;
  // Negative means no limit. parseCount rejects negative input, so the command line cannot set
  // this value itself.
  long long frames = -1;
  std::string screenshot;
  std::string scene = scenes::FIRST_SCENE;
};

void printHelp() {
  std::printf(
      "Usage: workbook [options]\n"
      "  --headless         run without a window or audio device\n"
      "  --fullscreen       open the window over the whole screen\n"
      "  --frames N         stop after N frames\n"
      "  --screenshot FILE  write the last frame to FILE as PNG\n"
      "  --scene NAME       open the scene NAME instead of the first one\n"
      "  --version          print the version and exit\n"
      "  --help             print this text and exit\n");
}

// Accepts text only if strtoll consumes it to the end and the value is not negative: "120" gives
// 120, while "12x" stops at the x and "-3" is below 0. On failure out keeps its old value.
bool parseCount(std::string_view text, long long& out) {
  // Needed because strtoll leaves end on the terminator for empty text, which would otherwise pass
  // as 0.
  if (text.empty()) return false;
  char* end = nullptr;
  std::string s(text);
  long long v = std::strtoll(s.c_str(), &end, 10);
  if (*end != '\0' || v < 0) return false;
  out = v;
  return true;
}

// Keeps the picture of the frame that was drawn last; with a frame limit only that frame is read.
class Screenshot {
 public:
  // The hook holds this object's address, so the object must not move or go away while the engine
  // runs frames; main keeps it on the heap.
  Screenshot(platform::Engine& engine, long long lastFrame) {
    // After the render service's drawing, before the backend presents.
    engine.addFrameHook(
        platform::FramePhase::RENDER,
        [&engine, lastFrame, this] {
          // With a limit of 3, only the frame whose count is 3 is read back. Without a limit each
          // frame replaces the picture before it, since nobody knows in advance which one is last.
          if (lastFrame >= 0 && engine.timeState().frameCount != static_cast<uint64_t>(lastFrame)) return;
          if (auto* device = engine.service<platform::RenderService>().device()) picture_ = device->readPixels();
        },
        1000);
  }
  bool write(const std::string& path) const {
    // Still null if the hook never reached a device on a frame it wanted.
    if (!picture_) {
      platform::Console::error("No frame was drawn, so there is no screenshot to write");
      return false;
    }
    return picture_->savePng(path);
  }

 private:
  std::shared_ptr<platform::Texture> picture_;
};

}  // namespace

int main(int argc, char** argv) {
  platform::app::CommandLine::set(argc, argv);
  Options options;
  // Options are handled in order, so --help or --version ends the program at once, but a bad
  // option before it is reported first.
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      printHelp();
      return 0;
    } else if (arg == "--version") {
      std::printf("workbook %s\n", WORKBOOK_VERSION);
      return 0;
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--fullscreen") {
      options.fullscreen = true;
    } else if (arg == "--frames" && i + 1 < argc) {
      if (!parseCount(argv[++i], options.frames)) {
        std::fprintf(stderr, "workbook: --frames needs a whole number of frames\n");
        return 2;
      }
    } else if (arg == "--screenshot" && i + 1 < argc) {
      options.screenshot = argv[++i];
    } else if (arg == "--scene" && i + 1 < argc) {
      options.scene = argv[++i];
    } else {
      std::fprintf(stderr, "workbook: unknown option '%s' (see --help)\n", argv[i]);
      return 2;
    }
  }

  platform::Console::setEchoToStderr(true);
  std::unique_ptr<platform::Backend> backend;
  try {
    // libcurl's global set-up is not safe once other threads run, and the first request may come
    // from a worker.
    platform::net::ensureCurlGlobalInit();
    platform::sdl::SdlOptions window;
    window.fullscreen = options.fullscreen;
    backend = platform::makeBackend(options.headless ? "headless" : "sdl", window);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "workbook: %s\n", e.what());
    return 1;
  }
  platform::Engine engine(std::move(backend));
  engine.service<platform::InputService>();
  auto& render = engine.service<platform::RenderService>();
  // Headless draws nothing, unless a picture is asked for: then into memory.
  std::unique_ptr<platform::sdl::SdlSurfaceDevice> offscreen;
  // A device that already exists is left in place, and the screenshot is then read from that one.
  if (!options.screenshot.empty() && !render.device()) {
    offscreen = std::make_unique<platform::sdl::SdlSurfaceDevice>(render.screenWidth(), render.screenHeight());
    render.setDevice(offscreen.get());
  }
  std::unique_ptr<Screenshot> screenshot;
  if (!options.screenshot.empty()) screenshot = std::make_unique<Screenshot>(engine, options.frames);

  // Sound clips load from the same resources folder as every other asset.
  platform::AudioClip::setResourcesPath(platform::Resources::root());
  scenes::registerAll();
  // Scenes must be registered before this lookup. Checking the name here lets the message list the
  // names that would work.
  if (!scenes::findScene(options.scene)) {
    std::string known;
    for (const std::string& name : scenes::sceneNames()) known += " " + name;
    std::fprintf(stderr, "workbook: no scene named '%s'; the scenes are:%s\n", options.scene.c_str(), known.c_str());
    return 2;
  }
  if (!engine.scenes().loadScene(options.scene)) return 2;
  engine.run(options.frames);
  int status = screenshot && !screenshot->write(options.screenshot) ? 1 : 0;
  // The offscreen device is declared after the engine and so is destroyed before it; the render
  // service must let go of the pointer first.
  render.setDevice(nullptr);
  return status;
}
