/*
 * Replaces the free-space provider with one that gives a fixed answer and records each path it is
 * asked about. Every set or setUnknown installs a new provider with an empty log of its own, and
 * queries reads the latest log. A statics reset forgets that log, after which queries returns an
 * empty list.
 */
#include "platform/testing/storage/FakeFreeSpace.h"

#include <memory>
#include <mutex>

#include "platform/core/Statics.h"
#include "platform/storage/FreeSpace.h"
#include "platform/storage/IoError.h"

namespace platform::testing {

namespace {

struct Queries {
  std::mutex mutex;
  std::vector<std::filesystem::path> paths;
};

std::shared_ptr<Queries> install(std::optional<uint64_t> bytes, std::string reason) {
  auto queries = std::make_shared<Queries>();
  // The lambda copies the shared pointer, so its log stays valid even after current() has moved on
  // to another.
  storage::FreeSpace::setProvider(
      [=](const std::filesystem::path& path, std::string* error) -> std::optional<uint64_t> {
        {
          std::lock_guard lock(queries->mutex);
          queries->paths.push_back(path);
        }
        if (!bytes) storage::reportIoFailure(error, reason);
        return bytes;
      });
  return queries;
}

std::shared_ptr<Queries>& current() {
  static std::shared_ptr<Queries> q;
  return q;
}

StaticReset forgetQueries{[] { current().reset(); }};

}  // namespace

void FakeFreeSpace::set(uint64_t bytes) { current() = install(bytes, {}); }
void FakeFreeSpace::setUnknown(std::string reason) { current() = install(std::nullopt, std::move(reason)); }

std::vector<std::filesystem::path> FakeFreeSpace::queries() {
  auto q = current();
  if (!q) return {};
  std::lock_guard lock(q->mutex);
  return q->paths;
}

}  // namespace platform::testing
