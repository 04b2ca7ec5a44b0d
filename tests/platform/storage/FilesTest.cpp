/*
 * Checks the file helpers and the free-space query on real files in the test's temporary folder.
 * The plain reads and writes report a failure by an empty or false result, with the reason in the
 * caller's error string if one is passed and otherwise as a warning on the console. The
 * asynchronous write keeps its failure as an exception in the task. put() and slurp() prepare and
 * read back the bytes without going through the code under test.
 */
#include <fcntl.h>
#include <sys/stat.h>

#include <fstream>

#include "FileBytes.h"
#include "platform/storage/Files.h"
#include "platform/storage/FreeSpace.h"
#include "platform/testing/storage/FakeFreeSpace.h"
#include "platform/testing/storage/StorageTest.h"

using namespace platform;
using storagetest::put;
using storagetest::slurp;
using namespace platform::storage;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

using FilesTest = platform::testing::StorageTest;

}  // namespace

TEST_F(FilesTest, ReadingHonoursEveryByteOrderMark) {
  using namespace std::string_view_literals;
  // "ă€😀": two-byte, three-byte and four-byte UTF-8, a surrogate pair in UTF-16.
  const std::string expected = "\u0103\u20AC\U0001F600";
  struct Case {
    const char* name;
    // A view carries its length. The UTF-16 and UTF-32 cases contain zero bytes, at which a plain
    // C string would end.
    std::string_view bytes;
  };
  // FF FE also begins the UTF-32 LE mark FF FE 00 00, so the longer mark has to be tried first.
  // The pair for U+1F600 comes from 0x1F600 - 0x10000 = 0xF600: its upper ten bits 0x3D added to
  // D800 give D83D, its lower ten 0x200 added to DC00 give DE00.
  const Case cases[] = {
      {"UTF-8 without mark", "\xC4\x83\xE2\x82\xAC\xF0\x9F\x98\x80"sv},
      {"UTF-8", "\xEF\xBB\xBF\xC4\x83\xE2\x82\xAC\xF0\x9F\x98\x80"sv},
      {"UTF-16 LE", "\xFF\xFE\x03\x01\xAC\x20\x3D\xD8\x00\xDE"sv},
      {"UTF-16 BE", "\xFE\xFF\x01\x03\x20\xAC\xD8\x3D\xDE\x00"sv},
      {"UTF-32 LE", "\xFF\xFE\x00\x00\x03\x01\x00\x00\xAC\x20\x00\x00\x00\xF6\x01\x00"sv},
      {"UTF-32 BE", "\x00\x00\xFE\xFF\x00\x00\x01\x03\x00\x00\x20\xAC\x00\x01\xF6\x00"sv},
  };
  auto file = tempDir() / "text.txt";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    put(file, c.bytes);
    EXPECT_EQ(Files::readAllText(file), expected);
  }
  put(file, "\xFF\xFE\x3D\xD8"sv);  // a lone high surrogate
  EXPECT_EQ(Files::readAllText(file), "\uFFFD");
  // An empty file is a success with an empty text, while a missing file gives no value.
  put(file, ""sv);
  EXPECT_EQ(Files::readAllText(file), "");
}

TEST_F(FilesTest, FailuresGiveNoneWithTheReasonOrAWarning) {
  std::string error;
  EXPECT_FALSE(Files::readAllText(tempDir() / "none.txt", &error));
  EXPECT_NE(error.find("none.txt"), std::string::npos);
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
  EXPECT_TRUE(console().empty());
  EXPECT_FALSE(Files::readAllText(tempDir() / "none.txt"));
  EXPECT_TRUE(logged(LogType::WARNING, "none.txt"));
  EXPECT_FALSE(Files::readAllText(tempDir(), &error));
  EXPECT_NE(error.find("it is a folder"), std::string::npos) << error;
  EXPECT_FALSE(Files::lastWriteTime(tempDir() / "none.txt", &error));
  EXPECT_FALSE(Files::writeAllText(tempDir() / "no" / "folder.txt", "x", &error));
}

TEST_F(FilesTest, WritingGivesUtf8WithoutAMark) {
  auto file = tempDir() / "out.txt";
  ASSERT_TRUE(Files::writeAllText(file, "{\"A\":\"\u0219\"}"));
  // U+0219 is C8 99 in UTF-8. Comparing raw bytes would show a mark in front, which readAllText()
  // would strip.
  EXPECT_EQ(slurp(file), "{\"A\":\"\xC8\x99\"}");
  ASSERT_TRUE(Files::writeAllText(file, ""));
  EXPECT_EQ(fs::file_size(file), 0u);
}

