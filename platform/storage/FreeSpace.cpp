/*
 * Reports the free bytes at a path, either from statvfs or from a replaceable provider that is
 * shared by the process and guarded by a mutex.
 */
#include "platform/storage/FreeSpace.h"

#include <sys/statvfs.h>

#include <cerrno>
#include <mutex>

#include "platform/core/Statics.h"
#include "platform/storage/IoError.h"

namespace platform::storage {

namespace {

struct State {
  std::mutex mutex;
  FreeSpace::Provider provider;
};

State& state() {
  static State s;
  return s;
}

StaticReset resetProvider{[] { FreeSpace::setProvider(nullptr); }};

std::optional<uint64_t> statvfsFreeSpace(const std::filesystem::path& path, std::string* error) {
  struct statvfs st {};
  if (::statvfs(path.c_str(), &st) != 0) {
    int e = errno;
    reportIoFailure(error, describeErrno("Could not read the free space of", path.string(), e));
    return std::nullopt;
  }
  // Blocks are counted in units of f_frsize. Both factors are widened first so that the product is
  // computed in 64 bits: 1000 blocks of 4096 give 4096000.
  return static_cast<uint64_t>(st.f_bavail) * static_cast<uint64_t>(st.f_frsize);
}

}  // namespace

std::optional<uint64_t> FreeSpace::of(const std::filesystem::path& path, std::string* error) {
  Provider provider;
  {
    // The provider is copied under the lock and called after it, so it may itself call setProvider
    // without deadlock.
    std::lock_guard lock(state().mutex);
    provider = state().provider;
  }
  return provider ? provider(path, error) : statvfsFreeSpace(path, error);
}

void FreeSpace::setProvider(Provider provider) {
  std::lock_guard lock(state().mutex);
  state().provider = std::move(provider);
}

}  // namespace platform::storage
