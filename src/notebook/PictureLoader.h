#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/tasks/Task.h"

namespace notebook {

// Pictures of the resources folder for the notebook. A picture asked for now is decoded at once
// when it is not loaded, so what is shown is never blank; a picture wanted soon is decoded on a
// worker and made into a texture on the main thread when it arrives, so a page turn never waits
// for the neighbours it keeps ahead. Pictures let go of are freed on the worker as well: freeing
// a page's megabytes costs the main thread more than the whole turn may.
class PictureLoader {
 public:
  using Ready = std::function<void(std::shared_ptr<platform::Sprite>)>;

  PictureLoader();
  ~PictureLoader();
  PictureLoader(const PictureLoader&) = delete;
  PictureLoader& operator=(const PictureLoader&) = delete;

  // The sprite at `path` now; a decode on its way is waited for (or done here if it has not
  // started) and taken. None when missing.
  std::shared_ptr<platform::Sprite> load(const std::string& path);
  // Starts decoding unless the picture is loaded (then `ready` runs at once) or on its way; `ready`
  // runs on the main thread with the sprite, or none for a missing picture, unless the picture is
  // released or taken by `load` first.
  void prefetch(const std::string& path, Ready ready = {});
  bool isPending(const std::string& path) const;
  int pendingCount() const;
  // Drops a decode on its way and unloads the resource. `held` is the caller's own reference,
  // handed over so that the picture is freed off the main thread.
  void release(const std::string& path, std::shared_ptr<platform::Sprite> held = {});
  // Waits for every decode on its way and hands them over, and for what was released to be freed;
  // for tests and measurements.
  void finishPending();

  // Off: prefetch loads at once, as load does.
  bool decodeAhead = true;

 private:
  struct Job {
    std::mutex mutex;
    std::condition_variable doneChanged;
    std::filesystem::path file;
    bool started = false;
    bool done = false;
    bool cancelled = false;
    std::optional<platform::Texture::Decoded> result;
  };
  // Shared with the worker, which outlives nothing it needs: it stops once told to.
  struct Queue {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::shared_ptr<Job>> decodes;
    std::vector<std::shared_ptr<const void>> garbage;
    // Taken from `garbage` and being freed by the worker now.
    bool freeing = false;
    std::condition_variable freed;
    bool stop = false;
  };
  struct Pending {
    std::shared_ptr<Job> job;
    std::vector<Ready> ready;
  };
  struct State {
    std::map<std::string, Pending> pending;
  };

  static void work(const std::shared_ptr<Queue>& queue, std::weak_ptr<State> state,
                   const platform::tasks::CancellationToken& token);
  static std::shared_ptr<platform::Sprite> adopt(const std::string& path, std::optional<platform::Texture::Decoded>);
  static void handOver(State& state, const std::string& path, std::optional<platform::Texture::Decoded> decoded);
  void startWorker();
  void discard(std::shared_ptr<const void> garbage);

  std::shared_ptr<State> state_;
  std::shared_ptr<Queue> queue_;
  std::shared_ptr<platform::tasks::Task<void>> worker_;
};

}  // namespace notebook
