/*
 * Keeps save files on disk, with a write queue per path that the whole process shares. WriteFile
 * makes the folder and encrypts on the calling thread, then WriteFileAsync leaves the text in the
 * path's queue and starts a worker only if that path has none. The worker, runWriter, takes text
 * and waiters together under the lock, writes outside it and posts the outcome to the main thread.
 * Reads go straight to the file, so text still queued is not seen.
 */
#include "src/data/StandaloneSaveFileIO.h"

#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/MainThread.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/tasks/Task.h"
#include "src/data/StoredFile.h"

namespace data {

namespace fs = std::filesystem;

namespace {

using Waiters = std::vector<std::weak_ptr<FileWriteHandler>>;

// Texts B and C queued while A is being written leave only C here, with two waiters that both get
// C's outcome.
struct PathQueue {
  std::optional<std::string> latest;
  // Everyone whose write `latest` now carries.
  Waiters waiting;
};

struct Queues {
  std::mutex mutex;
  // A path is here while its writer runs.
  std::map<fs::path, PathQueue> byPath;
};

Queues& queues() {
  static Queues q;
  return q;
}

bool writeWithRetries(const fs::path& path, const std::string& text) {
  for (int attempt = 1;; ++attempt) {
    if (StoredFile::write(path, text)) return true;
    // The check comes before the sleep, so five failed attempts wait four times, 800 ms in all,
    // and the last failure returns at once.
    if (attempt == StandaloneSaveFileIO::MAX_RETRIES) return false;
    std::this_thread::sleep_for(StandaloneSaveFileIO::RETRY_DELAY);
  }
}

// Writes the latest text of `path` until none is waiting, then retires.
void runWriter(const fs::path& path) {
  auto& q = queues();
  for (;;) {
    std::string text;
    Waiters waiters;
    {
      std::lock_guard lock(q.mutex);
      auto& queue = q.byPath.at(path);
      if (!queue.latest) {
        // Checking for text and retiring share one lock. A concurrent WriteFileAsync thus either
        // leaves its text before the check or finds no entry and starts a new writer; under two
        // locks a text could be stranded.
        q.byPath.erase(path);
        return;
      }
      text = std::move(*queue.latest);
      // A moved-from optional still holds a value, so without the reset the loop would write again
      // and never retire.
      queue.latest.reset();
      waiters = std::move(queue.waiting);
      queue.waiting.clear();
    }
    bool written = writeWithRetries(path, text);
    platform::MainThread::post([waiters = std::move(waiters), written] {
      for (const auto& waiter : waiters)
        if (auto event = waiter.lock()) event->raise(written);
    });
  }
}

}  // namespace

StandaloneSaveFileIO::StandaloneSaveFileIO() : baseFolder(platform::storage::Folders::documentsPath()) {}

fs::path StandaloneSaveFileIO::path(const std::string& folderName, const std::string& fileName) const {
  return baseFolder / folderName / (fileName + ".sav");
}

bool StandaloneSaveFileIO::SaveFileExists(const std::string& folderName, const std::string& fileName) {
  return StoredFile::exists(path(folderName, fileName));
}

std::string StandaloneSaveFileIO::ReadFile(const std::string& folderName, const std::string& fileName, bool encrypted) {
  std::string text = StoredFile::read(path(folderName, fileName));
  return encrypted ? decryptStored(text, "Cpuld not parse data") : text;
}

void StandaloneSaveFileIO::WriteFile(const std::string& folderName, const std::string& fileName,
                                     const std::string& data, bool encrypted) {
  std::string error;
  if (!platform::storage::Files::createDirectories(baseFolder / folderName, &error)) {
    FileWriteCompelte().raise(false);
    return;
  }
  WriteFileAsync(folderName, fileName, encrypted ? crypto.Encrypt(data) : data);
}

void StandaloneSaveFileIO::WriteFileAsync(const std::string& folderName, const std::string& fileName,
                                          const std::string& data) {
  fs::path target = path(folderName, fileName);
  platform::Console::log("Writing to " + target.string());
  auto& q = queues();
  bool idle;
  {
    std::lock_guard lock(q.mutex);
    auto [it, added] = q.byPath.try_emplace(target);
    it->second.latest = data;
    // A handler is listed once per write, so two merged writes from one layer still raise two
    // completions.
    it->second.waiting.push_back(fileWriteCompelte_);
    idle = added;
  }
  if (idle) platform::tasks::startWorker([target] { runWriter(target); });
}

std::optional<std::string> StandaloneSaveFileIO::KeepBadCopy(const std::string& folderName,
                                                             const std::string& fileName) {
  return StoredFile::keepBad(path(folderName, fileName));
}

}  // namespace data
