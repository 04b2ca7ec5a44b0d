/*
 * Checks how settings are read from a JSON file, overridden by environment variables and replaced
 * by the caller's default when absent or of the wrong kind. Each test writes a file, loads it with
 * loadFrom() and then asks for typed values by dotted key. Variables have to be set before the
 * load, since that is when they are read.
 */
#include <cstdlib>
#include <fstream>

#include "platform/config/Config.h"
#include "platform/testing/EngineTest.h"

using namespace platform;
using config::Config;

namespace {

class ConfigTest : public platform::testing::EngineTest {
 protected:
  std::filesystem::path write(const std::string& text) {
    auto file = tempDir() / "workbook.json";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // path is returned. A second call overwrites the first file.
    std::ofstream(file) << text;
    return file;
  }
  void TearDown() override {
    // Variables belong to the whole process and would otherwise override settings in later tests.
    for (const char* name : set_) unsetenv(name);
    EngineTest::TearDown();
  }
  void setEnv(const char* name, const char* value) {
    setenv(name, value, 1);
    // Just the pointer is stored, so names must outlive the test body; string literals do.
    set_.push_back(name);
  }
  std::vector<const char*> set_;
};

}  // namespace

TEST(ConfigNames, EnvironmentNamesSplitWordsAndUpperCase) {
  EXPECT_EQ(Config::environmentName("SaveFileCipherKey"), "WORKBOOK_SAVE_FILE_CIPHER_KEY");
  EXPECT_EQ(Config::environmentName("BASE_URL"), "WORKBOOK_BASE_URL");
  EXPECT_EQ(Config::environmentName("net.baseUrl"), "WORKBOOK_NET_BASE_URL");
  // Dots and dashes become underscores, and a capital after a small letter or digit starts a new
  // word. A run of capitals, as in BASE_URL, stays whole.
  EXPECT_EQ(Config::environmentName("connectivity.probe-1Host"), "WORKBOOK_CONNECTIVITY_PROBE_1_HOST");
}

TEST_F(ConfigTest, ReadsTypedValuesAndNestedObjectsAsDottedKeys) {
  Config::loadFrom(write(R"({
    "SaveFileCipherKey": "abcdefgh",
    "net": {"baseUrl": "https://127.0.0.1:1/", "timeout": 10, "enabled": false, "ratio": 0.5}
  })"));
  EXPECT_EQ(Config::getString("SaveFileCipherKey", "p%Q2:w}R"), "abcdefgh");
  EXPECT_EQ(Config::getString("net.baseUrl", ""), "https://127.0.0.1:1/");
  EXPECT_EQ(Config::getInt("net.timeout", 0), 10);
  EXPECT_FALSE(Config::getBool("net.enabled", true));
  EXPECT_DOUBLE_EQ(Config::getNumber("net.ratio", 0), 0.5);
  // A number can be read as text, but an object such as "net" is no value itself; its members are
  // the keys.
  EXPECT_EQ(Config::getString("net.timeout", ""), "10");
  EXPECT_TRUE(Config::has("net.enabled"));
  EXPECT_FALSE(Config::has("net"));
}

TEST_F(ConfigTest, AbsentKeysAndFilesGiveTheDefaults) {
  Config::loadFrom(tempDir() / "missing.json");
  EXPECT_EQ(Config::getString("SaveFileCipherKey", "p%Q2:w}R"), "p%Q2:w}R");
  EXPECT_EQ(Config::getInt("x", 7), 7);
  EXPECT_TRUE(console().empty()) << "a missing file is normal";
}

TEST_F(ConfigTest, BrokenFilesAndWrongKindsWarnAndGiveTheDefaults) {
  Config::loadFrom(write("{not json"));
  EXPECT_EQ(Config::getString("a", "default"), "default");
  EXPECT_TRUE(logged(LogType::WARNING, "is not a JSON object"));

  clearConsole();
  Config::loadFrom(write(R"({"count": "many", "flag": "perhaps", "name": {"x": 1}, "list": [1]})"));
  EXPECT_EQ(Config::getInt("count", 3), 3);
  EXPECT_TRUE(Config::getBool("flag", true));
  EXPECT_EQ(Config::getString("list", "d"), "d");
  // One warning each for count, flag and list. The object under "name" is never asked for and adds
  // none. The console was cleared before, so the broken file's warning is not counted.
  EXPECT_EQ(messages(LogType::WARNING).size(), 3u);
}

TEST_F(ConfigTest, EnvironmentOverridesTheFileAndIsReadOnce) {
  setEnv("WORKBOOK_NET_BASE_URL", "https://127.0.0.1:9/");
  setEnv("WORKBOOK_NET_TIMEOUT", "25");
  setEnv("WORKBOOK_NET_ENABLED", "true");
  Config::loadFrom(write(R"({"net": {"baseUrl": "https://example.invalid/", "timeout": 10, "enabled": false}})"));
  EXPECT_EQ(Config::getString("net.baseUrl", ""), "https://127.0.0.1:9/");
  EXPECT_EQ(Config::getInt("net.timeout", 0), 25);
  EXPECT_TRUE(Config::getBool("net.enabled", false));

  // Plain setenv is enough here: setEnv() has already noted this name for removal.
  setenv("WORKBOOK_NET_TIMEOUT", "99", 1);
  EXPECT_EQ(Config::getInt("net.timeout", 0), 25) << "the environment was read when the settings were";
}

TEST_F(ConfigTest, TheDefaultFileLiesBesideTheExecutable) {
  auto file = Config::defaultFile();
  EXPECT_EQ(file.filename(), "workbook.json");
  EXPECT_EQ(file.parent_path().filename(), "config");
  // The config directory must lie next to the test program, which is recognised by its file name.
  // The settings file itself need not exist.
  EXPECT_TRUE(std::filesystem::exists(file.parent_path().parent_path() / "platform_config_tests"));
}
