#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Console.h"
#include "platform/core/Engine.h"
#include "scenes/Scenes.h"

namespace {

struct Options {
  bool headless = false;
  long long frames = -1;
};

void printHelp() {
  std::printf(
      "Usage: workbook [options]\n"
      "  --headless     run without a window or audio device\n"
      "  --frames N     stop after N frames\n"
      "  --version      print the version and exit\n"
      "  --help         print this text and exit\n");
}

bool parseCount(std::string_view text, long long& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  std::string s(text);
  long long v = std::strtoll(s.c_str(), &end, 10);
  if (*end != '\0' || v < 0) return false;
  out = v;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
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
    } else if (arg == "--frames" && i + 1 < argc) {
      if (!parseCount(argv[++i], options.frames)) {
        std::fprintf(stderr, "workbook: --frames needs a whole number of frames\n");
        return 2;
      }
    } else {
      std::fprintf(stderr, "workbook: unknown option '%s' (see --help)\n", argv[i]);
      return 2;
    }
  }

  platform::Console::setEchoToStderr(true);
  if (!options.headless) platform::Console::warning("This build has no window backend yet; running headless.");
  platform::Engine engine(std::make_unique<platform::headless::HeadlessBackend>());
  scenes::registerAll();
  engine.scenes().loadScene(scenes::FIRST_SCENE);
  engine.run(options.frames);
  return 0;
}
