/*
 * Stores preferences as one flat JSON object of integers, floats and strings. The constructor
 * loads the file, and save() writes the whole set back through an atomic replace. A file that does
 * not parse to an object is renamed aside where possible, so that the next save does not destroy
 * it, and the store starts without its values.
 */
#include "platform/storage/FilePreferencesStore.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/Console.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/Files.h"

namespace platform::storage {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// The shortest text that reads back as the same float keeps the file readable ("0.126", not
// "0.12600000202655792").
double shortestDouble(float f) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, f);
  double d = 0;
  // The digits are the shortest for a float, so 0.1f gives the double 0.1 where plain widening
  // gives 0.10000000149011612. If the result does not narrow back to the same float, the widened
  // value is used.
  if (ec == std::errc() && std::from_chars(buffer, end, d).ec == std::errc() && static_cast<float>(d) == f) return d;
  return static_cast<double>(f);
}

}  // namespace

FilePreferencesStore::FilePreferencesStore(fs::path file) : file_(std::move(file)) { load(); }

std::string FilePreferencesStore::serialize(const Values& values) {
  Json out = Json::object();
  for (const auto& [key, value] : values) {
    // The type survives the round trip through the JSON number's form: an int 2 is written as 2, a
    // float 2 as 2.0.
    if (auto* i = std::get_if<int32_t>(&value))
      out[key] = *i;
    else if (auto* f = std::get_if<float>(&value))
      out[key] = shortestDouble(*f);
    else
      out[key] = std::get<std::string>(value);
  }
  return out.dump(2);
}

std::optional<FilePreferencesStore::Values> FilePreferencesStore::parse(const std::string& text) {
  // The last argument turns exceptions off; malformed text comes back as a discarded value
  // instead.
  auto json = Json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  Values values;
  for (auto it = json.begin(); it != json.end(); ++it) {
    const Json& v = it.value();
    // The parser stores non-negative integers as unsigned, and is_number_integer() is true for
    // those too, so this test must come first. A number outside int32, such as 3000000000, is left
    // out instead of wrapping round; so are booleans, nulls, arrays and nested objects.
    if (v.is_number_unsigned()) {
      auto n = v.get<uint64_t>();
      if (n <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) values[it.key()] = static_cast<int32_t>(n);
    } else if (v.is_number_integer()) {
      auto n = v.get<int64_t>();
      if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max())
        values[it.key()] = static_cast<int32_t>(n);
    } else if (v.is_number_float()) {
      values[it.key()] = static_cast<float>(v.get<double>());
    } else if (v.is_string()) {
      values[it.key()] = v.get<std::string>();
    }
  }
  return values;
}

void FilePreferencesStore::load() {
  std::error_code ec;
  // No file is the normal first start and gives no warning.
  if (!fs::exists(file_, ec)) return;
  std::string error;
  auto text = Files::readAllText(file_, &error);
  // A file that cannot be read is not taken for corrupt: it stays where it is.
  if (!text) {
    Console::warning("Could not read the preferences: " + error);
    return;
  }
  if (auto values = parse(*text)) {
    replaceValues(std::move(*values));
    return;
  }
  // "prefs.json" goes to "prefs.json.corrupt", and a copy already there to "prefs.json.corrupt.1"
  // or the next free number.
  auto aside = file_;
  aside += ".corrupt";
  // An earlier corrupt copy may be all that is left of someone's settings: it moves on to the
  // first free numbered name instead of being overwritten.
  std::string earlier;
  if (fs::exists(aside, ec)) {
    for (int n = 1;; ++n) {
      auto numbered = aside;
      numbered += "." + std::to_string(n);
      if (fs::exists(numbered, ec)) continue;
      fs::rename(aside, numbered, ec);
      earlier = ec ? " (the earlier copy could not be moved: " + ec.message() + ")"
                   : " (the earlier copy moved to " + numbered.string() + ")";
      break;
    }
  }
  // Still set when the earlier copy could not be moved. Going on would rename over that copy, so
  // the corrupt file stays in place.
  if (ec) {
    Console::warning("The preferences file " + file_.string() + " is corrupt; it could not be moved aside" + earlier +
                     ", starting with no preferences");
    return;
  }
  fs::rename(file_, aside, ec);
  Console::warning("The preferences file " + file_.string() + " is corrupt; " +
                   (ec ? "it could not be moved aside (" + ec.message() + ")" : "moved to " + aside.string()) +
                   earlier + ", starting with no preferences");
}

bool FilePreferencesStore::save() {
  // Taken before the values are read, so that of two overlapping saves the later one cannot be
  // overwritten with older values.
  std::lock_guard lock(saveMutex_);
  std::string error;
  // The write is skipped when the folder cannot be made, so the warning carries the first failure.
  if (!Files::createDirectories(file_.parent_path(), &error) ||
      // Saved on every settings change: the replaced copy is kept as a spare to write over.
      !AtomicFile::write(file_, serialize(values()), &error, AtomicSibling::KEEP_SPARE)) {
    Console::warning("Could not save the preferences: " + error);
    return false;
  }
  return true;
}

}  // namespace platform::storage
