/*
 * Runs the writer against real folders while the tests step the frames by hand. A call tries the
 * file at once; a failure logs a warning and leaves one pending entry, which the next step() tries
 * again. The checks look at three places: the bytes on disk, pendingWrites() and the messages the
 * fixture collects.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/storage/StorageTest.h"
#include "src/data/Crypto.h"
#include "src/data/RedundantFileWriter.h"

namespace fs = std::filesystem;
using platform::LogType;

namespace {

class RedundantFileWriterTest : public platform::testing::StorageTest {
 protected:
  // A file that cannot be opened gives an empty string and no error, so a missing file shows up as
  // a failed comparison.
  static std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The whole message is compared, spelling included. The count belongs to the attempt that
  // failed: 0 for the call itself, 1 for the first retry.
  static std::string warningFor(const fs::path& path, int retryCount) {
    return "Write to: " + path.string() +
           " failed temporaraly, will retry next frame.(retry count: " + std::to_string(retryCount) + ")";
  }
  // A non-empty folder where the file should go: nothing can replace it until it is removed.
  fs::path blockedPath() {
    fs::path path = tempDir() / "save.json";
    fs::create_directories(path / "inside");
    return path;
  }
  data::RedundantFileWriter& writer() { return data::RedundantFileWriter::getInstance(); }
};

TEST_F(RedundantFileWriterTest, AGoodWriteLogsAndSchedulesNothing) {
  const fs::path plain = tempDir() / "plain.json";
  const fs::path secret = tempDir() / "secret.json";
  const std::string contents = "{\"name\": \"Ana ș ț\"}";
  // After the contents come the JSON test, the encryption and the retry count, which is 0 for a
  // write that is not a retry.
  writer().WriteFile(plain.string(), contents, true, false, 0);
  writer().WriteFile(secret.string(), contents, true, true, 0);
  // A retry scheduled by mistake would have three frames to show itself.
  step(3);
  EXPECT_EQ(slurp(plain), contents);
  EXPECT_EQ(data::Crypto().Decrypt(slurp(secret)), contents) << "one decryption gives the contents";
  EXPECT_TRUE(writer().pendingWrites().empty());
  EXPECT_TRUE(console().empty());
}

TEST_F(RedundantFileWriterTest, AnUnwritablePathIsRetriedAtFourFrameEndsThenFailsPermanently) {
  fs::create_directories(tempDir());
  // A regular file as the parent folder keeps the path unusable for the whole test, so every
  // attempt fails.
  std::ofstream(tempDir() / "blocker") << "a file, not a folder";
  const fs::path path = tempDir() / "blocker" / "save.json";

  writer().WriteFile(path.string(), "{}", false, false, 0);
  EXPECT_EQ(messages(LogType::WARNING), std::vector<std::string>{warningFor(path, 0)}) << "at the call";
  EXPECT_EQ(writer().pendingWrites().size(), 1u);
  // The call has already warned once, so after frame 2 there are three warnings and the last one
  // carries the count 2.
  for (int frame = 1; frame <= 3; ++frame) {
    step();
    ASSERT_EQ(messages(LogType::WARNING).size(), static_cast<size_t>(frame + 1));
    EXPECT_EQ(messages(LogType::WARNING).back(), warningFor(path, frame));
    EXPECT_TRUE(messages(LogType::ERROR).empty());
  }
  // The fourth frame end is the fifth attempt: it adds no warning, logs the error and drops the
  // entry. Four warnings and one error make the five messages counted below.
  step();
  EXPECT_EQ(messages(LogType::WARNING).size(), 4u);
  EXPECT_EQ(messages(LogType::ERROR), std::vector<std::string>{"Write to: " + path.string() + " failed permenantly!"});
  EXPECT_TRUE(writer().pendingWrites().empty());
  step(3);
  EXPECT_EQ(console().size(), 5u) << "nothing after the fifth attempt";
}

TEST_F(RedundantFileWriterTest, AnEncryptedWriteSucceedsOnTheRetryOnceTheWayIsClear) {
  const fs::path path = blockedPath();
  const std::string contents = "{\"volume\": \"0.5\"}";
  writer().WriteFile(path.string(), contents, true, true, 0);
  EXPECT_EQ(messages(LogType::WARNING), std::vector<std::string>{warningFor(path, 0)});
  // With the folder gone the next attempt can succeed. If a retry encrypted text that was already
  // encrypted, the single Decrypt below would not give the contents back.
  fs::remove_all(path);
  step();
  EXPECT_EQ(data::Crypto().Decrypt(slurp(path)), contents) << "encrypted once, not once per attempt";
  EXPECT_TRUE(writer().pendingWrites().empty());
  step(5);
  // The one message is the warning from the call; a retry that succeeds logs nothing.
  EXPECT_EQ(console().size(), 1u);
}

TEST_F(RedundantFileWriterTest, TextThatIsNotJsonIsRetriedWhenJsonIsAskedFor) {
  const fs::path path = tempDir() / "save.json";
  writer().WriteFile(path.string(), "not json", false, false, 0);
  EXPECT_TRUE(console().empty()) << "without the test any text will do";

  // The text never changes, so no retry can pass the JSON test: the call and three steps warn, and
  // the fourth step gives the error, just as for a blocked path.
  writer().WriteFile(path.string(), "not json", true, false, 0);
  step(4);
  EXPECT_EQ(messages(LogType::WARNING).size(), 4u);
  EXPECT_EQ(messages(LogType::ERROR), std::vector<std::string>{"Write to: " + path.string() + " failed permenantly!"});

  clearConsole();
  writer().WriteFile(path.string(), "[1, 2]", true, true, 0);
  step();
  EXPECT_TRUE(console().empty()) << "encrypted JSON is decrypted before the test";
}

TEST_F(RedundantFileWriterTest, ASecondWriteOfThePathCancelsTheFirstOnesRetry) {
  const fs::path path = blockedPath();
  const fs::path other = tempDir() / "other" / "x.json";
  fs::create_directories(other / "inside");
  writer().WriteFile(path.string(), "first", false, false, 0);
  writer().WriteFile(other.string(), "other", false, false, 0);
  ASSERT_EQ(writer().pendingWrites().size(), 2u);
  // Both paths are cleared before the second write, so it succeeds at once, and a leftover retry
  // of "first" would be free to overwrite it.
  fs::remove_all(path);
  fs::remove_all(other);

  writer().WriteFile(path.string(), "second", false, false, 0);
  ASSERT_EQ(writer().pendingWrites().size(), 1u) << "only the other file's retry is left";
  EXPECT_EQ(writer().pendingWrites().front().path, other.string());
  // Five steps outlast the four frame ends a retry can live for.
  step(5);
  EXPECT_EQ(slurp(path), "second") << "the cancelled retry never wrote its older text";
  EXPECT_EQ(slurp(other), "other");
  // One warning each for the blocked calls "first" and "other"; nothing fails after the folders
  // are gone.
  EXPECT_EQ(messages(LogType::WARNING).size(), 2u);
}

TEST_F(RedundantFileWriterTest, AFailingRetryOfTheSamePathReplacesItselfWithoutPilingUp) {
  const fs::path path = blockedPath();
  writer().WriteFile(path.string(), "a", false, false, 0);
  // This call fails as well, and its entry takes the place of the one for "a". The warnings are
  // then 0 for "a", 0 for "b" and 1 for the single retry; a surviving "a" would add a fourth.
  writer().WriteFile(path.string(), "b", false, false, 0);
  EXPECT_EQ(writer().pendingWrites().size(), 1u);
  step();
  EXPECT_EQ(writer().pendingWrites().size(), 1u);
  EXPECT_EQ(messages(LogType::WARNING).back(), warningFor(path, 1));
  EXPECT_EQ(messages(LogType::WARNING).size(), 3u) << "one retry ran, not two";
}

TEST_F(RedundantFileWriterTest, TheWriterIsOneKeptObjectThatSurvivesASceneLoad) {
  platform::SceneManager::registerScene("RedundantWriterNext", [] {});
  auto& first = writer();
  EXPECT_EQ(&first.sceneObject(), platform::SceneObject::find("REDUNDANT_FILE_WRITER"));
  EXPECT_EQ(&writer(), &first);
  const fs::path path = blockedPath();
  writer().WriteFile(path.string(), "kept", false, false, 0);

  ASSERT_TRUE(engine().scenes().loadScene("RedundantWriterNext"));
  // The folder stays in the way until the load is over, so the text can only come from a retry
  // made after it.
  fs::remove_all(path);
  step();
  ASSERT_TRUE(data::RedundantFileWriter::instance);
  EXPECT_EQ(data::RedundantFileWriter::instance.get(), &first);
  EXPECT_EQ(slurp(path), "kept") << "its pending retry lived through the load";
}

TEST_F(RedundantFileWriterTest, AWriterPlacedInASceneBecomesTheInstance) {
  // The component is added before this test first calls writer(), so getInstance() finds it and
  // creates no object of its own.
  auto& placed = object("Placed").addComponent<data::RedundantFileWriter>();
  EXPECT_EQ(data::RedundantFileWriter::instance.get(), &placed);
  EXPECT_EQ(&writer(), &placed);
  EXPECT_EQ(platform::SceneObject::find("REDUNDANT_FILE_WRITER"), nullptr);
}

}  // namespace
