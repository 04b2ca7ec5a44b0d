/*
 * Checks where the program's folders resolve to: below the temp folder in a test run, at an
 * override, under the company and product from the settings, and at the XDG folders outside tests.
 * The answers depend on state shared by the whole process, namely the environment, the loaded
 * settings and the overrides. The test that edits the environment therefore does so through a
 * guard object that restores it.
 */
#include <cstdlib>
#include <fstream>

#include "platform/config/Config.h"
#include "platform/core/Statics.h"
#include "platform/storage/Folders.h"
#include "platform/testing/EngineTest.h"

using namespace platform;
using storage::Folders;
namespace fs = std::filesystem;

namespace {

// Works on the text of the paths alone, so they need not exist and links are not followed.
// "/tmp/x" against "/tmp" gives "x" and is under it; "/home" gives "../home" and is not. An empty
// result means that no relative path can be formed. The root itself gives "." and counts as under.
bool isUnder(const fs::path& path, const fs::path& root) {
  auto rel = path.lexically_relative(root);
  return !rel.empty() && *rel.begin() != "..";
}

// Puts environment variables back when the test ends.
class Environment {
 public:
  void set(const char* name, const std::string& value) {
    remember(name);
    setenv(name, value.c_str(), 1);
  }
  void unset(const char* name) {
    remember(name);
    unsetenv(name);
  }
  ~Environment() {
    for (auto& [name, value] : saved_) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
  }

 private:
  // Keeps only the value from before the first change. XDG_DOCUMENTS_DIR is changed three times in
  // one test, and since the destructor restores in order, a later entry would overwrite the
  // original value.
  void remember(const char* name) {
    for (auto& s : saved_)
      if (s.first == name) return;
    const char* v = std::getenv(name);
    // The value is copied, because a later setenv may invalidate the pointer from getenv. nullopt
    // marks a variable that was not set, which differs from an empty one.
    saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

using FoldersTest = platform::testing::EngineTest;

}  // namespace

TEST_F(FoldersTest, UnderATestRunNoDefaultIsAUserFolder) {
  ASSERT_NE(std::getenv("WORKBOOK_TEST"), nullptr) << "ctest marks test runs";
  const char* home = std::getenv("HOME");
  auto temp = fs::temp_directory_path();
  for (const auto& path : {Folders::persistentDataPath(), Folders::temporaryCachePath(), Folders::documentsPath(),
                           Folders::configPath()}) {
    SCOPED_TRACE(path.string());
    EXPECT_TRUE(isUnder(path, temp));
    // If the temp folder itself lies in the home folder, a path below temp is below home too, so
    // the check would fail for no reason.
    if (home && !isUnder(temp, home)) {
      EXPECT_FALSE(isUnder(path, home));
    }
  }
  EXPECT_EQ(Folders::persistentDataPath().filename(), "Workbook");
}

TEST_F(FoldersTest, OverridesHoldUntilClearedOrReset) {
  Folders::setPersistentDataPath(tempDir() / "data");
  Folders::setDocumentsPath(tempDir() / "docs");
  Folders::setWorkingPath(tempDir());
  EXPECT_EQ(Folders::persistentDataPath(), tempDir() / "data");
  EXPECT_EQ(Folders::documentsPath(), tempDir() / "docs");
  EXPECT_EQ(Folders::workingPath(), tempDir());
  auto defaultCache = Folders::temporaryCachePath();
  EXPECT_NE(defaultCache, tempDir() / "data");

  // An empty path clears this override; the reset then drops the remaining ones.
  Folders::setDocumentsPath({});
  EXPECT_NE(Folders::documentsPath(), tempDir() / "docs");
  Statics::resetAll();
  EXPECT_NE(Folders::persistentDataPath(), tempDir() / "data");
  EXPECT_EQ(Folders::workingPath(), fs::current_path());
}

TEST_F(FoldersTest, CompanyProductAndStreamingAssetsComeFromTheSettings) {
  EXPECT_EQ(Folders::streamingAssetsPath(),
            config::Config::defaultFile().parent_path().parent_path() / "assets" / "StreamingAssets");
  auto file = tempDir() / "workbook.json";
  std::ofstream(file)
      << R"({"app": {"company": "Acme", "product": "Caiet"}, "folders": {"streamingAssets": "/srv/media"}})";
  config::Config::loadFrom(file);
  auto data = Folders::persistentDataPath();
  EXPECT_EQ(data.filename(), "Caiet");
  EXPECT_EQ(data.parent_path().filename(), "Acme");
  EXPECT_EQ(Folders::streamingAssetsPath(), "/srv/media");

  // ".." would climb and "a/b" would add a level, so neither serves as one folder name and both
  // fall back to "Workbook".
  std::ofstream(file) << R"({"app": {"company": "..", "product": "a/b"}})";
  config::Config::loadFrom(file);
  EXPECT_EQ(Folders::persistentDataPath().filename(), "Workbook");
  EXPECT_EQ(Folders::persistentDataPath().parent_path().filename(), "Workbook");
  EXPECT_TRUE(logged(LogType::WARNING, "app.company is not a folder name"));
}

TEST_F(FoldersTest, OutsideTestsTheXdgFoldersAreUsed) {
  Environment env;
  // Without this marker the folders of a real user are resolved, so HOME is pointed into the temp
  // folder before a path is asked for.
  env.unset("WORKBOOK_TEST");
  auto home = tempDir() / "home";
  fs::create_directories(home / ".config");
  env.set("HOME", home.string());
  env.set("XDG_DATA_HOME", (tempDir() / "xdg-data").string());
  env.set("XDG_CACHE_HOME", "relative/is/ignored");
  env.unset("XDG_CONFIG_HOME");
  env.unset("XDG_DOCUMENTS_DIR");
  std::ofstream(home / ".config" / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                        "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                        "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
  EXPECT_EQ(Folders::persistentDataPath(), tempDir() / "xdg-data" / "Workbook" / "Workbook");
  // The relative cache path is ignored and the config variable is unset, so both folders fall back
  // to their places below HOME.
  EXPECT_EQ(Folders::temporaryCachePath(), home / ".cache" / "Workbook" / "Workbook");
  EXPECT_EQ(Folders::configPath(), home / ".config");
  EXPECT_EQ(Folders::documentsPath(), home / "Dokumente");

  // For documents the variable wins over user-dirs.dirs, and without either the folder is
  // Documents below HOME. Each change shows at the next call.
  env.set("XDG_DOCUMENTS_DIR", (tempDir() / "docs").string());
  EXPECT_EQ(Folders::documentsPath(), tempDir() / "docs");
  fs::remove(home / ".config" / "user-dirs.dirs");
  env.unset("XDG_DOCUMENTS_DIR");
  EXPECT_EQ(Folders::documentsPath(), home / "Documents");
}
