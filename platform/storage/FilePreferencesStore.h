#pragma once

#include <filesystem>
#include <string>

#include "platform/storage/MemoryPreferencesStore.h"

namespace platform::storage {

// Preferences in one JSON object file: integers as integers, floats with a decimal point, texts as
// strings. It is read when the store is made; a file that does not parse is moved aside to
// "<name>.corrupt" (an earlier one there moves on to "<name>.corrupt.<n>", the first free n),
// reported, and the store starts empty. Saves replace the file atomically.
class FilePreferencesStore : public MemoryPreferencesStore {
 public:
  explicit FilePreferencesStore(std::filesystem::path file);

  bool save() override;
  const std::filesystem::path& file() const { return file_; }

  static std::string serialize(const Values& values);
  // None when the text is not a JSON object; members of other kinds are skipped.
  static std::optional<Values> parse(const std::string& text);

 private:
  void load();

  std::filesystem::path file_;
  std::mutex saveMutex_;
};

}  // namespace platform::storage
