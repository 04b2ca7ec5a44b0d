// One volume change end to end (the document encrypted, written to the file and to the preferences
// store, both atomically) beside the physical floor: one write and fsync of a file the same size.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Console.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/Folders.h"
#include "src/data/SaveDataManager.h"
#include "src/shell/config/ProductConfig.h"

namespace fs = std::filesystem;

namespace {

fs::path folder() {
  static fs::path p = [] {
    fs::path d = fs::temp_directory_path() / ("workbook-bench-settings-" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
  }();
  return p;
}

data::SaveDataManager& settings() {
  static platform::Engine* engine = [] {
    platform::Console::setEchoToStderr(false);
    auto* e = new platform::Engine(std::make_unique<platform::headless::HeadlessBackend>());
    platform::storage::Folders::setPersistentDataPath(folder() / "data");
    platform::storage::Folders::setConfigPath(folder() / "config");
    auto& config = platform::SceneObject::create("config").addComponent<shell::ProductConfig>();
    config.SAVEFILE_FOLDER_NAME = "Workbook";
    config.SETTINGS_FILE_NAME = "settings";
    return e;
  }();
  (void)engine;
  return data::SaveDataManager::getInstance();
}

// One write and fsync of `bytes` over an open file.
void writeAndSync(int fd, const std::string& bytes) {
  ::lseek(fd, 0, SEEK_SET);
  benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
  ::fsync(fd);
}

// Each change is followed by one floor write, timed apart, so the ratio compares the two under the
// same load on the disk; syncs are counted at the atomic writes' sync steps.
void BM_VolumeChange(benchmark::State& state) {
  auto& s = settings();
  static std::atomic<int> syncs{0};
  syncs = 0;
  platform::storage::AtomicFile::setCrashHook([](platform::storage::AtomicWriteStep step) {
    if (step == platform::storage::AtomicWriteStep::SYNC || step == platform::storage::AtomicWriteStep::SYNC_FOLDER)
      ++syncs;
    return true;
  });
  std::string bytes(fs::file_size(folder() / "data" / "settings.sav"), 'x');
  int fd = ::open((folder() / "floor.bin").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  using Clock = std::chrono::steady_clock;
  Clock::duration changes{}, floor{};
  bool flip = false;
  for (auto _ : state) {
    auto start = Clock::now();
    s.sfxVolume((flip = !flip) ? 0.5f : 0.6f);
    auto changed = Clock::now();
    state.PauseTiming();
    writeAndSync(fd, bytes);
    floor += Clock::now() - changed;
    changes += changed - start;
    state.ResumeTiming();
  }
  ::close(fd);
  platform::storage::AtomicFile::setCrashHook(nullptr);
  const auto n = static_cast<double>(state.iterations());
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
  state.counters["syncs_per_change"] = syncs / n;
  state.counters["floor_us"] = std::chrono::duration<double, std::micro>(floor).count() / n;
  state.counters["x_floor"] = std::chrono::duration<double>(changes) / std::chrono::duration<double>(floor);
}
BENCHMARK(BM_VolumeChange)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_FsyncFloor(benchmark::State& state) {
  settings();
  const auto size = fs::file_size(folder() / "data" / "settings.sav");
  std::string bytes(size, 'x');
  int fd = ::open((folder() / "floor.bin").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  for (auto _ : state) writeAndSync(fd, bytes);
  ::close(fd);
}
BENCHMARK(BM_FsyncFloor)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
