/*
 * Checks that a write replaces a file as a whole through a temporary sibling renamed into place,
 * so that a stop at any step leaves the old contents or the new. The sibling is either removed or
 * kept as a spare that holds the replaced bytes and is reused by the next write. Stops are staged
 * with a crash hook, which is asked at the steps of a write.
 */
#include <fstream>

#include "FileBytes.h"
#include "platform/storage/AtomicFile.h"
#include "platform/testing/EngineTest.h"

using namespace platform;
using storage::AtomicFile;
using storage::AtomicSibling;
using storage::AtomicWriteStep;
using storagetest::slurp;
namespace fs = std::filesystem;

namespace {

using AtomicFileTest = platform::testing::EngineTest;

}  // namespace

TEST_F(AtomicFileTest, ReplacesTheWholeFileAndLeavesNoTemporarySibling) {
  auto file = tempDir() / "a.txt";
  ASSERT_TRUE(AtomicFile::write(file, "first, and longer"));
  // Without the explicit length the string would end at the zero byte and hold only "sec".
  ASSERT_TRUE(AtomicFile::write(file, std::string("sec\0nd", 6)));
  EXPECT_EQ(slurp(file), std::string("sec\0nd", 6));
  EXPECT_FALSE(fs::exists(AtomicFile::temporarySibling(file)));
}

TEST_F(AtomicFileTest, AKeptSpareHoldsTheReplacedBytesAndIsWrittenOverInPlace) {
  auto file = tempDir() / "a.txt";
  auto spare = AtomicFile::temporarySibling(file);
  ASSERT_TRUE(AtomicFile::write(file, "first, and longer", nullptr, AtomicSibling::KEEP_SPARE));
  EXPECT_FALSE(fs::exists(spare)) << "nothing was replaced";
  // From here the two files trade places: the new bytes go into the sibling, which is swapped in,
  // and the replaced file becomes the spare.
  ASSERT_TRUE(AtomicFile::write(file, "second", nullptr, AtomicSibling::KEEP_SPARE));
  EXPECT_EQ(slurp(file), "second");
  EXPECT_EQ(slurp(spare), "first, and longer");
  // The 5 bytes of "third" go over the 17 of the spare, so the remaining 12 have to be cut off
  // before the swap.
  ASSERT_TRUE(AtomicFile::write(file, "third", nullptr, AtomicSibling::KEEP_SPARE));
  EXPECT_EQ(slurp(file), "third");
  EXPECT_EQ(slurp(spare), "second") << "the longer bytes before are cut";
  // A write that removes its sibling leaves no spare behind.
  ASSERT_TRUE(AtomicFile::write(file, "fourth"));
  EXPECT_EQ(slurp(file), "fourth");
  EXPECT_FALSE(fs::exists(spare));
}

TEST_F(AtomicFileTest, AStopBeforeTheRenameKeepsTheOldFileAndAStopAfterItTheNew) {
  auto file = tempDir() / "a.txt";
  for (auto sibling : {AtomicSibling::REMOVE, AtomicSibling::KEEP_SPARE}) {
    for (auto step : {AtomicWriteStep::CREATE_TEMPORARY, AtomicWriteStep::WRITE, AtomicWriteStep::SYNC,
                      AtomicWriteStep::CLOSE, AtomicWriteStep::RENAME, AtomicWriteStep::SYNC_FOLDER}) {
      const bool keep = sibling == AtomicSibling::KEEP_SPARE;
      SCOPED_TRACE(std::string(storage::atomicWriteStepName(step)) + (keep ? ", keeping a spare" : ""));
      // Two writes set the scene: the file holds "old", and a kept spare holds "older and longer",
      // which is longer than the contents to come.
      ASSERT_TRUE(AtomicFile::write(file, "older and longer", nullptr, sibling));
      ASSERT_TRUE(AtomicFile::write(file, "old", nullptr, sibling));
      // Returning false stops the write at that step. The hook stays set until it is replaced, so
      // it is cleared before the next write.
      AtomicFile::setCrashHook([step](AtomicWriteStep s) { return s != step; });
      std::string error;
      EXPECT_FALSE(AtomicFile::write(file, "new contents", &error, sibling));
      EXPECT_NE(error.find(storage::atomicWriteStepName(step)), std::string::npos) << error;
      AtomicFile::setCrashHook(nullptr);
      // SYNC_FOLDER comes after the rename, so the new contents are in place although write()
      // returned false.
      EXPECT_EQ(slurp(file), step == AtomicWriteStep::SYNC_FOLDER ? "new contents" : "old");
      // The stop at WRITE leaves the first 6 of 12 bytes. In the spare "new co" covers "older "
      // and "and longer" remains.
      if (step == AtomicWriteStep::WRITE) {
        // A spare is written over from its start; the rest of its older bytes stay until the cut.
        EXPECT_EQ(slurp(AtomicFile::temporarySibling(file)), keep ? "new coand longer" : "new co") << "torn debris";
      }
      if (keep && step == AtomicWriteStep::SYNC_FOLDER) {
        EXPECT_EQ(slurp(AtomicFile::temporarySibling(file)), "old");
      }
      // The next whole write goes through whatever the stop left.
      ASSERT_TRUE(AtomicFile::write(file, "after", nullptr, sibling));
      EXPECT_EQ(slurp(file), "after");
    }
  }
}

TEST_F(AtomicFileTest, AFailedWriteReportsWhyAndTouchesNothing) {
  auto file = tempDir() / "missing" / "a.txt";
  std::string error;
  EXPECT_FALSE(AtomicFile::write(file, "x", &error));
  EXPECT_NE(error.find("Could not create"), std::string::npos) << error;
  EXPECT_TRUE(console().empty()) << "the caller got the reason";
  // With no string to take the reason, the failure is logged as a warning instead.
  EXPECT_FALSE(AtomicFile::write(file, "x"));
  EXPECT_TRUE(logged(LogType::WARNING, "No such file or directory"));

  // Replacing a folder fails at the rename, even where a spare would be swapped in; the temporary
  // sibling is removed.
  auto folder = tempDir() / "folder";
  fs::create_directories(folder / "inside");
  for (auto sibling : {AtomicSibling::REMOVE, AtomicSibling::KEEP_SPARE}) {
    EXPECT_FALSE(AtomicFile::write(folder, "x", &error, sibling));
    EXPECT_NE(error.find("Could not replace"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(AtomicFile::temporarySibling(folder)));
    EXPECT_TRUE(fs::is_directory(folder / "inside"));
  }
}
