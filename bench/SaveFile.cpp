// The cost of a settings-sized save file (14 members): its text, reading it back, the cipher, and a
// whole flush through the file layer (atomic replace with fsync) and the preferences layer.
#include "src/data/SaveFile.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "platform/core/Console.h"
#include "platform/storage/Folders.h"
#include "platform/storage/MemoryPreferencesStore.h"
#include "platform/storage/Preferences.h"
#include "src/data/Crypto.h"
#include "src/data/SaveFileFormat.h"

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

// Members keep the order in which they were inserted. RESOLUTION gets its own value after the loop
// by overwriting, which leaves it in first place.
ordered_json settings() {
  ordered_json document = ordered_json::object();
  const char* keys[] = {"RESOLUTION",        "BACKGROUND_VOLUME",
                        "SFX_VOLUME",        "VOICE_VOLUME",
                        "MOVIE_VOLUME",      "QUALITY",
                        "PLAYED_INTRO",      "GGS_ASK_STATE",
                        "GGS_AUTO_LOGIN",    "VERSION",
                        "PROMPT_FOR_UPDATE", "ACCEPTED_PRIVACY_POLICY",
                        "OFFLINE_VIDEO",     "MOBILE_VIDEO_PLAYBACK_MODE"};
  for (const char* key : keys) document[key] = "0.126";
  document["RESOLUTION"] = "1920x1080";
  return document;
}

// Must run before a SaveFile is made, so that the benchmark's files and preferences go to stores
// of its own. The static makes the setup happen once per process, whichever benchmark calls first;
// each one that uses SaveFile calls it, so either can also run alone through a filter.
void useTemporaryStores() {
  static bool done = [] {
    auto folder = fs::temp_directory_path() / ("workbook-bench-savefile-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    platform::Console::setEchoToStderr(false);
    platform::storage::Folders::setPersistentDataPath(folder);
    platform::storage::Preferences::setStore(std::make_shared<platform::storage::MemoryPreferencesStore>());
    return true;
  }();
  (void)done;
}

void serialize(benchmark::State& state) {
  ordered_json document = settings();
  for (auto _ : state) benchmark::DoNotOptimize(data::SaveFileFormat::serialize(document));
}
BENCHMARK(serialize);

// The text comes from serialize, so the parser reads just what the format writes.
void parse(benchmark::State& state) {
  std::string text = data::SaveFileFormat::serialize(settings());
  for (auto _ : state) benchmark::DoNotOptimize(data::SaveFileFormat::parse(text));
}
BENCHMARK(parse);

// One iteration pays for both directions. The cipher object and the text are made before the loop
// and are not timed.
void encryptAndDecrypt(benchmark::State& state) {
  data::Crypto crypto;
  std::string text = data::SaveFileFormat::serialize(settings());
  for (auto _ : state) benchmark::DoNotOptimize(crypto.Decrypt(crypto.Encrypt(text)));
}
BENCHMARK(encryptAndDecrypt);

void flush(benchmark::State& state) {
  useTemporaryStores();
  // One object serves the whole loop, so its construction stays out of the measured flushes.
  data::SaveFile file("", "bench", true, true, settings());
  for (auto _ : state) file.Flush();
}
BENCHMARK(flush)->Unit(benchmark::kMillisecond);

void openExisting(benchmark::State& state) {
  useTemporaryStores();
  // This temporary ends with the statement. It comes first because the loop opens the same name
  // without passing a document.
  data::SaveFile("", "bench_open", true, true, settings());
  // Each iteration builds and destroys a SaveFile, so both are part of the time.
  for (auto _ : state) benchmark::DoNotOptimize(data::SaveFile("", "bench_open", true, false).IsNewSaveFile());
}
BENCHMARK(openExisting);

}  // namespace

BENCHMARK_MAIN();
