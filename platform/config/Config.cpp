/*
 * Answers settings from two maps, one for the environment and one for the flattened JSON file. The
 * getters go through lookup, which fills both maps on first use under one mutex and copies the
 * value out. Each getter then converts that copy to its type or warns and returns the fallback.
 * Warnings are written only after the mutex is released.
 */
#include "platform/config/Config.h"

#include <unistd.h>

#include <cctype>
#include <charconv>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>

#include "platform/core/Console.h"
#include "platform/core/Statics.h"
#include "platform/json/LenientJson.h"

namespace platform::config {

namespace {

using Json = nlohmann::ordered_json;

// The mutex guards the other members. An empty file means the default path, values has dotted
// keys, and environment has full variable names. std::less<> lets the maps be searched by
// string_view.
struct State {
  std::mutex mutex;
  bool loaded = false;
  std::optional<std::filesystem::path> file;
  std::map<std::string, Json, std::less<>> values;
  std::map<std::string, std::string, std::less<>> environment;
};

State& state() {
  static State s;
  return s;
}

StaticReset resetConfig{[] { Config::reset(); }};

// {"net": {"retries": 3}} gives "net.retries" = 3. Arrays are stored whole and an empty object
// leaves no entry. If two paths give the same dotted key, the later one wins.
void flatten(const Json& object, const std::string& prefix, std::map<std::string, Json, std::less<>>& out) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    std::string key = prefix.empty() ? it.key() : prefix + "." + it.key();
    if (it->is_object())
      flatten(*it, key, out);
    else
      out[key] = *it;
  }
}

// Returns the warning to log, which waits until the lock is released (a console callback may read
// settings too).
std::string load(State& s) {
  // The caller must hold the mutex. The flag is set before the work, so a missing or broken file
  // is tried, and warned about, once and not at every lookup.
  if (s.loaded) return {};
  s.loaded = true;
  // The environment is read before the file, so its settings hold even when the file is missing or
  // broken. The split is at the first '=', so a value may itself contain '='.
  for (char** e = environ; e && *e; ++e) {
    std::string_view entry(*e);
    auto eq = entry.find('=');
    if (eq != std::string_view::npos && entry.starts_with("WORKBOOK_"))
      s.environment.emplace(std::string(entry.substr(0, eq)), std::string(entry.substr(eq + 1)));
  }
  std::filesystem::path file = s.file.value_or(Config::defaultFile());
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};  // no file: every setting keeps its default
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = json::parseLenient(text.str());
  if (!parsed || !parsed->is_object())
    return "Configuration file " + file.string() + " is not a JSON object; using the defaults";
  flatten(*parsed, "", s.values);
  return {};
}

void warnIfAny(const std::string& warning) {
  if (!warning.empty()) Console::warning(warning);
}

// The environment wins over the file; its values are texts.
std::optional<Json> lookup(std::string_view key) {
  auto& s = state();
  std::optional<Json> found;
  std::string warning;
  {
    std::lock_guard lock(s.mutex);
    warning = load(s);
    // Different keys can share a variable: "net.baseUrl" and "net-base-url" both give
    // WORKBOOK_NET_BASE_URL.
    auto env = s.environment.find(Config::environmentName(key));
    auto it = s.values.find(key);
    if (env != s.environment.end())
      found = Json(env->second);
    else if (it != s.values.end() && !it->second.is_null())
      found = it->second;
  }
  warnIfAny(warning);
  return found;
}

void wrongKind(std::string_view key, const char* wanted) {
  Console::warning("Setting " + std::string(key) + " is not " + wanted + "; using the default");
}

// The whole text must be a number in range: "12" parses, while "12px", " 12" and "+12" give
// nothing. from_chars ignores the locale, so the decimal sign is always a dot.
template <class T>
std::optional<T> parseNumber(const std::string& s) {
  T out{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return out;
}

}  // namespace

std::string Config::environmentName(std::string_view key) {
  std::string out = "WORKBOOK_";
  char previous = 0;
  for (char c : key) {
    auto u = static_cast<unsigned char>(c);
    // A capital starts a new word only after a small letter or a digit: "mp3Rate" ends in
    // MP3_RATE, but "HTTPPort" in HTTPPORT.
    if (std::isupper(u) &&
        (std::islower(static_cast<unsigned char>(previous)) || std::isdigit(static_cast<unsigned char>(previous))))
      out.push_back('_');
    out.push_back(std::isalnum(u) ? static_cast<char>(std::toupper(u)) : '_');
    previous = c;
  }
  return out;
}

std::filesystem::path Config::defaultFile() {
  std::error_code ec;
  // The link names the running executable on Linux. Where it cannot be read, the current folder is
  // used instead.
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  auto folder = ec ? std::filesystem::current_path() : exe.parent_path();
  return folder / "config" / "workbook.json";
}

void Config::loadFrom(const std::filesystem::path& file) {
  auto& s = state();
  std::string warning;
  {
    std::lock_guard lock(s.mutex);
    s.values.clear();
    // load uses emplace, which keeps existing entries, so the old environment must be cleared for
    // new values to be seen.
    s.environment.clear();
    s.file = file;
    s.loaded = false;
    warning = load(s);
  }
  warnIfAny(warning);
}

// Nothing is read here. The next lookup loads again, from the default file, since the path given
// to loadFrom is forgotten too.
void Config::reset() {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.values.clear();
  s.environment.clear();
  s.file.reset();
  s.loaded = false;
}

bool Config::has(std::string_view key) { return lookup(key).has_value(); }

std::string Config::getString(std::string_view key, std::string_view fallback) {
  auto v = lookup(key);
  if (!v) return std::string(fallback);
  if (v->is_string()) return v->get<std::string>();
  // Numbers and booleans come back as their JSON text, such as "3" or "true". An array gives the
  // warning and the fallback.
  if (v->is_number() || v->is_boolean()) return v->dump();
  wrongKind(key, "a text");
  return std::string(fallback);
}

int64_t Config::getInt(std::string_view key, int64_t fallback) {
  auto v = lookup(key);
  if (!v) return fallback;
  // A fraction in the file, even 3.0, is not a whole number and gives the fallback. Texts are
  // parsed because environment values arrive as texts.
  if (v->is_number_integer()) return v->get<int64_t>();
  if (v->is_string())
    if (auto n = parseNumber<int64_t>(v->get<std::string>())) return *n;
  wrongKind(key, "a whole number");
  return fallback;
}

double Config::getNumber(std::string_view key, double fallback) {
  auto v = lookup(key);
  if (!v) return fallback;
  if (v->is_number()) return v->get<double>();
  if (v->is_string())
    if (auto n = parseNumber<double>(v->get<std::string>())) return *n;
  wrongKind(key, "a number");
  return fallback;
}

bool Config::getBool(std::string_view key, bool fallback) {
  auto v = lookup(key);
  if (!v) return fallback;
  if (v->is_boolean()) return v->get<bool>();
  if (v->is_string()) {
    auto s = v->get<std::string>();
    // Only these exact spellings count. "TRUE", or a bare 1 in the file, gives the warning and the
    // fallback.
    if (s == "true" || s == "1") return true;
    if (s == "false" || s == "0") return false;
  }
  wrongKind(key, "true or false");
  return fallback;
}

}  // namespace platform::config
