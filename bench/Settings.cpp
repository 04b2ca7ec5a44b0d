// One volume change end to end (the document encrypted, written to the file and to the preferences
// store, both atomically) beside the physical floor: one write and fsync of a file the same size.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Console.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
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

void BM_VolumeChange(benchmark::State& state) {
  auto& s = settings();
  bool flip = false;
  for (auto _ : state) s.sfxVolume((flip = !flip) ? 0.5f : 0.6f);
  state.counters["file_bytes"] = static_cast<double>(fs::file_size(folder() / "data" / "settings.sav"));
}
BENCHMARK(BM_VolumeChange)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_FsyncFloor(benchmark::State& state) {
  settings();
  const auto size = fs::file_size(folder() / "data" / "settings.sav");
  std::string bytes(size, 'x');
  int fd = ::open((folder() / "floor.bin").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  for (auto _ : state) {
    ::lseek(fd, 0, SEEK_SET);
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::fsync(fd);
  }
  ::close(fd);
}
BENCHMARK(BM_FsyncFloor)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
