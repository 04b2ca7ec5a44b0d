#include "src/data/StoredFile.h"

#include <stdexcept>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/Files.h"

namespace data {

namespace fs = std::filesystem;

bool StoredFile::exists(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

std::string StoredFile::read(const fs::path& path) {
  std::string error;
  auto text = platform::storage::Files::readAllText(path, &error);
  if (!text) throw std::runtime_error(error);
  return std::move(*text);
}

bool StoredFile::write(const fs::path& path, const std::string& text) {
  // The layer reports the failure through its event; the reason adds nothing the caller can use.
  // Save files are small and written on every change, so the replaced copy is kept as a spare.
  std::string error;
  return platform::storage::Files::createDirectories(path.parent_path(), &error) &&
         platform::storage::AtomicFile::write(path, text, &error, platform::storage::AtomicSibling::KEEP_SPARE);
}

std::optional<std::string> StoredFile::keepBad(const fs::path& path) {
  if (!exists(path)) return std::nullopt;
  fs::path bad = path;
  bad += ".bad";
  std::error_code ec;
  fs::rename(path, bad, ec);
  if (ec) return std::nullopt;
  return bad.string();
}

}  // namespace data
