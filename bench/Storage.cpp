// The cost of the two steps of every settings flush: encrypting the document and saving the
// preferences store that mirrors it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/crypto/Base64.h"
#include "platform/crypto/DesCbc.h"
#include "platform/storage/FilePreferencesStore.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;

fs::path scratchFolder() {
  std::random_device rd;
  // The random suffix gives each run its own folder, so runs going on at once do not overwrite
  // each other's preferences.
  auto folder = fs::temp_directory_path() / ("workbook-bench-storage-" + std::to_string(rd()));
  fs::create_directories(folder);
  return folder;
}

void preferencesSaveOf20Keys(benchmark::State& state) {
  auto folder = scratchFolder();
  storage::FilePreferencesStore store(folder / "preferences.json");
  for (int k = 0; k < 20; ++k) store.set("KEY_" + std::to_string(k), std::string(40, 'v'));
  int round = 0;
  for (auto _ : state) {
    // A new number each round keeps the document to be saved different from the last one; the
    // timing includes this set as well as the save.
    store.set("KEY_0", ++round);
    if (!store.save()) state.SkipWithError("save failed");
  }
  fs::remove_all(folder);
}
BENCHMARK(preferencesSaveOf20Keys)->Unit(benchmark::kMicrosecond);

void desCbcEncryptionOf2KbDocument(benchmark::State& state) {
  const std::string key = "p%Q2:w}R";
  std::string document = "{";
  while (document.size() < 2048 - 32) document += "\"KEY_" + std::to_string(document.size()) + "\":\"0.126\", ";
  // The loop leaves 2021 characters, the first size not under 2016. resize fills up to 2047 with
  // NUL characters and the brace makes exactly 2048, so the text has the right size but is not
  // valid JSON.
  document.resize(2047);
  document += "}";
  for (auto _ : state) {
    auto cipher = crypto::desCbcEncrypt(crypto::view(key), crypto::view(key), crypto::view(document));
    benchmark::DoNotOptimize(cipher.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(document.size()));
}
BENCHMARK(desCbcEncryptionOf2KbDocument)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