TEST_F(FilesTest, AnAsynchronousWriteCompletesOnTheMainThread) {
  auto file = tempDir() / "async.txt";
  auto task = Files::writeAllTextAsync(file, "later");
  // Waiting for the work is not enough: the state is read only after step() has run as well.
  ASSERT_TRUE(task->waitForWork(5s));
  step();
  ASSERT_TRUE(task->isDone());
  EXPECT_EQ(task->state(), tasks::TaskState::SUCCEEDED);
  EXPECT_EQ(slurp(file), "later");

  auto failing = Files::writeAllTextAsync(tempDir() / "no" / "file.txt", "x");
  ASSERT_TRUE(failing->waitForWork(5s));
  step();
  EXPECT_EQ(failing->state(), tasks::TaskState::FAILED);
  // Only runtime_error is caught, so a task that failed with another type would fail the test by
  // the escaping exception.
  try {
    std::rethrow_exception(failing->error());
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("file.txt"), std::string::npos) << e.what();
  }
}

TEST_F(FilesTest, WildcardsMatchWholeNames) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  // The dot is literal, so "vyr_tmp" does not fit "vyr_tmp*.*". A star may stand for nothing, a
  // question mark takes exactly one character, and case counts. In "acb" the b comes last, which
  // leaves nothing for the "?c" of "a*b?c".
  const Case cases[] = {
      {"vyr_tmp.mp4", "vyr_tmp*.*", true},
      {"vyr_tmp0+.mp4", "vyr_tmp*.*", true},
      {"vyr_tmp", "vyr_tmp*.*", false},
      {"xvyr_tmp.mp4", "vyr_tmp*.*", false},
      {"a.log", "*.log", true},
      {"a.log.bak", "*.log", false},
      {"a.b.log", "*.log", true},
      {"ab", "a?", true},
      {"a", "a?", false},
      {"", "*", true},
      {"abc", "a*b*c*", true},
      {"acb", "a*b?c", false},
      {"VYR_TMP.MP4", "vyr_tmp*.*", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Files::matchesWildcard(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

TEST_F(FilesTest, ListingGivesMatchingFilesInNameOrder) {
  auto folder = tempDir() / "list";
  // A folder whose name fits the pattern shows that only files are listed.
  fs::create_directories(folder / "vyr_tmp.dir");
  for (const char* name : {"vyr_tmp1+.mp4", "vyr_tmp.mp4", "other.mp4", "vyr_tmp"}) put(folder / name, "x");
  auto found = Files::listFiles(folder, "vyr_tmp*.*");
  ASSERT_EQ(found.size(), 2u);
  // '.' sorts before '1', so the name without a number comes first, although it was created
  // second.
  EXPECT_EQ(found[0], folder / "vyr_tmp.mp4");
  EXPECT_EQ(found[1], folder / "vyr_tmp1+.mp4");
  EXPECT_TRUE(Files::listFiles(tempDir() / "absent", "*").empty());
}

TEST_F(FilesTest, DeletingCreatingAndWriteTimes) {
  auto file = tempDir() / "f.txt";
  put(file, "x");
  // The first entry is the access time, the second the modification time. They differ by half a
  // second, so reading the wrong one or dropping the fraction would show.
  timespec times[2] = {{1577923200, 0}, {1577923200, 500000000}};  // 2020-01-02 00:00:00.5 UTC
  ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
  auto when = Files::lastWriteTime(file);
  ASSERT_TRUE(when);
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(when->time_since_epoch()).count(), 1577923200500);

  EXPECT_TRUE(Files::deleteFile(file));
  EXPECT_FALSE(fs::exists(file));
  EXPECT_TRUE(Files::deleteFile(file)) << "already gone";

  auto nested = tempDir() / "a" / "b" / "c";
  EXPECT_TRUE(Files::createDirectories(nested));
  EXPECT_TRUE(Files::createDirectories(nested)) << "already there";
  std::string error;
  EXPECT_FALSE(Files::deleteFile(tempDir() / "a", &error));
  EXPECT_NE(error.find("it is a folder"), std::string::npos);
  EXPECT_TRUE(fs::exists(nested));
  // A plain file standing where a parent folder is needed makes the creation fail.
  put(tempDir() / "plain", "x");
  EXPECT_FALSE(Files::createDirectories(tempDir() / "plain" / "sub", &error));
}

TEST_F(FilesTest, FreeSpaceComesFromTheFileSystemOrTheFake) {
  auto real = FreeSpace::of(tempDir());
  ASSERT_TRUE(real);
  EXPECT_GT(*real, 0u);
  std::string error;
  EXPECT_FALSE(FreeSpace::of(tempDir() / "absent", &error));
  EXPECT_NE(error.find("absent"), std::string::npos);

  platform::testing::FakeFreeSpace::set(1234);
  EXPECT_EQ(FreeSpace::of(tempDir()), 1234u);
  // The earlier queries of the real file system are not in the list.
  EXPECT_EQ(platform::testing::FakeFreeSpace::queries(), std::vector<fs::path>{tempDir()});
  platform::testing::FakeFreeSpace::setUnknown("StatFs is missing");
  EXPECT_FALSE(FreeSpace::of(tempDir(), &error));
  EXPECT_EQ(error, "StatFs is missing");
  // The fake last gave no value, so getting one again shows that a null provider brings back the
  // real query.
  FreeSpace::setProvider(nullptr);
  EXPECT_EQ(FreeSpace::of(tempDir()).has_value(), true);
}
