#include "src/data/RedundantFileWriter.h"

#include <algorithm>
#include <exception>

#include "platform/core/Console.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Statics.h"
#include "platform/storage/Files.h"
#include "src/data/Crypto.h"
#include "src/data/SaveFileFormat.h"

namespace data {

namespace {
platform::StaticReset resetInstance{[] { RedundantFileWriter::instance.reset(); }};
const char* const WRITER_OBJECT = "REDUNDANT_FILE_WRITER";
}  // namespace

RedundantFileWriter& RedundantFileWriter::getInstance() {
  if (auto* live = instance.get()) return *live;
  auto& host = platform::SceneObject::create(WRITER_OBJECT);
  auto& writer = host.addComponent<RedundantFileWriter>();
  // awake has run inside addComponent on the new, active object; this covers an engine that
  // defers it (a scene being built).
  if (!instance) {
    instance = &writer;
    platform::dontDestroyOnLoad(host);
  }
  return writer;
}

void RedundantFileWriter::awake() {
  instance = this;
  platform::dontDestroyOnLoad(sceneObject());
}

void RedundantFileWriter::WriteFile(const std::string& path, const std::string& contents, bool testJSON, bool encrypted,
                                    int retryCount) {
  // This may stop the very retry that is calling: the scheduler lets its step finish first.
  std::erase_if(writes, [&](const DelayedWriteReference& w) {
    if (w.path != path) return false;
    stopRoutine(w.delay);
    return true;
  });

  const std::string stored = encrypted ? Crypto().Encrypt(contents) : contents;
  if (TryWrite(path, stored, testJSON, encrypted)) return;

  if (retryCount <= MAX_RETRY_COUNT) {
    platform::Console::warning("Write to: " + path + " failed temporaraly, will retry next frame.(retry count: " +
                               std::to_string(retryCount) + ")");
    // The retry gets the plain contents again, so it is encrypted once, never twice.
    auto delay = startRoutine(DelayWrite(path, contents, testJSON, encrypted, retryCount + 1));
    if (delay.isRunning()) writes.emplace_back(delay, path);
  } else {
    platform::Console::error("Write to: " + path + " failed permenantly!");
  }
}

platform::Routine RedundantFileWriter::DelayWrite(std::string path, std::string contents, bool testJSON, bool encrypted,
                                                  int retryCount) {
  co_yield platform::waitForEndOfFrame();
  WriteFile(path, contents, testJSON, encrypted, retryCount);
}

bool RedundantFileWriter::TryWrite(const std::string& path, const std::string& stored, bool testJSON, bool encrypted) {
  // Each failure is retried, so the reasons are not logged one by one.
  std::string error;
  if (!platform::storage::Files::writeAllText(path, stored, &error)) return false;
  auto readBack = platform::storage::Files::readAllText(path, &error);
  if (!readBack) return false;
  if (testJSON) {
    try {
      std::string plain = encrypted ? Crypto().Decrypt(*readBack) : *readBack;
      if (!SaveFileFormat::parse(plain)) return false;
    } catch (const std::exception&) {
      return false;
    }
  }
  return *readBack == stored;
}

}  // namespace data
