// Lines per second through the logging facade to the general log file, beside a plain loop
// that writes and flushes the same lines to a file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Engine.h"
#include "platform/storage/Folders.h"
#include "src/common/logging/VYRLogger.h"

using namespace VyrUtils::Common::Logging;
namespace fs = std::filesystem;

namespace {

const std::string LINE = "Saved settings file workbook.sav with 14 keys";

// The static is initialised once, even with several threads calling, and the process id keeps two
// runs at the same time apart.
fs::path folder() {
  static fs::path p = [] {
    fs::path d = fs::temp_directory_path() / ("workbook-bench-logging-" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
  }();
  return p;
}

void facadeLines(benchmark::State& state) {
  static platform::Engine* engine = nullptr;
  // The library calls this function several times and on up to eight threads. Thread 0 alone sets
  // up, and the others wait for it at the start of the timed loop, so the setup must stay above
  // that loop. The static pointer keeps later calls from building a second engine.
  if (state.thread_index() == 0 && !engine) {
    engine = new platform::Engine(std::make_unique<platform::headless::HeadlessBackend>());
    platform::storage::Folders::setPersistentDataPath(folder());
    platform::Console::setEchoToStderr(false);
    VYRLogger::Init();
  }
  for (auto _ : state) VYRLogger::Log(LINE, "SAVE_FILE");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(facadeLines)->Name("BM_FacadeToFile")->Threads(1)->Threads(8)->UseRealTime();

void plainLines(benchmark::State& state) {
  std::ofstream out(folder() / "plain.log", std::ios::app | std::ios::binary);
  for (auto _ : state) {
    // The stamp and the trace are literal text, so the loop pays for writing and flushing but not
    // for formatting them.
    out << "[12-00-00][SAVE_FILE] " << LINE << "\nat Bench.Loop\n\n";
    out.flush();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(plainLines)->Name("BM_PlainWriteAndFlush")->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
