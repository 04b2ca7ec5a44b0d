/*
 * Decodes pictures on one worker and turns them into sprites on the main thread. prefetch records
 * a pending entry and queues a job; the worker decodes it and posts back, and handOver removes the
 * entry, registers the sprite and runs the waiting callbacks. load can take a pending picture
 * early, and release drops it. The pending map has no lock, so it belongs to the main thread; the
 * queue and each job carry a mutex shared with the worker.
 */
#include "src/notebook/PictureLoader.h"

#include <filesystem>

#include "platform/core/MainThread.h"
#include "platform/render/Resources.h"

namespace notebook {

using platform::Resources;
using platform::Sprite;
using Decoded = std::optional<platform::Texture::Decoded>;

PictureLoader::PictureLoader() : state_(std::make_shared<State>()), queue_(std::make_shared<Queue>()) {}

PictureLoader::~PictureLoader() {
  {
    // Set under the mutex, or the worker could test the flag, miss the notify and then sleep on.
    std::lock_guard lock(queue_->mutex);
    queue_->stop = true;
  }
  queue_->changed.notify_all();
  if (worker_) worker_->cancel();
}

void PictureLoader::startWorker() {
  if (worker_) return;
  platform::Texture::initDecoders();
  std::weak_ptr<State> state = state_;
  // The worker shares ownership of the queue, which can so outlive the loader, but holds the state
  // only weakly and does not keep it alive.
  worker_ = platform::tasks::Tasks::run(
      [queue = queue_, state](const platform::tasks::CancellationToken& token) { work(queue, state, token); });
}

void PictureLoader::work(const std::shared_ptr<Queue>& queue, std::weak_ptr<State> state,
                         const platform::tasks::CancellationToken& token) {
  for (;;) {
    std::shared_ptr<Job> job;
    std::vector<std::shared_ptr<const void>> garbage;
    {
      std::unique_lock lock(queue->mutex);
      queue->changed.wait(lock, [&] { return queue->stop || !queue->decodes.empty() || !queue->garbage.empty(); });
      if (queue->stop || token.isCancellationRequested()) return;
      garbage.swap(queue->garbage);
      queue->freeing = !garbage.empty();
      // With no garbage the wait can only have ended for a decode, so front() has an entry.
      // Freeing goes ahead of decoding.
      if (garbage.empty()) {
        job = std::move(queue->decodes.front());
        queue->decodes.pop_front();
      }
    }
    if (!garbage.empty()) {
      // Freed here, the last reference to a released picture.
      garbage.clear();
      {
        std::lock_guard lock(queue->mutex);
        queue->freeing = false;
      }
      queue->freed.notify_all();
    }
    if (!job) continue;
    {
      std::lock_guard lock(job->mutex);
      // cancelled is read and started is set under one lock, so load either sees a started job and
      // waits, or cancels it and decodes it itself; the work is not done twice.
      if (job->cancelled) continue;
      job->started = true;
    }
    Decoded decoded = platform::Texture::decode(job->file);
    {
      std::lock_guard lock(job->mutex);
      job->result = std::move(decoded);
      job->done = true;
    }
    job->doneChanged.notify_all();
    platform::MainThread::post([state, job] {
      auto alive = state.lock();
      if (!alive) return;
      // Searched by job, not by path: once load or release has removed the entry, a late result
      // finds nothing, even if the same path has been asked for anew.
      for (auto it = alive->pending.begin(); it != alive->pending.end(); ++it) {
        if (it->second.job != job) continue;
        // A copy, since handOver erases the entry that owns this key.
        const std::string path = it->first;
        Decoded result;
        {
          std::lock_guard lock(job->mutex);
          result = std::move(job->result);
        }
        handOver(*alive, path, std::move(result));
        return;
      }
    });
  }
}

std::shared_ptr<Sprite> PictureLoader::adopt(const std::string& path, Decoded decoded) {
  if (!decoded) return nullptr;
  const std::string name = std::filesystem::path(path).filename().string();
  auto sprite = Sprite::create(platform::Texture::fromDecoded(std::move(*decoded), name), name);
  Resources::addSprite(path, sprite);
  return sprite;
}

void PictureLoader::handOver(State& state, const std::string& path, Decoded decoded) {
  auto it = state.pending.find(path);
  if (it == state.pending.end()) return;
  auto ready = std::move(it->second.ready);
  // Erased before the callbacks run, so that they can ask for or release pictures, this path
  // included.
  state.pending.erase(it);
  auto sprite = adopt(path, std::move(decoded));
  for (auto& r : ready)
    if (r) r(sprite);
}

std::shared_ptr<Sprite> PictureLoader::load(const std::string& pathRef) {
  const std::string path = pathRef;
  auto it = state_->pending.find(path);
  if (it == state_->pending.end()) return Resources::load<Sprite>(path);
  Job& job = *it->second.job;
  Decoded decoded;
  bool decodeHere = false;
  {
    std::unique_lock lock(job.mutex);
    if (!job.started) {
      // Not begun: decoding it here is sooner than waiting behind the others.
      job.cancelled = true;
      decodeHere = true;
    } else {
      job.doneChanged.wait(lock, [&] { return job.done; });
      decoded = std::move(job.result);
    }
  }
  if (decodeHere) decoded = platform::Texture::decode(job.file);
  handOver(*state_, path, std::move(decoded));
  // A failed decode registers no sprite, so the result is then none.
  return Resources::hasSprite(path) ? Resources::load<Sprite>(path) : nullptr;
}

void PictureLoader::prefetch(const std::string& path, Ready ready) {
  if (auto found = state_->pending.find(path); found != state_->pending.end()) {
    // One decode serves several requests; their callbacks run in the order they were added.
    found->second.ready.push_back(std::move(ready));
    return;
  }
  if (!decodeAhead || Resources::hasSprite(path)) {
    auto sprite = load(path);
    if (ready) ready(sprite);
    return;
  }
  std::filesystem::path file = Resources::picturePath(path);
  if (file.empty()) {
    if (ready) ready(nullptr);
    return;
  }
  startWorker();
  auto job = std::make_shared<Job>();
  job->file = std::move(file);
  state_->pending[path] = Pending{job, {std::move(ready)}};
  {
    std::lock_guard lock(queue_->mutex);
    queue_->decodes.push_back(job);
  }
  queue_->changed.notify_one();
}

bool PictureLoader::isPending(const std::string& path) const { return state_->pending.contains(path); }

int PictureLoader::pendingCount() const { return static_cast<int>(state_->pending.size()); }

void PictureLoader::discard(std::shared_ptr<const void> garbage) {
  if (!garbage) return;
  if (!decodeAhead) return;  // freed here, by the caller's scope
  startWorker();
  {
    std::lock_guard lock(queue_->mutex);
    queue_->garbage.push_back(std::move(garbage));
  }
  queue_->changed.notify_one();
}

void PictureLoader::release(const std::string& path, std::shared_ptr<Sprite> held) {
  if (auto it = state_->pending.find(path); it != state_->pending.end()) {
    {
      std::lock_guard lock(it->second.job->mutex);
      // A decode that has begun runs to its end, but its result then finds no entry.
      it->second.job->cancelled = true;
    }
    state_->pending.erase(it);
  }
  // Held across unload, so that unloading does not free the picture on this thread.
  std::shared_ptr<Sprite> loaded = Resources::hasSprite(path) ? Resources::load<Sprite>(path) : nullptr;
  Resources::unload(path);
  discard(std::move(held));
  discard(std::move(loaded));
}

void PictureLoader::finishPending() {
  while (!state_->pending.empty()) {
    const std::string path = state_->pending.begin()->first;
    load(path);
  }
  std::vector<std::shared_ptr<const void>> garbage;
  std::unique_lock lock(queue_->mutex);
  // Batches the worker has not taken are freed by this thread, so the wait covers only the one it
  // is freeing now.
  garbage.swap(queue_->garbage);
  queue_->freed.wait(lock, [&] { return !queue_->freeing; });
  lock.unlock();
  garbage.clear();
}

}  // namespace notebook
