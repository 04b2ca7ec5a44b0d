/*
 * Runs the logging facade and its file writers against a real folder and reads the files back,
 * checking exact bytes, names, the limit on file count, failing writes and use from many threads.
 * The expected texts rest on a fixed time, [00-44-09], and a fixed two-line stack, which is what
 * allows whole entries to be compared. Init opens the general file, and ResetForTests allows
 * another Init within one test. TaggedWriter stands beside the general writer: it is registered
 * through a factory, receives the tags it names, and its messages still reach the general file.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <regex>
#include <thread>

#include "LoggingFixture.h"
#include "src/common/logging/VYRLogger.h"

using namespace VyrUtils::Common::Logging;
using platform::LogType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

using LogFiles = LoggingTest;

namespace {

// A stream whose every write fails, as a full disk would.
struct FailingBuffer : std::streambuf {
  // Single characters arrive through overflow and blocks through xsputn; failing both puts the
  // stream in an error state however the text is written.
  int overflow(int) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};
struct FailingStream : std::ostream {
  FailingBuffer buffer;
  // The buffer is a member and is built after the ostream base, so the base starts with none.
  // Setting it here also clears the error state that a null buffer causes.
  FailingStream() : std::ostream(nullptr) { rdbuf(&buffer); }
};

class TaggedWriter : public LogFileWriter {
 public:
  explicit TaggedWriter(std::string folder, std::string base = "TAGGED", bool failing = false, bool guard = true)
      : LogFileWriter(std::move(base)), folder_(std::move(folder)), failing_(failing), guard_(guard) {}
  // Opening is a separate step after construction, so a test can also use a writer that was never
  // opened.
  void Open() { CreateFile(); }
  std::optional<std::set<std::string>> HandledTags() const override {
    return std::set<std::string>{"FAIL", "SAVE_FILE"};
  }

 protected:
  bool GuardFileCount() const override { return guard_; }
  int MaxFileCount() const override { return 10; }
  std::string FolderPath() const override { return folder_; }
  std::unique_ptr<std::ostream> OpenWriter(const fs::path& path) override {
    if (!failing_) return LogFileWriter::OpenWriter(path);
    // Creates the file empty, so that opening succeeds and just the writing fails.
    std::ofstream touch(path);
    return std::make_unique<FailingStream>();
  }

 private:
  std::string folder_;
  bool failing_;
  bool guard_;
};

// A larger age means an older file, which the count guard removes sooner.
void touch(const fs::path& p, int ageSeconds) {
  std::ofstream(p) << "old";
  fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::seconds(ageSeconds));
}

}  // namespace

TEST_F(LogFiles, AnEntryIsByteExact) {
  VYRLogger::Init();
  VYRLogger::LogError("disk full", Tags{"save_file"});
  VYRLogger::Log("plain");
  const std::string stack = "at Game.Update\nat Engine.Step";
  // Tags come out in upper case with one space after the last, an untagged message follows the
  // time directly, and a blank line ends the entry.
  EXPECT_EQ(generalLog(),
            "[00-44-09][ERROR][SAVE_FILE] disk full\n" + stack + "\n\n" + "[00-44-09]plain\n" + stack + "\n\n");
  EXPECT_EQ(logFiles().front().filename(), "GENERAL_20-12-2026-00-44-09.log");
}

TEST_F(LogFiles, LinesOfAnyThreadBeforeTheFileOpensAreWrittenFirstInOrderTheOldestDroppedWithACount) {
  VYRLogger::HoldEarlyLines();
  const size_t extra = 3;
  std::thread([&] {
    // This loop writes MAX_EARLY_LINES + 2 lines and the warning below adds one, so exactly three
    // are too many and "early 0" to "early 2" are dropped.
    for (size_t i = 0; i < VYRLogger::MAX_EARLY_LINES + extra - 1; ++i)
      platform::Console::log("early " + std::to_string(i));
  }).join();
  platform::Console::warning("last before the file");
  VYRLogger::Init();
  VYRLogger::Log("after");

  std::vector<std::string> firstLines;
  std::istringstream text(generalLog());
  // Keeps the first line of an entry without the ten characters of its time; stack lines and blank
  // lines are skipped.
  for (std::string line; std::getline(text, line);)
    if (line.rfind("[00-44-09]", 0) == 0) firstLines.push_back(line.substr(10));
  // The lines that were kept, plus the note about dropped ones and "after".
  ASSERT_EQ(firstLines.size(), VYRLogger::MAX_EARLY_LINES + 2);
  EXPECT_EQ(firstLines.front(), "[WARNING] 3 earlier log lines were dropped");
  EXPECT_EQ(firstLines[1], "early " + std::to_string(extra));
  // Index 1 holds "early 3", so index i holds "early i+2". The last two entries are the warning
  // and "after", hence the bound.
  for (size_t i = 1; i + 2 < firstLines.size(); ++i)
    ASSERT_EQ(firstLines[i], "early " + std::to_string(extra + i - 1)) << "in the order written";
  EXPECT_EQ(firstLines[firstLines.size() - 2], "[WARNING] last before the file");
  EXPECT_EQ(firstLines.back(), "after");
  EXPECT_FALSE(logged(LogType::WARNING, "earlier log lines were dropped")) << "the note is the file's alone";
}

TEST_F(LogFiles, LevelTagsComeFirstAndAreNotDoubled) {
  struct Case {
    Tags in;
    std::string tag;
    Tags out;
  };
  const std::vector<Case> cases = {
      {{}, "ERROR", {"ERROR"}},
      {{"SAVE_FILE"}, "ERROR", {"ERROR", "SAVE_FILE"}},
      {{"ERROR"}, "ERROR", {"ERROR"}},
      {{"A", "B"}, "WARNING", {"WARNING", "A", "B"}},
      {{"A"}, "  ", {"A"}},
  };
  // A tag already in the list is not added a second time, and one made of blanks leaves the list
  // unchanged.
  for (auto& c : cases) EXPECT_EQ(FileLogger::AddTag(c.in, c.tag), c.out);
}

TEST_F(LogFiles, ANameTakenAlreadyGetsTheFirstFreeNumberAndTenCollisionsGiveUp) {
  fs::create_directories(logFolder);
  std::ofstream(logFolder / "TAGGED_20-12-2026-00-44-09.log") << "x";
  std::ofstream(logFolder / "TAGGED_20-12-2026-00-44-09_1.log") << "x";
  // The guard is off, so that no file laid out here is removed to make room and the taken names
  // stay taken.
  TaggedWriter second(logFolder.string(), "TAGGED", false, false);
  second.Open();
  EXPECT_TRUE(second.IsUsable());
  EXPECT_TRUE(fs::exists(logFolder / "TAGGED_20-12-2026-00-44-09_2.log"));

  // Together with the _2 that the writer above created, the plain name and _1 to _10 are now
  // taken.
  for (int i = 3; i <= 10; ++i)
    std::ofstream(logFolder / ("TAGGED_20-12-2026-00-44-09_" + std::to_string(i) + ".log")) << "x";
  TaggedWriter full(logFolder.string(), "TAGGED", false, false);
  full.Open();
  EXPECT_FALSE(full.IsUsable());
  EXPECT_TRUE(logged(LogType::WARNING, "Failed to find available file name (TAGGED)"));
}

TEST_F(LogFiles, TheCountGuardKeepsTenFilesTheNewOneIncluded) {
  for (int older : {10, 12}) {
    fs::remove_all(logFolder);
    fs::create_directories(logFolder);
    // Index 0 is the youngest. Nine old files and the new one make ten, so index 9 goes in the
    // first round and 9 to 11 go in the second.
    for (int i = 0; i < older; ++i) touch(logFolder / ("GENERAL_old" + std::to_string(i) + ".log"), 100 + i);
    // Older than the rest, yet these two stay: one lacks the GENERAL prefix, the other the log
    // extension.
    touch(logFolder / "other.log", 1000);
    touch(logFolder / "GENERAL.txt", 1000);
    VYRLogger::Init();
    auto files = logFiles();
    EXPECT_EQ(files.size(), 11u) << older << " older: ten logs plus GENERAL.txt";
    // The oldest are the ones with the largest age, i.e. the highest indexes.
    for (int i = 0; i < older; ++i)
      EXPECT_EQ(fs::exists(logFolder / ("GENERAL_old" + std::to_string(i) + ".log")), i < 9) << older << ":" << i;
    EXPECT_TRUE(fs::exists(logFolder / "other.log"));
    // Lets Init in the next round open a new file and apply the guard again.
    VYRLogger::ResetForTests();
  }
}

TEST_F(LogFiles, AFailingWriteIsReportedOnceThenTheWriterFallsSilent) {
  VYRLogger::Init();
  // The native form of a path is a std::string on POSIX, which is the type the factory takes.
  VYRLogger::RegisterFileWriter<std::string, TaggedWriter>(
      &logFolder.native(),
      std::function<std::shared_ptr<TaggedWriter>(const std::string&)>([](const std::string& folder) {
        auto w = std::make_shared<TaggedWriter>(folder, "FAILING", true);
        w->Open();
        return w;
      }));
  VYRLogger::Log("first", "FAIL");
  VYRLogger::Log("second", "FAIL");
  auto warnings = messages(LogType::WARNING);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], HasSubstr("Error during file writing (FAILING) - "));
  // The warning carries the message that could not be written, and the general file still receives
  // both messages.
  EXPECT_THAT(warnings[0], HasSubstr(" - [FAIL] first"));
  std::string general = generalLog();
  EXPECT_THAT(general, HasSubstr("[FAIL] first"));
  EXPECT_THAT(general, HasSubstr("[FAIL] second"));
}

TEST_F(LogFiles, WritersRegisteredForATagGetItsMessagesBeforeTheGeneralOne) {
  VYRLogger::Init();
  std::shared_ptr<TaggedWriter> tagged;
  VYRLogger::RegisterFileWriter<std::string, TaggedWriter>(
      &logFolder.native(),
      std::function<std::shared_ptr<TaggedWriter>(const std::string&)>([&](const std::string& folder) {
        tagged = std::make_shared<TaggedWriter>(folder);
        tagged->Open();
        return tagged;
      }));
  VYRLogger::Log("saved", "SAVE_FILE");
  VYRLogger::Log("untagged");
  auto taggedFiles = logFiles("TAGGED");
  ASSERT_EQ(taggedFiles.size(), 1u);
  std::string own = read(taggedFiles[0]);
  EXPECT_THAT(own, HasSubstr("[SAVE_FILE] saved"));
  EXPECT_THAT(own, ::testing::Not(HasSubstr("untagged")));
  EXPECT_THAT(generalLog(), HasSubstr("[SAVE_FILE] saved"));
  // The general writer's type is refused as a registered one, and the refusal leaves two errors.
  VYRLogger::RegisterFileWriter<DefaultFileWriter>();
  EXPECT_TRUE(logged(LogType::ERROR, "DefaultFileWriter cannot be registered"));
  EXPECT_TRUE(logged(LogType::ERROR, "File writer not registered"));
  // Removal goes by type and returns whether there was something to remove, so the second call
  // returns false.
  EXPECT_TRUE(VYRLogger::RemoveFileWriter<TaggedWriter>());
  EXPECT_FALSE(VYRLogger::RemoveFileWriter<TaggedWriter>());
}

TEST_F(LogFiles, AWriterThatNeverOpenedSaysSoOnce) {
  VYRLogger::Init();
  TaggedWriter unopened(logFolder.string());
  unopened.Write(Tags{}, "a");
  unopened.Write(Tags{}, "b");
  EXPECT_EQ(messages(LogType::ERROR).size(), 1u);
  EXPECT_TRUE(logged(LogType::ERROR, "CreateFile should be called before Write (TAGGED)"));
}

TEST_F(LogFiles, AMissingFolderOrExceptionWritesNothing) {
  TaggedWriter noFolder("   ");
  noFolder.Open();
  EXPECT_FALSE(noFolder.IsUsable());
  EXPECT_TRUE(logged(LogType::WARNING, "BaseFileName or FolderPath is null or empty (TAGGED)"));
  VYRLogger::Init();
  // Without an exception there is no entry at all, not even a time, so the file stays empty.
  VYRLogger::Instance().FileLoggerInstance().LogException(Tags{}, nullptr);
  EXPECT_EQ(generalLog(), "");
}

TEST_F(LogFiles, EntriesFromEightThreadsStayWhole) {
  VYRLogger::Init();
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < 100; ++i) VYRLogger::Log("thread " + std::to_string(t) + " line " + std::to_string(i));
    });
  for (auto& t : threads) t.join();
  std::string log = generalLog();
  std::regex entry(R"(\[00-44-09\]thread (\d) line (\d+)\nat Game\.Update\nat Engine\.Step\n\n)");
  size_t count = 0;
  std::string rest = log;
  std::smatch m;
  // match_continuous ties the match to the start of the rest, so the loop eats one whole entry at
  // a time. At the first torn entry it stops, and that text remains in rest.
  while (std::regex_search(rest, m, entry, std::regex_constants::match_continuous)) {
    ++count;
    rest = m.suffix();
  }
  // Eight threads with 100 lines each.
  EXPECT_EQ(count, 800u);
  EXPECT_TRUE(rest.empty()) << "no torn or interleaved entries";
}

TEST_F(LogFiles, InitRacingOnEightThreadsMakesOneFacadeAndClosingUnderWritersLosesNoWholeEntry) {
  std::vector<std::thread> threads;
  std::atomic<bool> closed = false;
  // Lets the wait below end even if the threads finish before the file reaches 1000 characters.
  std::atomic<int> finished = 0;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([t, &closed, &finished] {
      VYRLogger::Init();
      for (int i = 0; i < 200 && !closed; ++i)
        VYRLogger::Log("thread " + std::to_string(t) + " line " + std::to_string(i));
      ++finished;
    });
  while (generalLog().size() < 1000 && finished < 8) std::this_thread::yield();  // writers are under way
  // Closes the file while other threads are still logging. An entry under way must be finished or
  // left out, since half an entry would fail the check at the end.
  VYRLogger::Instance().FileLoggerInstance().GeneralWriter().Dispose();
  // Set after Dispose, so some threads go on logging into the closed writer before they stop.
  closed = true;
  for (auto& t : threads) t.join();
  // A facade set up more than once would show up as extra loggers here or as a second file below.
  EXPECT_EQ(VYRLogger::Instance().Loggers().size(), 2u);
  EXPECT_EQ(logFiles().size(), 1u);
  const std::string log = generalLog();
  std::regex entry(R"(\[00-44-09\]thread \d line \d+\nat Game\.Update\nat Engine\.Step\n\n)");
  std::string rest = log;
  std::smatch m;
  while (std::regex_search(rest, m, entry, std::regex_constants::match_continuous)) rest = m.suffix();
  EXPECT_TRUE(rest.empty()) << "the file ends on a whole entry";
}

TEST_F(LogFiles, TheQuitNoticeClosesTheFile) {
  VYRLogger::Init();
  VYRLogger::Log("before quit");
  engine().notifyQuit();
  EXPECT_FALSE(VYRLogger::Instance().FileLoggerInstance().GeneralWriter().IsUsable());
  // A message after the quit is dropped without reopening the file.
  VYRLogger::Log("after quit");
  EXPECT_THAT(generalLog(), HasSubstr("before quit"));
  EXPECT_THAT(generalLog(), ::testing::Not(HasSubstr("after quit")));
}

TEST_F(LogFiles, AWriterThatReportsWhileBeingRegisteredDoesNotBlockLogging) {
  VYRLogger::Init();
  std::string blank = "   ";
  // The factory logs while the registration is still running. A lock held over the factory call
  // and also needed for logging would hang here.
  VYRLogger::RegisterFileWriter<std::string, TaggedWriter>(
      &blank, std::function<std::shared_ptr<TaggedWriter>(const std::string&)>([](const std::string& folder) {
        auto w = std::make_shared<TaggedWriter>(folder);
        w->Open();  // warns about the folder, and the warning is logged to the general file
        return w;
      }));
  EXPECT_THAT(generalLog(), HasSubstr("[WARNING] BaseFileName or FolderPath is null or empty (TAGGED)"));
  // Its tag leads to the writer whose file never opened, and the general file must get the message
  // all the same.
  VYRLogger::Log("after", "SAVE_FILE");
  EXPECT_THAT(generalLog(), HasSubstr("[SAVE_FILE] after"));
}
