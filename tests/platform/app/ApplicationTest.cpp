/*
 * Checks the application service through its shared instance: build facts, settings, quitting,
 * opening web addresses and starting child processes without a shell. Most cases run on the
 * EngineTest fixture, where an accepted address is recorded and can be read back. The last case
 * builds its own Engine on a WindowBackend instead, so the address travels on to a child process,
 * a script found through PATH. Child processes end in their own time, so their results are polled
 * for with a limit instead of being read at once.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "WindowBackend.h"
#include "platform/app/Application.h"
#include "platform/app/ProcessLauncher.h"
#include "platform/testing/EngineTest.h"

using namespace platform;
using platform::app::Application;
using platform::app::ProcessLauncher;
using platform::app::RuntimePlatform;

namespace {

using ApplicationTest = platform::testing::EngineTest;

// Waits for a child we started; the processes here are tiny and end at once.
bool waitForExit(int pid) {
  // Polls 500 times with 10 ms between tries, so a child that hangs gives false after about 5
  // seconds instead of blocking the whole run.
  for (int i = 0; i < 500; ++i) {
    if (ProcessLauncher::reapIfExited(pid)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST_F(ApplicationTest, BuildFactsAndPlatform) {
  EXPECT_EQ(Application::version(), BUILD_VERSION);
  EXPECT_EQ(Application::productName(), "workbook");
  EXPECT_FALSE(Application::companyName().empty());
  EXPECT_FALSE(Application::packageName().empty());
  auto& a = Application::current();
  EXPECT_EQ(a.runtimePlatform(), RuntimePlatform::LINUX);
  EXPECT_FALSE(a.isMobilePlatform());
  // The platform can be replaced at run time, and isMobilePlatform must follow the new value.
  a.setRuntimePlatform(RuntimePlatform::ANDROID);
  EXPECT_TRUE(a.isMobilePlatform());
}

TEST_F(ApplicationTest, SettingsAreKeptAndFrameRateIsChecked) {
  auto& a = Application::current();
  EXPECT_FALSE(a.runInBackground());
  a.setRunInBackground(true);
  EXPECT_TRUE(a.runInBackground());
  EXPECT_EQ(a.targetFrameRate(), Application::DEFAULT_FRAME_RATE);
  a.setTargetFrameRate(30);
  EXPECT_EQ(a.targetFrameRate(), 30);
  EXPECT_THROW(a.setTargetFrameRate(0), std::invalid_argument);
  EXPECT_THROW(a.setTargetFrameRate(-5), std::invalid_argument);
  // A refused rate must leave the last good value in place.
  EXPECT_EQ(a.targetFrameRate(), 30);
  EXPECT_TRUE(a.analyticsEnabled());
  a.setAnalyticsEnabled(false);
  a.setAnalyticsStartAtLaunch(false);
  EXPECT_FALSE(a.analyticsEnabled());
  EXPECT_FALSE(a.analyticsStartAtLaunch());
}

TEST_F(ApplicationTest, QuitStopsTheLoopAndRaisesTheNoticeOnce) {
  auto& a = Application::current();
  int notices = 0;
  a.quitting().subscribe([&] { ++notices; });
  struct Quitter : Component {
    void update() override {
      // The quit comes from inside an update in frame 3 of a possible 100, so a final count of 3
      // shows that no further frame was begun.
      if (Time::frameCount() == 3) Application::current().quit();
    }
  };
  object().addComponent<Quitter>();
  engine().run(100);
  EXPECT_TRUE(a.isQuitting());
  EXPECT_EQ(Time::frameCount(), 3u);
  EXPECT_EQ(notices, 1);
}

TEST_F(ApplicationTest, HeadlessRecordsWebAddressesAndRefusesEverythingElse) {
  auto& a = Application::current();
  EXPECT_TRUE(a.openURL("https://example.org/store/apps/developer?id=maker"));
  EXPECT_TRUE(a.openURL("HTTP://example.org"));
  const char* refused[] = {
      "",
      "file:///etc/passwd",
      "javascript:alert(1)",
      "--help",
      "ftp://example.org/",
      "https://",
      "http:///etc/passwd",
      "https://example.org/a b",
      "https://example.org/\n--dump",
      "mailto:someone@example.org",
  };
  for (const char* url : refused) EXPECT_FALSE(a.openURL(url)) << url;
  EXPECT_EQ(a.openedUrls(),
            (std::vector<std::string>{"https://example.org/store/apps/developer?id=maker", "HTTP://example.org"}));
  // One error per refused address, 10 here; the two accepted ones must not log any.
  EXPECT_EQ(messages(LogType::ERROR).size(), std::size(refused));
}

TEST_F(ApplicationTest, ALauncherGetsTheAddressAsGiven) {
  auto& a = Application::current();
  std::vector<std::string> launched;
  // Once a launcher is set, its return value becomes the result of openURL, so the false below has
  // to reach the caller.
  a.setUrlLauncher([&](const std::string& url) {
    launched.push_back(url);
    return false;  // the desktop could not open it
  });
  EXPECT_FALSE(a.openURL("https://example.org/?q=1&r=2"));
  EXPECT_EQ(launched, std::vector<std::string>{"https://example.org/?q=1&r=2"});
}

TEST_F(ApplicationTest, ProcessesGetTheirArgumentsWithoutAShell) {
  // Shell syntax in an argument must stay text: the file is made under that exact name.
  auto odd = tempDir() / "a; touch pwned $(touch pwned2) `touch pwned3`";
  int pid = ProcessLauncher::launch({"touch", odd.string()});
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(waitForExit(pid));
  EXPECT_TRUE(std::filesystem::exists(odd));
  int files = 0;
  // Exactly one entry means that touch took the whole string as a single file name and that no
  // command inside it left a file here.
  for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(tempDir())) ++files;
  EXPECT_EQ(files, 1);
  EXPECT_FALSE(std::filesystem::exists("pwned"));

  // A program that cannot be started is reported by launch itself as -1, while an empty argument
  // list is a caller's mistake and throws.
  EXPECT_EQ(ProcessLauncher::launch({"workbook-no-such-program"}), -1);
  EXPECT_TRUE(logged(LogType::ERROR, "Could not start workbook-no-such-program"));
  EXPECT_THROW(ProcessLauncher::launch({}), std::invalid_argument);
}

// On a windowed backend the address goes to xdg-open; here a stand-in on PATH writes down what
// it was given.
TEST(ApplicationWindowed, OpensAddressesThroughXdgOpenWithOneArgument) {
  // The process id keeps test processes that run at the same time out of each other's directory.
  auto dir = std::filesystem::temp_directory_path() / ("workbook-xdg-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  {
    std::ofstream script(dir / "xdg-open");
    // Writes the argument count and then each argument on its own line. The text goes to args.tmp
    // first and is then renamed, so the polling loop below can never find a half-written args
    // file.
    script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$(dirname \"$0\")/args.tmp\"\n"
              "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args\"\n";
  }
  std::filesystem::permissions(dir / "xdg-open", std::filesystem::perms::owner_all);
  // Copied into a string because the pointer from getenv may not survive the setenv that follows.
  std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  // The directory goes in front, so this script is found before an installed xdg-open.
  setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);

  {
    // The inner block ends the engine before PATH is put back and the directory is removed.
    Engine engine(std::make_unique<apptest::WindowBackend>());
    const std::string url = "https://example.org/?q=$(id)&x=`id`;echo";
    EXPECT_TRUE(Application::current().openURL(url));
    for (int i = 0; i < 500 && !std::filesystem::exists(dir / "args"); ++i) {
      engine.step();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The leading 1 is the argument count: the address arrived whole, with its $( ), backquotes, &
    // and ; unexpanded.
    EXPECT_EQ(readFile(dir / "args"), "1\n" + url + "\n");
  }

  setenv("PATH", oldPath.c_str(), 1);
  std::filesystem::remove_all(dir);
}
