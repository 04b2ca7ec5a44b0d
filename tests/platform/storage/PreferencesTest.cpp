/*
 * Checks the preferences at three levels: the static front, the file store behind it and the
 * atomic write beneath. Set values stay in memory until save(), so the tests open another store on
 * the same file to see what reached the disk. A store that opens a damaged file logs a warning, so
 * an empty console after a reload stands for a whole file. Crashes are staged with a hook inside
 * the process and also made real by killing a child process in the middle of its saves.
 */
#include <condition_variable>
#include <fstream>

#include "FileBytes.h"
#include "platform/core/Statics.h"
#include "platform/process/Process.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/FilePreferencesStore.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Preferences.h"
#include "platform/testing/storage/FakePreferencesStore.h"
#include "platform/testing/storage/StorageTest.h"

using namespace platform;
using storagetest::slurp;
using namespace platform::storage;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

class PreferencesTest : public platform::testing::StorageTest {
 protected:
  fs::path file() const { return tempDir() / "prefs.json"; }
};

}  // namespace

TEST_F(PreferencesTest, KeysHoldOneKindEachAndOtherKindsReadAsTheDefault) {
  // Nothing is saved in this test, so the checks read what the store holds in memory.
  Preferences::setStore(std::make_shared<FilePreferencesStore>(file()));
  Preferences::setFloat("volume", 0.126f);
  Preferences::setInt("quality", 3);
  Preferences::setString("name", "Ana");
  EXPECT_FLOAT_EQ(Preferences::getFloat("volume"), 0.126f);
  EXPECT_EQ(Preferences::getInt("quality"), 3);
  EXPECT_EQ(Preferences::getString("name"), "Ana");
  EXPECT_EQ(Preferences::getInt("volume", -1), -1);
  EXPECT_EQ(Preferences::getString("quality", "none"), "none");
  EXPECT_EQ(Preferences::getFloat("missing", 2.5f), 2.5f);
  EXPECT_TRUE(Preferences::hasKey("name"));

  // Setting a key with another kind replaces its value: quality was the int 3, and as an int it
  // now reads as 0, the default when none is passed.
  Preferences::setString("quality", "high");
  EXPECT_EQ(Preferences::getString("quality"), "high");
  EXPECT_EQ(Preferences::getInt("quality"), 0);
  Preferences::deleteKey("name");
  EXPECT_FALSE(Preferences::hasKey("name"));
  Preferences::deleteAll();
  EXPECT_FALSE(Preferences::hasKey("volume"));
  // JSON has no number for infinity, and the value is refused when it is set, not later at the
  // save.
  EXPECT_THROW(Preferences::setFloat("bad", std::numeric_limits<float>::infinity()), std::invalid_argument);
}

TEST_F(PreferencesTest, SavedValuesReadBackInANewStoreFromAReadableFile) {
  {
    FilePreferencesStore store(file());
    store.set("BACKGROUND_VOLUME", 0.126f);
    store.set("ONE", 1.0f);
    store.set("QUALITY", -2);
    store.set("RUNS", 7);
    // A quote, a line break and a character outside ASCII have to survive the JSON text.
    store.set("Settings", std::string("8U2HFRYW\"\n\u0219"));
    ASSERT_TRUE(store.save());
  }
  std::string text = slurp(file());
  EXPECT_NE(text.find("\"BACKGROUND_VOLUME\": 0.126"), std::string::npos) << text;
  // JSON has a single number type, so the decimal point is what tells the float 1.0 from the int 1
  // when the file is read back.
  EXPECT_NE(text.find("\"ONE\": 1.0"), std::string::npos) << "a float keeps its decimal point";
  EXPECT_FALSE(fs::exists(AtomicFile::temporarySibling(file())));

  FilePreferencesStore again(file());
  EXPECT_EQ(again.get("BACKGROUND_VOLUME"), PreferenceValue(0.126f));
  EXPECT_EQ(again.get("ONE"), PreferenceValue(1.0f));
  EXPECT_EQ(again.get("QUALITY"), PreferenceValue(-2));
  EXPECT_EQ(again.get("RUNS"), PreferenceValue(7));
  EXPECT_EQ(again.get("Settings"), PreferenceValue(std::string("8U2HFRYW\"\n\u0219")));
  EXPECT_TRUE(console().empty());
}

