/*
 * Answers where the app keeps its files. Each getter goes through get(), which returns the
 * override of its slot or else works out the default anew, so changes to the environment or the
 * settings show at the next call. Overrides sit in one array behind a mutex; the setters fill it
 * and reset() empties it. Paths are only computed here, and no folder is created.
 */
#include "platform/storage/Folders.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>

#include "platform/config/Config.h"
#include "platform/core/Console.h"
#include "platform/core/Statics.h"

namespace platform::storage {

namespace fs = std::filesystem;

namespace {

// The values index State::overrides, so SLOT_COUNT must stay last to give the array its size.
enum Slot { PERSISTENT, CACHE, STREAMING, DOCUMENTS, CONFIG, WORKING, SLOT_COUNT };

struct State {
  std::mutex mutex;
  std::array<fs::path, SLOT_COUNT> overrides;
};

// Made on first use, so it is ready even when code in another file's static initialisation asks
// for a folder.
State& state() {
  static State s;
  return s;
}

StaticReset resetFolders{[] { Folders::reset(); }};

std::optional<fs::path> absoluteEnv(const char* name) {
  const char* value = std::getenv(name);
  // Relative XDG paths are invalid and are to be ignored.
  if (!value || !*value || value[0] != '/') return std::nullopt;
  return fs::path(value);
}

// Falls back from HOME to the user's entry in the password database, and to the temporary folder
// when there is none.
fs::path home() {
  if (auto h = absoluteEnv("HOME")) return *h;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return fs::temp_directory_path();
}

fs::path xdg(const char* variable, const char* fallbackUnderHome) {
  if (auto v = absoluteEnv(variable)) return *v;
  return home() / fallbackUnderHome;
}

bool underTest() { return std::getenv("WORKBOOK_TEST") != nullptr; }

// The process id keeps test processes that run at the same time out of each other's folders.
fs::path testRoot() { return fs::temp_directory_path() / ("workbook-test-folders-" + std::to_string(getpid())); }

// /proc/self/exe links to the running program; if the link cannot be read, the current folder
// stands in.
fs::path executableFolder() {
  std::error_code ec;
  auto exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : exe.parent_path();
}

// XDG_DOCUMENTS_DIR from the environment or user-dirs.dirs, as xdg-user-dir reads it.
fs::path xdgDocuments() {
  if (auto v = absoluteEnv("XDG_DOCUMENTS_DIR")) return *v;
  // A missing file needs no check of its own: the first getline fails and the default below is
  // used.
  std::ifstream in(xdg("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
  std::string line;
  while (std::getline(in, line)) {
    const std::string key = "XDG_DOCUMENTS_DIR=\"";
    if (!line.starts_with(key) || line.back() != '"') continue;
    // Cuts off the key with its opening quote and the closing quote:
    // XDG_DOCUMENTS_DIR="$HOME/Docs" leaves $HOME/Docs.
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    // What follows $HOME starts with a slash, and joining an absolute path would replace the home
    // folder. relative_path() drops the slash, so /home/me and /Docs give /home/me/Docs.
    if (value.starts_with("$HOME")) return home() / fs::path(value.substr(5)).relative_path();
    if (value.starts_with("/")) return value;
  }
  return home() / "Documents";
}

fs::path defaultPath(Slot slot) {
  switch (slot) {
    case PERSISTENT:
      return (underTest() ? testRoot() / "data" : xdg("XDG_DATA_HOME", ".local/share")) / Folders::companyName() /
             Folders::productName();
    case CACHE:
      return (underTest() ? testRoot() / "cache" : xdg("XDG_CACHE_HOME", ".cache")) / Folders::companyName() /
             Folders::productName();
    case STREAMING: {
      auto configured = config::Config::getString("folders.streamingAssets", "");
      return configured.empty() ? executableFolder() / "assets" / "StreamingAssets" : fs::path(configured);
    }
    case DOCUMENTS: return underTest() ? testRoot() / "documents" : xdgDocuments();
    // Unlike data and cache, this has no company and product part; Preferences::defaultFile adds
    // them itself.
    case CONFIG: return underTest() ? testRoot() / "config" : xdg("XDG_CONFIG_HOME", ".config");
    case WORKING:
    case SLOT_COUNT: break;
  }
  return fs::current_path();
}

fs::path get(Slot slot) {
  {
    // The lock ends with this block. defaultPath reads settings and may log a warning, and if code
    // reached from there asked for a folder while the mutex was held, it would deadlock.
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.overrides[slot].empty()) return s.overrides[slot];
  }
  return defaultPath(slot);
}

void set(Slot slot, const fs::path& path) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.overrides[slot] = path;
}

}  // namespace

fs::path Folders::persistentDataPath() { return get(PERSISTENT); }
fs::path Folders::temporaryCachePath() { return get(CACHE); }
fs::path Folders::streamingAssetsPath() { return get(STREAMING); }
fs::path Folders::documentsPath() { return get(DOCUMENTS); }
fs::path Folders::configPath() { return get(CONFIG); }
fs::path Folders::workingPath() { return get(WORKING); }

void Folders::setPersistentDataPath(const fs::path& path) { set(PERSISTENT, path); }
void Folders::setTemporaryCachePath(const fs::path& path) { set(CACHE, path); }
void Folders::setStreamingAssetsPath(const fs::path& path) { set(STREAMING, path); }
void Folders::setDocumentsPath(const fs::path& path) { set(DOCUMENTS, path); }
void Folders::setConfigPath(const fs::path& path) { set(CONFIG, path); }
void Folders::setWorkingPath(const fs::path& path) { set(WORKING, path); }

namespace {
// The names become folder names, so a setting may not climb out of its parent.
std::string folderName(const char* key, const char* fallback) {
  std::string name = config::Config::getString(key, fallback);
  // Joining a name with a leading slash would discard the parent path, "." and ".." would leave
  // the intended level, and a zero byte would cut the path short in system calls.
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
      name.find('\0') != std::string::npos) {
    Console::warning(std::string("Setting ") + key + " is not a folder name; using " + fallback);
    return fallback;
  }
  return name;
}
}  // namespace

std::string Folders::companyName() { return folderName("app.company", "Workbook"); }
std::string Folders::productName() { return folderName("app.product", "Workbook"); }

void Folders::reset() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  for (auto& p : s.overrides) p.clear();
}

}  // namespace platform::storage
