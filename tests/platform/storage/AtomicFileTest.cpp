#include <fstream>

#include "FileBytes.h"
#include "platform/storage/AtomicFile.h"
#include "platform/testing/EngineTest.h"

using namespace platform;
using storage::AtomicFile;
using storage::AtomicWriteStep;
using storagetest::slurp;
namespace fs = std::filesystem;

namespace {

using AtomicFileTest = platform::testing::EngineTest;

}  // namespace

TEST_F(AtomicFileTest, ReplacesTheWholeFileAndLeavesNoTemporarySibling) {
  auto file = tempDir() / "a.txt";
  ASSERT_TRUE(AtomicFile::write(file, "first, and longer"));
  ASSERT_TRUE(AtomicFile::write(file, std::string("sec\0nd", 6)));
  EXPECT_EQ(slurp(file), std::string("sec\0nd", 6));
  EXPECT_FALSE(fs::exists(AtomicFile::temporarySibling(file)));
}

TEST_F(AtomicFileTest, AStopBeforeTheRenameKeepsTheOldFileAndAStopAfterItTheNew) {
  auto file = tempDir() / "a.txt";
  for (auto step : {AtomicWriteStep::CREATE_TEMPORARY, AtomicWriteStep::WRITE, AtomicWriteStep::SYNC,
                    AtomicWriteStep::CLOSE, AtomicWriteStep::RENAME, AtomicWriteStep::SYNC_FOLDER}) {
    SCOPED_TRACE(storage::atomicWriteStepName(step));
    ASSERT_TRUE(AtomicFile::write(file, "old"));
    AtomicFile::setCrashHook([step](AtomicWriteStep s) { return s != step; });
    std::string error;
    EXPECT_FALSE(AtomicFile::write(file, "new contents", &error));
    EXPECT_NE(error.find(storage::atomicWriteStepName(step)), std::string::npos) << error;
    AtomicFile::setCrashHook(nullptr);
    EXPECT_EQ(slurp(file), step == AtomicWriteStep::SYNC_FOLDER ? "new contents" : "old");
    if (step == AtomicWriteStep::WRITE) {
      EXPECT_EQ(slurp(AtomicFile::temporarySibling(file)), "new co") << "torn debris";
    }
  }
}

TEST_F(AtomicFileTest, AFailedWriteReportsWhyAndTouchesNothing) {
  auto file = tempDir() / "missing" / "a.txt";
  std::string error;
  EXPECT_FALSE(AtomicFile::write(file, "x", &error));
  EXPECT_NE(error.find("Could not create"), std::string::npos) << error;
  EXPECT_TRUE(console().empty()) << "the caller got the reason";
  EXPECT_FALSE(AtomicFile::write(file, "x"));
  EXPECT_TRUE(logged(LogType::WARNING, "No such file or directory"));

  // Replacing a folder fails at the rename; the temporary sibling is removed.
  auto folder = tempDir() / "folder";
  fs::create_directories(folder / "inside");
  EXPECT_FALSE(AtomicFile::write(folder, "x", &error));
  EXPECT_NE(error.find("Could not replace"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(AtomicFile::temporarySibling(folder)));
  EXPECT_TRUE(fs::is_directory(folder / "inside"));
}