TEST_F(PreferencesTest, TheDefaultStoreLivesInTheConfigFolderAndGoesWithTheStatics) {
  EXPECT_EQ(Preferences::defaultFile(), Folders::configPath() / "Workbook" / "Workbook" / "preferences.json");
  Preferences::setInt("runs", 1);
  ASSERT_TRUE(Preferences::save());
  EXPECT_TRUE(fs::exists(Preferences::defaultFile()));
  Statics::resetAll();
  // The reset drops the folder overrides too. Without installing them again the new store would
  // look for its file somewhere else.
  platform::testing::TempFolders::install(tempDir() / "folders");
  EXPECT_EQ(Preferences::getInt("runs"), 1) << "read again from the file";
}

TEST_F(PreferencesTest, ACorruptFileIsMovedAsideReportedAndTheStoreStartsEmpty) {
  // Cut-off JSON, JSON that is not an object, bytes that are not text and an empty file all count
  // as corrupt.
  for (const char* corrupt : {"{\"a\": 1", "[1, 2]", "\x89PNG\r\n", ""}) {
    SCOPED_TRACE(corrupt);
    // Otherwise the warning from an earlier round would satisfy the check below.
    clearConsole();
    std::ofstream(file(), std::ios::binary | std::ios::trunc) << corrupt;
    FilePreferencesStore store(file());
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_TRUE(logged(LogType::WARNING, "is corrupt"));
    EXPECT_EQ(slurp(fs::path(file()) += ".corrupt"), corrupt);
    EXPECT_FALSE(fs::exists(file()));
    store.set("a", 2);
    EXPECT_TRUE(store.save());
    EXPECT_EQ(FilePreferencesStore(file()).get("a"), PreferenceValue(2));
  }
}

TEST_F(PreferencesTest, EveryCorruptFileIsKeptTheNewestUnderTheShortName) {
  // += extends the file name itself to prefs.json.corrupt, where / would add a path level.
  const fs::path corrupt = fs::path(file()) += ".corrupt";
  const fs::path first = fs::path(corrupt) += ".1";
  const fs::path second = fs::path(corrupt) += ".2";
  std::ofstream(second, std::ios::binary) << "taken";
  // "first {" takes the short name. "second [" pushes it to .1 and takes its place. "third" then
  // finds .1 and .2 in use, so "second [" goes to .3.
  for (const char* bytes : {"first {", "second [", "third \x89"}) {
    std::ofstream(file(), std::ios::binary | std::ios::trunc) << bytes;
    clearConsole();
    FilePreferencesStore store(file());
    EXPECT_TRUE(logged(LogType::WARNING, "is corrupt"));
    EXPECT_EQ(slurp(corrupt), bytes);
  }
  EXPECT_EQ(slurp(second), "taken") << "a taken number is skipped, never overwritten";
  EXPECT_EQ(slurp(first), "first {");
  EXPECT_EQ(slurp(fs::path(corrupt) += ".3"), "second [");
  EXPECT_TRUE(logged(LogType::WARNING, "earlier copy moved to " + (fs::path(corrupt) += ".3").string()));
}

TEST_F(PreferencesTest, ACrashAtAnyStepOfASaveLeavesTheOldOrTheNewFile) {
  const AtomicWriteStep steps[] = {
      AtomicWriteStep::CREATE_TEMPORARY, AtomicWriteStep::WRITE,      AtomicWriteStep::SYNC, AtomicWriteStep::CLOSE,
      AtomicWriteStep::RENAME,           AtomicWriteStep::SYNC_FOLDER};
  for (auto crashAt : steps) {
    SCOPED_TRACE(atomicWriteStepName(crashAt));
    // Each round starts without a file, so the first save makes the old generation that the crash
    // must not damage.
    fs::remove(file());
    {
      FilePreferencesStore store(file());
      // All 20 values are 'o' in the old generation and 'n' in the new one, so a mix of the two
      // would show in some key.
      for (int k = 0; k < 20; ++k) store.set("key" + std::to_string(k), std::string(500, 'o'));
      ASSERT_TRUE(store.save());
      for (int k = 0; k < 20; ++k) store.set("key" + std::to_string(k), std::string(500, 'n'));
      AtomicFile::setCrashHook([crashAt](AtomicWriteStep step) { return step != crashAt; });
      EXPECT_FALSE(store.save());
      AtomicFile::setCrashHook(nullptr);
    }
    clearConsole();
    FilePreferencesStore reloaded(file());
    EXPECT_TRUE(console().empty()) << "the file is whole";
    // save() returns false at this step as well, but the rename is already done, so the new
    // generation is found.
    char expected = crashAt == AtomicWriteStep::SYNC_FOLDER ? 'n' : 'o';
    for (int k = 0; k < 20; ++k)
      EXPECT_EQ(reloaded.get("key" + std::to_string(k)), PreferenceValue(std::string(500, expected)));
    // The debris of the crash does not stop the next save.
    reloaded.set("after", 1);
    EXPECT_TRUE(reloaded.save());
    EXPECT_EQ(FilePreferencesStore(file()).get("after"), PreferenceValue(1));
  }
}

