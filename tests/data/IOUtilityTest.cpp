/*
 * Checks the handling of temporary files in the persistent data folder: picking a name, copying
 * bytes or streams into it, comparing sizes with the free space, cleaning up, and extracting
 * streaming assets by way of a request. The names share the prefix vyr_tmp, so what already lies
 * in the folder decides which name comes next and what a clean removes. Free space is faked, and a
 * custom stream buffer stands behind the streams to count reads and cause failures. Asset requests
 * go through the scripted transport, where a test can replace the reading of a real file with an
 * error or with silence.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "SaveFileFixture.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/testing/net/ScriptedHttp.h"
#include "platform/testing/storage/FakeFreeSpace.h"
#include "src/data/IOUtility.h"

using data::IOException;
using data::IOUtility;
using platform::LogType;
using platform::storage::Folders;
using platform::testing::FakeFreeSpace;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// Serves bytes in place and records the size of every read asked of it.
class CountingBuffer : public std::streambuf {
 public:
  // By default the buffer seeks and never fails. With failAfter set, reads throw once that many
  // bytes have been handed out.
  explicit CountingBuffer(std::string bytes, bool seekable = true, size_t failAfter = SIZE_MAX)
      : bytes_(std::move(bytes)), seekable_(seekable), failAfter_(failAfter) {}
  std::vector<std::streamsize> reads;

 protected:
  // Bulk reads of an istream end up here, so each entry in reads is one request, cut to the bytes
  // that were left.
  std::streamsize xsgetn(char* out, std::streamsize count) override {
    // Tested before copying, so the read that reaches the limit still succeeds and the next one
    // throws. The istream catches the exception and sets its bad bit, so the reader sees a broken
    // stream unless it enabled stream exceptions.
    if (position_ >= failAfter_) throw std::runtime_error("the disk went away");
    auto n = std::min<std::streamsize>(count, static_cast<std::streamsize>(bytes_.size() - position_));
    std::copy_n(bytes_.data() + position_, n, out);
    position_ += static_cast<size_t>(n);
    reads.push_back(n);
    return n;
  }
  // Shows the next byte without moving on, as no get area is set up and position_ alone tracks
  // progress. The conversion keeps a byte of 0xFF distinct from end of file.
  int_type underflow() override {
    return position_ < bytes_.size() ? traits_type::to_int_type(bytes_[position_]) : traits_type::eof();
  }
  // A result of -1 is how a stream buffer reports a failed seek. Telling the position is a seek by
  // zero from the current place, so it fails as well when seeking is off.
  pos_type seekoff(off_type offset, std::ios::seekdir dir, std::ios::openmode) override {
    if (!seekable_) return pos_type(off_type(-1));
    off_type base = dir == std::ios::beg ? 0 : dir == std::ios::cur ? off_type(position_) : off_type(bytes_.size());
    position_ = static_cast<size_t>(base + offset);
    return pos_type(off_type(position_));
  }
  pos_type seekpos(pos_type position, std::ios::openmode which) override {
    return seekoff(off_type(position), std::ios::beg, which);
  }

 private:
  std::string bytes_;
  size_t position_ = 0;
  bool seekable_;
  size_t failAfter_;
};

// Gives the same bytes for the same size, so a copy can be compared with its source. Byte 1 is
// 7919 >> 3 = 989, cut to 221. Only the low eight bits of the shifted product are kept, so the
// sequence repeats every 2048 bytes.
std::string pattern(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7919) >> 3);
  return bytes;
}

// Lists files only, so a folder whose name matches is left out. The pattern has no dot, so a bare
// "vyr_tmp" is included.
std::vector<std::string> tempFileNames() {
  std::vector<std::string> names;
  for (const auto& p : platform::storage::Files::listFiles(Folders::persistentDataPath(), "vyr_tmp*"))
    names.push_back(p.filename().string());
  return names;
}

// A file that even root cannot delete, where the file system allows it; none otherwise.
bool makeUndeletable(const fs::path& path, bool undeletable) {
  int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  // Only the immutable bit changes; the other flags are written back as they were read.
  flags = undeletable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
  // Skipped if reading the flags failed, since writing then would clear the file's other flags.
  done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return done;
}

}  // namespace

class IOUtilityTest : public SaveFileFixture {
 protected:
  std::string temp(const std::string& name) const { return (Folders::persistentDataPath() / name).string(); }
};

TEST_F(IOUtilityTest, TempNamesIgnoreLeadingDotsAndReuseDeletableFiles) {
  // Joining with an empty path adds the trailing separator that callers rely on when they append a
  // name.
  EXPECT_EQ(IOUtility::GetTempFolder(), (Folders::persistentDataPath() / "").string());
  EXPECT_EQ(IOUtility::GetTempFolder().back(), '/');
  for (const char* extension : {"mp4", ".mp4", "..mp4"})
    EXPECT_EQ(IOUtility::GetTempFile(extension), temp("vyr_tmp.mp4"));
  storeFile("x");
  std::ofstream(temp("vyr_tmp.mp4")) << "old";
  EXPECT_EQ(IOUtility::GetTempFile("mp4"), temp("vyr_tmp.mp4"));
  // The old file is removed while the name is being chosen, before anything is written to it.
  EXPECT_FALSE(fs::exists(temp("vyr_tmp.mp4"))) << "the old file was deleted";
  // An extension holding path separators could lead out of the folder, so it is refused with an
  // exception.
  EXPECT_THROW(IOUtility::GetTempFile("/../../x"), std::invalid_argument);
}

TEST_F(IOUtilityTest, UndeletableNamesMoveOnToNumberedOnesUpToFifty) {
  fs::create_directories(temp("vyr_tmp.mp4"));  // a folder is never deleted as a file
  EXPECT_EQ(IOUtility::GetTempFile("mp4"), temp("vyr_tmp0+.mp4"));
  EXPECT_THAT(messages(LogType::ERROR), ElementsAre("Could not delete old temp...."));

  // Together with the unnumbered name, numbers 0 to 48 block all fifty candidates. Each blocked
  // one logs an error, hence the fifty messages below.
  for (int n = 0; n < 49; ++n) fs::create_directories(temp("vyr_tmp" + std::to_string(n) + "+.mp4"));
  clearConsole();
  EXPECT_EQ(IOUtility::GetTempFile("mp4"), std::nullopt);
  EXPECT_EQ(messages(LogType::ERROR).size(), 50u);
  // Number 49 lies beyond the range, so taking it changes nothing. Freeing 48 is what makes the
  // search succeed again.
  fs::create_directories(temp("vyr_tmp49+.mp4"));
  fs::remove(temp("vyr_tmp48+.mp4"));
  EXPECT_EQ(IOUtility::GetTempFile("mp4"), temp("vyr_tmp48+.mp4")) << "the fiftieth name is the last tried";
  fs::create_directories(temp("vyr_tmp48+.mp4"));

  std::string bytes = "abc";
  // Caught by hand because the message is compared too, not just the exception type.
  try {
    IOUtility::WriteToTempFile(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), "mp4");
    FAIL();
  } catch (const IOException& e) {
    EXPECT_STREQ(e.what(), "Could not delete old temp file or use new one withing reason!");
  }
}

TEST_F(IOUtilityTest, AStreamIsCopiedInChunksOfOneMebibyte) {
  // One byte more than three full chunks forces a short last read, giving four reads in all.
  const std::string bytes = pattern(3 * IOUtility::COPY_CHUNK + 1);
  CountingBuffer buffer(bytes);
  std::istream stream(&buffer);
  std::string path = IOUtility::WriteToTempFile(&stream, static_cast<int64_t>(bytes.size()), ".mp4");
  EXPECT_EQ(path, temp("vyr_tmp.mp4"));
  const auto chunk = static_cast<std::streamsize>(IOUtility::COPY_CHUNK);
  EXPECT_THAT(buffer.reads, ElementsAre(chunk, chunk, chunk, 1));
  EXPECT_EQ(slurp(path), bytes);
}

TEST_F(IOUtilityTest, ByteArraysAndStreamsWithoutALengthAreCopiedWhole) {
  // Empty input still produces a file, of zero length.
  EXPECT_EQ(slurp(IOUtility::WriteToTempFile(std::span<const uint8_t>(), "bin")), "");
  EXPECT_TRUE(fs::exists(temp("vyr_tmp.bin")));

  // A seekable stream is measured from where it stands but copied from its start.
  const std::string bytes = pattern(5000);
  // From position 100, 4900 of the 5000 bytes remain, exactly the space set here. The check
  // therefore passes, yet all 5000 bytes are copied.
  FakeFreeSpace::set(bytes.size() - 100);
  CountingBuffer seekable(bytes);
  std::istream stream(&seekable);
  stream.seekg(100);
  EXPECT_EQ(slurp(IOUtility::WriteToTempFile(&stream, 0, "a")), bytes);

  // One that cannot seek is not measured, so no space check stops it.
  FakeFreeSpace::set(1);
  CountingBuffer unseekable(bytes, false);
  std::istream onward(&unseekable);
  EXPECT_EQ(slurp(IOUtility::WriteToTempFile(&onward, 0, "b")), bytes);

  // A missing stream is refused even though a length was given.
  EXPECT_THROW(IOUtility::WriteToTempFile(nullptr, 10, "c"), std::invalid_argument);
}

TEST_F(IOUtilityTest, NotEnoughSpaceWritesNothing) {
  const std::string bytes = pattern(101);
  std::span data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  // One byte short of the 101 to be written.
  FakeFreeSpace::set(100);
  try {
    IOUtility::WriteToTempFile(data, "mp4");
    FAIL();
  } catch (const IOException& e) {
    EXPECT_STREQ(e.what(), "Not enough space on device!");
  }
  EXPECT_THAT(tempFileNames(), IsEmpty());
  // The space is asked for once, on the folder the file would go to.
  EXPECT_THAT(FakeFreeSpace::queries(), ElementsAre(Folders::persistentDataPath() / ""));

  // An exact fit is enough, so the comparison refuses only when the data is larger than the free
  // space.
  FakeFreeSpace::set(101);
  EXPECT_EQ(slurp(IOUtility::WriteToTempFile(data, "mp4")), bytes);
}

TEST_F(IOUtilityTest, UnknownFreeSpaceCountsAsEnough) {
  FakeFreeSpace::setUnknown("no statvfs here");
  EXPECT_EQ(IOUtility::GetAvailableSpace(), INT64_MAX);
  EXPECT_THAT(messages(LogType::ERROR), ElementsAre("StatFs failed: no statvfs here"));
  // Starts at -1 so that the 0 checked below must have been written by the failing call.
  int64_t free = -1;
  EXPECT_FALSE(IOUtility::TryGetSpaceAndroid("/", free));
  EXPECT_EQ(free, 0);

  // Setting a new value also starts the record of queries anew, which is why only "/somewhere" is
  // listed below.
  FakeFreeSpace::set(12345);
  EXPECT_EQ(IOUtility::GetAvailableSpace("/somewhere"), 12345);
  EXPECT_THAT(FakeFreeSpace::queries(), ElementsAre("/somewhere"));
}

TEST_F(IOUtilityTest, AFailedReadLeavesNoPartialFile) {
  // The first chunk is delivered and the second read throws, so the copy breaks off midway through
  // the data.
  CountingBuffer failing(pattern(3 * IOUtility::COPY_CHUNK), true, IOUtility::COPY_CHUNK);
  std::istream stream(&failing);
  EXPECT_THROW(IOUtility::WriteToTempFile(&stream, 0, "mp4"), IOException);
  EXPECT_THAT(tempFileNames(), IsEmpty());
}

TEST_F(IOUtilityTest, CleaningDeletesOnlyTemporaryFiles) {
  EXPECT_TRUE(IOUtility::CleanTempFiles(true)) << "nothing to clean";
  // The list mixes names the clean must take with near misses: one without a dot after the prefix,
  // and two without the prefix.
  for (const char* name : {"vyr_tmp.mp4", "vyr_tmp3+.mp4", "vyr_tmp.x.y", "vyr_tmp", "other.mp4", "points.sav"})
    std::ofstream(temp(name)) << name;
  fs::create_directories(temp("vyr_tmp.dir"));
  EXPECT_TRUE(IOUtility::CleanTempFiles(false));
  // Four files match the pattern; the matching folder created above isn't counted.
  EXPECT_EQ(tempFileNames().size(), 4u) << "untouched";
  EXPECT_TRUE(IOUtility::CleanTempFiles(true));
  // The bare prefix survives because a temporary name needs a dot and an extension, whereas
  // "vyr_tmp.x.y" with two dots is deleted.
  EXPECT_THAT(tempFileNames(), ElementsAre("vyr_tmp"));
  EXPECT_TRUE(fs::exists(temp("other.mp4")));
  EXPECT_TRUE(fs::exists(temp("points.sav")));
  EXPECT_TRUE(fs::is_directory(temp("vyr_tmp.dir")));

  fs::remove_all(Folders::persistentDataPath());
  EXPECT_TRUE(IOUtility::CleanTempFiles(true)) << "no folder";
}

TEST_F(IOUtilityTest, AFileThatCannotBeDeletedFailsTheCleanButNotTheOthers) {
  std::ofstream(temp("vyr_tmp.a")) << "a";
  std::ofstream(temp("vyr_tmp.b")) << "b";
  if (!makeUndeletable(temp("vyr_tmp.a"), true)) GTEST_SKIP() << "this file system cannot make a file undeletable";
  // The result is kept and checked only after the flag is lifted, so the file can be removed again
  // whatever the assertions say.
  bool cleaned = IOUtility::CleanTempFiles(true);
  makeUndeletable(temp("vyr_tmp.a"), false);
  EXPECT_FALSE(cleaned);
  // The second file is gone, so one failed deletion doesn't stop the loop over the rest.
  EXPECT_THAT(tempFileNames(), ElementsAre("vyr_tmp.a"));
}

class StreamingAssetTest : public IOUtilityTest {
 protected:
  void SetUp() override {
    IOUtilityTest::SetUp();
    http = platform::testing::ScriptedHttp::install(engine());
  }
  // Steps frames until the copy is done or ten real seconds have passed. The task may come back
  // unfinished, so callers check isDone before relying on its result.
  std::shared_ptr<data::StreamingAssetsLoadTask> copy(const std::string& name) {
    auto task = IOUtility::GetRawFileFromStreamingAsset(name);
    auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!task->isDone() && std::chrono::steady_clock::now() < deadline) {
      step();
      std::this_thread::sleep_for(1ms);  // the file is read by libcurl
    }
    return task;
  }
  std::shared_ptr<platform::testing::ScriptedHttp> http;
};

TEST_F(StreamingAssetTest, AnAssetIsCopiedToATemporaryFile) {
  const std::string bytes = pattern(200000);
  fs::create_directories(Folders::streamingAssetsPath() / "movies");
  // Space and hash must be escaped in the file address; an unescaped hash would begin a fragment
  // and cut the name short.
  std::ofstream(Folders::streamingAssetsPath() / "movies" / "a b#1.mp4", std::ios::binary) << bytes;
  auto task = copy("movies/a b#1.mp4");
  ASSERT_TRUE(task->isDone());
  const auto& result = task->result();
  EXPECT_TRUE(result.Success);
  EXPECT_EQ(result.FileName, temp("vyr_tmp.mp4"));
  EXPECT_EQ(slurp(temp("vyr_tmp.mp4")), bytes);
  EXPECT_TRUE(logged(LogType::LOG, "Extracted movies/a b#1.mp4 to " + temp("vyr_tmp.mp4")));
  ASSERT_EQ(http->sent().size(), 1u);
  EXPECT_EQ(http->sent()[0].timeoutSeconds, 10);
  bool called = false;
  // The callback runs inside this call, so the captured local is set before the next line reads
  // it.
  task->onCompleted([&](data::StreamingAssetsLoadTask& done) { called = done.result().Success; });
  EXPECT_TRUE(called) << "at once when already done";
}

TEST_F(StreamingAssetTest, AFailedCopyRemovesEveryTemporaryFile) {
  // Has another extension and belongs to no request here, yet the failed copy below removes it as
  // well.
  std::ofstream(temp("vyr_tmp.ogg")) << "an older copy";
  auto missing = copy("missing.mp4");
  ASSERT_TRUE(missing->isDone());
  EXPECT_FALSE(missing->result().Success);
  EXPECT_EQ(missing->result().FileName, std::nullopt);
  EXPECT_THAT(tempFileNames(), IsEmpty());

  // A server error whose page was already written into the file.
  const std::string url = "file://" + (Folders::streamingAssetsPath() / "broken.mp4").string();
  platform::testing::ScriptedResponse serverError;
  serverError.status = 500;
  serverError.body = "error page";
  // Scripted answers are looked up by address, so this one takes the place of reading the file
  // from disk.
  http->respond(url, serverError);
  EXPECT_FALSE(copy("broken.mp4")->result().Success);
  EXPECT_THAT(tempFileNames(), IsEmpty());

  // A request that never answers ends with its time-out.
  platform::testing::ScriptedResponse silent;
  silent.neverAnswers = true;
  http->respond("file://" + (Folders::streamingAssetsPath() / "slow.mp4").string(), silent);
  auto slow = IOUtility::GetRawFileFromStreamingAsset("slow.mp4");
  // Engine time is advanced directly instead of using the copy helper: 9.5 seconds is still inside
  // the ten-second limit, 10.5 is past it.
  advance(9.5);
  EXPECT_FALSE(slow->isDone());
  advance(1);
  ASSERT_TRUE(slow->isDone());
  EXPECT_FALSE(slow->result().Success);
  EXPECT_THAT(tempFileNames(), IsEmpty());
}

TEST_F(StreamingAssetTest, NoFreeNameOrANameOutsideTheFolderSendsNothing) {
  // Here -1 stands for the unnumbered name, so the loop blocks all fifty candidates.
  for (int n = -1; n < 49; ++n)
    fs::create_directories(temp(n < 0 ? "vyr_tmp.mp4" : "vyr_tmp" + std::to_string(n) + "+.mp4"));
  auto task = IOUtility::GetRawFileFromStreamingAsset("clip.mp4");
  // No frame has been stepped, so the task must already be finished when it is handed out.
  ASSERT_TRUE(task->isDone());
  EXPECT_FALSE(task->result().Success);

  // The third name starts inside the folder but climbs out: "a" goes down one level and the two
  // parent steps go up two. The empty one names no file at all.
  for (const char* name : {"../secret.mp4", "/etc/passwd", "a/../../b.mp4", ""}) {
    auto refused = IOUtility::GetRawFileFromStreamingAsset(name);
    ASSERT_TRUE(refused->isDone());
    EXPECT_FALSE(refused->result().Success) << name;
  }
  EXPECT_THAT(http->sent(), IsEmpty());
}
