#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <mutex>

#include "platform/core/Statics.h"
#include "platform/storage/IoError.h"

namespace platform::storage {

namespace {

struct State {
  // One writer at a time per file, so two writes of one file never share the temporary sibling,
  // while writes of different files (most often) overlap their syncs.
  std::array<std::mutex, 16> writeMutexes;
  std::mutex hookMutex;
  AtomicFile::CrashHook hook;
};

State& state() {
  static State s;
  return s;
}

StaticReset resetHook{[] { AtomicFile::setCrashHook(nullptr); }};

bool writeAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

class Writer {
 public:
  Writer(const std::filesystem::path& path, std::string* error, AtomicSibling sibling)
      : path_(path),
        temp_(AtomicFile::temporarySibling(path)),
        error_(error),
        keepSpare_(sibling == AtomicSibling::KEEP_SPARE) {
    std::lock_guard lock(state().hookMutex);
    hook_ = state().hook;
  }
  ~Writer() {
    if (fd_ >= 0) ::close(fd_);
    if (cleanUp_) ::unlink(temp_.c_str());
  }

  bool run(std::string_view contents) {
    if (!reach(AtomicWriteStep::CREATE_TEMPORARY)) return false;
    // A spare is overwritten where it lies and cut to size after, so its blocks are reused.
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (keepSpare_ ? 0 : O_TRUNC), 0644);
    if (fd_ < 0) return fail("Could not create", temp_);
    cleanUp_ = true;
    if (crashesAt(AtomicWriteStep::WRITE)) {
      writeAll(fd_, contents.data(), contents.size() / 2);
      return stop(AtomicWriteStep::WRITE);
    }
    // Plain write(2) keeps no user-space buffer, so there is nothing to flush before the sync.
    if (!writeAll(fd_, contents.data(), contents.size())) return fail("Could not write", temp_);
    if (keepSpare_ && ::ftruncate(fd_, static_cast<off_t>(contents.size())) != 0) return fail("Could not write", temp_);
    if (!reach(AtomicWriteStep::SYNC)) return false;
    // The bytes and the size are what the rename needs durable; the times can wait.
    if (::fdatasync(fd_) != 0) return fail("Could not sync", temp_);
    if (!reach(AtomicWriteStep::CLOSE)) return false;
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return fail("Could not close", temp_);
    if (!reach(AtomicWriteStep::RENAME)) return false;
    if (!replace()) return fail("Could not replace", path_);
    cleanUp_ = false;
    if (!reach(AtomicWriteStep::SYNC_FOLDER)) return false;
    // The rename is done; a folder that cannot be synced only weakens durability.
    auto folder = path_.parent_path().empty() ? std::filesystem::path(".") : path_.parent_path();
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
    return true;
  }

 private:
  // Swaps the sibling with a regular target when a spare is kept (a folder or a link is never
  // swapped in); a plain rename otherwise, or where the file system cannot swap.
  bool replace() {
    struct stat target;
    if (keepSpare_ && ::lstat(path_.c_str(), &target) == 0 && S_ISREG(target.st_mode)) {
      if (::renameat2(AT_FDCWD, temp_.c_str(), AT_FDCWD, path_.c_str(), RENAME_EXCHANGE) == 0) return true;
      if (errno != EINVAL && errno != ENOSYS && errno != ENOENT) return false;
    }
    return ::rename(temp_.c_str(), path_.c_str()) == 0;
  }
  bool crashesAt(AtomicWriteStep step) { return hook_ && !hook_(step); }
  bool reach(AtomicWriteStep step) { return !crashesAt(step) || stop(step); }
  // A crash leaves its debris behind, as a real one would.
  bool stop(AtomicWriteStep step) {
    cleanUp_ = false;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    return reportIoFailure(error_,
                           std::string("Write of ") + path_.string() + " stopped before " + atomicWriteStepName(step));
  }
  bool fail(const char* what, const std::filesystem::path& file) {
    int e = errno;
    return reportIoFailure(error_, describeErrno(what, file.string(), e));
  }

  std::filesystem::path path_, temp_;
  std::string* error_;
  AtomicFile::CrashHook hook_;
  bool keepSpare_;
  int fd_ = -1;
  bool cleanUp_ = false;
};

}  // namespace

const char* atomicWriteStepName(AtomicWriteStep step) {
  switch (step) {
    case AtomicWriteStep::CREATE_TEMPORARY: return "CREATE_TEMPORARY";
    case AtomicWriteStep::WRITE: return "WRITE";
    case AtomicWriteStep::SYNC: return "SYNC";
    case AtomicWriteStep::CLOSE: return "CLOSE";
    case AtomicWriteStep::RENAME: return "RENAME";
    case AtomicWriteStep::SYNC_FOLDER: return "SYNC_FOLDER";
  }
  return "?";
}

std::filesystem::path AtomicFile::temporarySibling(const std::filesystem::path& path) {
  auto temp = path;
  temp += ".tmp";
  return temp;
}

bool AtomicFile::write(const std::filesystem::path& path, std::string_view contents, std::string* error,
                       AtomicSibling sibling) {
  std::error_code ec;
  auto absolute = std::filesystem::absolute(path, ec).lexically_normal();
  const size_t stripe = std::filesystem::hash_value(ec ? path : absolute) % state().writeMutexes.size();
  std::lock_guard lock(state().writeMutexes[stripe]);
  return Writer(path, error, sibling).run(contents);
}

void AtomicFile::setCrashHook(CrashHook hook) {
  std::lock_guard lock(state().hookMutex);
  state().hook = std::move(hook);
}

}  // namespace platform::storage