TEST_F(PreferencesTest, AChildKilledWhileSavingLeavesAWholeGeneration) {
  // Waiting for different numbers of saves makes the kill strike at different points of the
  // child's run.
  for (int killAfter : {2, 5, 9}) {
    SCOPED_TRACE(killAfter);
    fs::remove(file());
    // The callback below refers to these three variables. They are declared before child, so they
    // are destroyed after it.
    std::mutex mutex;
    std::condition_variable changed;
    int reported = 0;
    auto child = process::Process::start(PREFERENCES_CRASH_WRITER, {file().string()});
    ASSERT_TRUE(child);
    // Subscribed before beginReading(), so that the first line is not missed. substr(6) skips the
    // six characters of "saved " and leaves the number. The lock guards reported against the test
    // thread, which reads it while waiting.
    child->errorLine.subscribe([&](const std::string& line) {
      if (!line.starts_with("saved ")) return;
      std::lock_guard lock(mutex);
      reported = std::stoi(line.substr(6));
      changed.notify_all();
    });
    child->beginReading();
    {
      std::unique_lock lock(mutex);
      ASSERT_TRUE(changed.wait_for(lock, 30s, [&] { return reported >= killAfter; }));
    }
    EXPECT_TRUE(child->kill());
    ASSERT_TRUE(child->waitForExit(10s));
    // A process ended by a signal is given as 128 plus the signal's number, as shells do: 128 + 9
    // = 137 for SIGKILL.
    EXPECT_EQ(child->exitCode(), 128 + SIGKILL);
    int lastReported;
    {
      std::lock_guard lock(mutex);
      lastReported = reported;
    }

    clearConsole();
    FilePreferencesStore store(file());
    EXPECT_TRUE(console().empty()) << "never a torn file";
    auto counter = store.get("counter");
    ASSERT_TRUE(counter);
    int generation = std::get<int32_t>(*counter);
    // The child may have finished a save whose report did not come through before the kill, so the
    // file can be ahead of the last report but not behind it.
    EXPECT_GE(generation, lastReported);
    // All keys of a generation share one value made from the counter, so mixed generations would
    // show. For 28 it is 28 % 26 = 2, hence 4000 times 'c' followed by "28".
    std::string expected = std::string(4000, static_cast<char>('a' + generation % 26)) + std::to_string(generation);
    for (int k = 0; k < 20; ++k) EXPECT_EQ(store.get("key" + std::to_string(k)), PreferenceValue(expected));
  }
}

TEST_F(PreferencesTest, TheFakeStoreFailsWhenToldTo) {
  auto fake = platform::testing::FakePreferencesStore::install();
  Preferences::setString("k", "v");
  EXPECT_TRUE(Preferences::save());
  EXPECT_EQ(fake->saveCount(), 1);

  fake->failWrites(true);
  // A failed write throws through the front and leaves the stored value alone, so k still reads
  // "v" at the end.
  EXPECT_THROW(Preferences::setString("k", "w"), std::runtime_error);
  EXPECT_THROW(Preferences::deleteAll(), std::runtime_error);
  fake->failWrites(false);
  fake->failSaves(true);
  // A failed save does not throw: it returns false, logs a warning and leaves saveCount() at 1.
  EXPECT_FALSE(Preferences::save());
  EXPECT_TRUE(logged(LogType::WARNING, "Could not save the preferences"));
  fake->failReads(true);
  EXPECT_THROW(Preferences::hasKey("k"), std::runtime_error);
  EXPECT_THROW(Preferences::getString("k"), std::runtime_error);
  fake->failReads(false);
  EXPECT_EQ(Preferences::getString("k"), "v");
  EXPECT_EQ(fake->saveCount(), 1);
}
