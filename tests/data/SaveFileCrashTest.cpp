#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <random>
#include <thread>

#include "SaveFileFixture.h"
#include "platform/process/Process.h"
#include "platform/storage/FilePreferencesStore.h"
#include "platform/storage/Folders.h"
#include "src/data/SaveFile.h"
#include "src/data/SaveFileFormat.h"

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using data::SaveFileFormat;

namespace {

// The generation of a whole document; fails the test for a torn or mixed one.
int wholeGeneration(const std::string& plain) {
  auto document = SaveFileFormat::parse(plain);
  if (!document || !document->is_object()) {
    ADD_FAILURE() << "not a document: " << plain.substr(0, 80);
    return -1;
  }
  int generation = SaveFileFormat::readInt(data::JSONNode(*document, "GEN").value());
  std::string expected = std::string(300, static_cast<char>('a' + generation % 26)) + std::to_string(generation);
  for (int k = 0; k < 20; ++k)
    EXPECT_EQ(data::JSONNode(*document, "K" + std::to_string(k)).value(), expected) << "generation " << generation;
  return generation;
}

// The generation a spare copy holds; none when a kill tore it.
std::optional<int> spareGeneration(const std::string& bytes) {
  try {
    auto document = SaveFileFormat::parse(data::Crypto().Decrypt(bytes));
    if (document && document->is_object()) return SaveFileFormat::readInt(data::JSONNode(*document, "GEN").value());
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

}  // namespace

class SaveFileCrashTest : public SaveFileFixture {};

TEST_F(SaveFileCrashTest, AChildKilledAtRandomWhileFlushingAThousandTimesLeavesAWholeDocument) {
  const fs::path persistent = platform::storage::Folders::persistentDataPath();
  const fs::path preferencesFile = tempDir() / "preferences.json";
  const fs::path savePath = persistent / "crash.sav";
  std::mt19937 random(1013);
  const auto deadline = std::chrono::steady_clock::now() + 45s;
  int generation = 0, kills = 0, killedMidWrite = 0;
  // The last flush a child reported done. A child killed between the two layers leaves the file one
  // generation ahead of the preferences; that generation was never reported.
  int confirmed = 0;

  for (bool finished = false; !finished;) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "after " << kills << " kills, at " << generation;
    std::mutex mutex;
    std::condition_variable changed;
    int reported = confirmed;
    auto child =
        platform::process::Process::start(SAVE_FILE_CRASH_WRITER, {persistent.string(), preferencesFile.string()});
    ASSERT_TRUE(child);
    child->errorLine.subscribe([&](const std::string& line) {
      if (!line.starts_with("flushed ")) return;
      std::lock_guard lock(mutex);
      reported = std::stoi(line.substr(8));
      changed.notify_all();
    });
    child->beginReading();

    // Kill somewhere in the next few dozen flushes, at a random moment inside one.
    const int killAfter = generation + std::uniform_int_distribution(1, 60)(random);
    {
      std::unique_lock lock(mutex);
      while (reported < killAfter && !child->hasExited()) changed.wait_for(lock, 20ms);
    }
    if (child->hasExited()) {
      ASSERT_TRUE(child->waitForExit(10s));
      ASSERT_EQ(child->exitCode(), 0);
      finished = true;
    } else {
      std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 3000)(random)));
      child->kill();
      ASSERT_TRUE(child->waitForExit(10s));
      ++kills;
    }
    int lastReported;
    {
      std::lock_guard lock(mutex);
      lastReported = reported;
    }

    // Both stored copies are whole, and no older than the last flush the child finished.
    int inFile = wholeGeneration(data::Crypto().Decrypt(slurp(savePath)));
    if (!finished) {
      // The file's spare copy is torn, or newer than the file, when the kill came before the swap.
      auto spare = spareGeneration(slurp(fs::path(savePath) += ".tmp"));
      killedMidWrite += !spare || *spare > inFile ? 1 : 0;
    }
    platform::storage::FilePreferencesStore store(preferencesFile);
    auto stored = store.get("crash");
    ASSERT_TRUE(stored && std::holds_alternative<std::string>(*stored));
    int inPreference = wholeGeneration(data::Crypto().Decrypt(std::get<std::string>(*stored)));
    EXPECT_GE(inFile, lastReported);
    EXPECT_GE(inPreference, lastReported);
    EXPECT_LE(std::abs(inFile - inPreference), 1) << "the layers are written one after the other";
    ASSERT_FALSE(HasFailure());
    generation = inFile;
    confirmed = lastReported;
  }
  EXPECT_EQ(generation, 1000);
  EXPECT_GT(kills, 5);
  RecordProperty("kills", kills);
  RecordProperty("killedMidWrite", killedMidWrite);
  std::printf("%d kills, %d before the file's copy was swapped in\n", kills, killedMidWrite);
}
