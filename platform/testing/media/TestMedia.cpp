/*
 * Resolves a name against the media directory set at build time, and throws std::invalid_argument
 * if nothing exists there, so a mistyped name fails at the lookup.
 */
#include "platform/testing/media/TestMedia.h"

#include <stdexcept>
#include <string>

namespace platform::testing {

std::filesystem::path testMedia(std::string_view name) {
  std::filesystem::path file = std::filesystem::path(WORKBOOK_TEST_MEDIA_DIR) / name;
  if (!std::filesystem::exists(file)) throw std::invalid_argument("No test media named " + std::string(name));
  return file;
}

}  // namespace platform::testing
