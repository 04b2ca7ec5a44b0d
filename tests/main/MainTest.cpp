/*
 * Starts the workbook executable as a child process, once for each scene in the run table and in a
 * few special cases, and judges a run by its exit code and the lines it printed. The fixture
 * prepares the environment before the child starts and puts it back afterwards. In between, run()
 * gathers standard output and standard error into one RunResult. A separate test compares the run
 * table with the engine's own registry, so a scene that is registered but absent from the table
 * still causes a failure.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/SceneManager.h"
#include "platform/process/Process.h"
#include "platform/testing/EngineTest.h"
#include "scenes/Scenes.h"

using ::testing::HasSubstr;
using namespace std::chrono_literals;

namespace {

// The exit code stays empty when the child could not be started, and an empty optional equals no
// number, so a test comparing it with 0 or 2 fails as well.
struct RunResult {
  std::optional<int> exitCode;
  std::vector<std::string> lines;
  // Looks within single lines, so a text that the child spread over two lines is not found.
  bool has(const std::string& text) const {
    for (const auto& line : lines)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  std::string text() const {
    std::string out;
    for (const auto& line : lines) out += line + "\n";
    return out;
  }
};

// The real executable with folders of the test's own, out of test mode, every host it would reach a
// closed loopback port, and no display (the window goes to SDL's offscreen driver).
class WorkbookRun : public platform::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    const auto home = tempDir() / "home";
    std::filesystem::create_directories(home);
    set("HOME", home.string());
    set("XDG_DATA_HOME", (tempDir() / "data").string());
    set("XDG_CONFIG_HOME", (tempDir() / "config").string());
    for (const char* probe : {"OWN", "GOOGLE", "APPLE", "CLOUDFLARE", "MICROSOFT", "UBUNTU"})
      set(std::string("WORKBOOK_CONNECTIVITY_") + probe + "_HOST", "127.0.0.1:9");
    set("WORKBOOK_ONLINE_LOGGER_SITE_HOST", "127.0.0.1:9");
    set("WORKBOOK_ONLINE_LOGGER_API_HOST", "127.0.0.1:9");
    set("WORKBOOK_API_BASE_URL", "https://127.0.0.1:9/");
    // These are removed rather than emptied, since they may be inherited from the shell that runs
    // the tests.
    unset("WORKBOOK_TEST");
    unset("DISPLAY");
    unset("WAYLAND_DISPLAY");
  }
  void TearDown() override {
    // Goes backwards so that, if a name was changed twice, its oldest value is written last and
    // wins.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      // A variable that did not exist before is removed again instead of being left behind as an
      // empty string.
      if (it->second)
        ::setenv(it->first.c_str(), it->second->c_str(), 1);
      else
        ::unsetenv(it->first.c_str());
    }
    EngineTest::TearDown();
  }

  // Blocks until the child ends. On a time-out the child is killed and a failure recorded, but the
  // lines gathered so far are still returned for the caller's messages.
  RunResult run(const std::vector<std::string>& arguments) {
    RunResult result;
    std::mutex mutex;
    auto child = platform::process::Process::start(WORKBOOK_EXECUTABLE, arguments);
    if (!child) {
      ADD_FAILURE() << "the workbook did not start";
      return result;
    }
    auto keep = [&](const std::string& line) {
      // Both streams append to the same vector, and the lock keeps that sound if their lines
      // arrive on different threads.
      std::lock_guard lock(mutex);
      result.lines.push_back(line);
    };
    // Both handlers are attached before reading begins, so the first lines cannot slip past them.
    child->outputLine.subscribe(keep);
    child->errorLine.subscribe(keep);
    child->beginReading();
    if (!child->waitForExit(40s)) {
      child->kill();
      ADD_FAILURE() << "the workbook did not end";
    }
    result.exitCode = child->exitCode();
    return result;
  }

 private:
  void remember(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    // The value is copied into a string because the pointer from getenv may no longer hold the old
    // value once setenv or unsetenv has run.
    saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
  }
  void set(const std::string& name, const std::string& value) {
    remember(name);
    ::setenv(name.c_str(), value.c_str(), 1);
  }
  void unset(const std::string& name) {
    remember(name);
    ::unsetenv(name.c_str());
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace

// One run per scene, so each has the whole test time-out and a failure names its scene.
class EverySceneRun : public WorkbookRun, public ::testing::WithParamInterface<std::string> {};

// A clean exit is not enough: apart from the exceptions skipped below, a line that begins with one
// of the three failure words fails the scene even when the exit code is 0.
TEST_P(EverySceneRun, OpensOnItsOwn) {
  const std::string& name = GetParam();
  auto result = run({"--headless", "--frames", "60", "--scene", name});
  EXPECT_EQ(result.exitCode, 0) << result.text();
  for (const auto& line : result.lines) {
    // The first scene's connectivity probes find no network here, and say so.
    if (name == scenes::FIRST_SCENE && line.starts_with("Error: Test for https://127.0.0.1:9/")) continue;
    if (name == scenes::FIRST_SCENE && line.starts_with("Error: Test for http://127.0.0.1:9/")) continue;
    // Opened on its own no chapter is current: the chapter screen says so and returns to the menu.
    if (name == "Interface_Capitol" && line.starts_with("Error: The chapter screen has no chapter -1")) continue;
    for (const char* level : {"Error: ", "Exception: ", "Assert: "})
      EXPECT_FALSE(line.starts_with(level)) << result.text();
  }
  // The first scene is excused from the loading line; the others must print it, which shows that
  // the requested scene was really opened.
  EXPECT_TRUE(result.has("Loading:" + name) || name == scenes::FIRST_SCENE) << result.text();
}

// The scene name becomes the test's name, so it has to be unique and hold only characters
// GoogleTest accepts there, such as letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Registry, EverySceneRun, ::testing::ValuesIn(scenes::sceneNames()),
                         [](const auto& info) { return info.param; });

TEST_F(WorkbookRun, TheRunTableCoversEverySceneTheEngineKnows) {
  scenes::registerAll();
  auto engineNames = platform::SceneManager::registeredNames();
  auto tableNames = scenes::sceneNames();
  // Order does not matter here, so both lists are sorted first. Comparing whole vectors also
  // catches a name listed twice on one side.
  std::sort(engineNames.begin(), engineNames.end());
  std::sort(tableNames.begin(), tableNames.end());
  EXPECT_EQ(engineNames, tableNames);
}

TEST_F(WorkbookRun, AnUnknownSceneIsNamedAndEndsTheRunWithTwo) {
  auto result = run({"--headless", "--frames", "60", "--scene", "NoSuchScene"});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_TRUE(result.has("no scene named 'NoSuchScene'")) << result.text();
  EXPECT_FALSE(result.has("VERSION:")) << "nothing of the start-up runs";
}

// With a sound card the device opens quietly; without one the app says so once, in its own words.
TEST_F(WorkbookRun, SoundLibrariesSayNothingOnTheTerminal) {
  auto result = run({"--frames", "30"});
  EXPECT_EQ(result.exitCode, 0) << result.text();
  int aboutSound = 0;
  for (const auto& line : result.lines) {
    EXPECT_FALSE(line.starts_with("ALSA lib") || line.starts_with("AL lib")) << line;
    // A line with both words counts once, so a single message about the audio device passes and a
    // second one fails.
    if (line.find("sound") != std::string::npos || line.find("audio") != std::string::npos) ++aboutSound;
  }
  EXPECT_LE(aboutSound, 1) << result.text();
}
