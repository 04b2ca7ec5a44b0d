#include "src/notebook/PictureLoader.h"

#include <chrono>
#include <filesystem>

#include "platform/render/Resources.h"

namespace notebook {

using platform::Resources;
using platform::Sprite;

PictureLoader::PictureLoader() : state_(std::make_shared<State>()) {}

PictureLoader::~PictureLoader() {
  for (auto& [path, pending] : state_->pending) pending.task->cancel();
}

std::shared_ptr<Sprite> PictureLoader::adopt(const std::string& path, Slot& slot) {
  if (!slot || !*slot) return nullptr;
  const std::string name = std::filesystem::path(path).filename().string();
  auto sprite = Sprite::create(platform::Texture::fromDecoded(std::move(**slot), name), name);
  slot->reset();
  Resources::addSprite(path, sprite);
  return sprite;
}

void PictureLoader::handOver(State& state, std::map<std::string, Pending>::iterator it) {
  const std::string path = it->first;
  Pending pending = std::move(it->second);
  state.pending.erase(it);
  auto sprite = adopt(path, pending.slot);
  for (auto& r : pending.ready)
    if (r) r(sprite);
}

void PictureLoader::complete(State& state, const std::string& path, const DecodeTask& task) {
  auto it = state.pending.find(path);
  if (it == state.pending.end() || it->second.task.get() != &task) return;
  handOver(state, it);
}

std::shared_ptr<Sprite> PictureLoader::load(const std::string& path) {
  auto it = state_->pending.find(path);
  if (it == state_->pending.end()) return Resources::load<Sprite>(path);
  it->second.task->waitForWork(std::chrono::hours(1));
  handOver(*state_, it);
  return Resources::hasSprite(path) ? Resources::load<Sprite>(path) : nullptr;
}

void PictureLoader::prefetch(const std::string& path, Ready ready) {
  if (auto found = state_->pending.find(path); found != state_->pending.end()) {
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
  platform::Texture::initDecoders();
  auto slot = std::make_shared<std::optional<platform::Texture::Decoded>>();
  auto task = platform::tasks::Tasks::run([file, slot](const platform::tasks::CancellationToken& token) {
    if (!token.isCancellationRequested()) *slot = platform::Texture::decode(file);
  });
  state_->pending[path] = Pending{task, slot, {std::move(ready)}};
  std::weak_ptr<State> weak = state_;
  task->onCompleted([weak, path](DecodeTask& done) {
    if (auto state = weak.lock()) complete(*state, path, done);
  });
}

bool PictureLoader::isPending(const std::string& path) const { return state_->pending.contains(path); }

int PictureLoader::pendingCount() const { return static_cast<int>(state_->pending.size()); }

void PictureLoader::release(const std::string& path) {
  if (auto it = state_->pending.find(path); it != state_->pending.end()) {
    it->second.task->cancel();
    state_->pending.erase(it);
  }
  Resources::unload(path);
}

void PictureLoader::finishPending() {
  while (!state_->pending.empty()) {
    const std::string path = state_->pending.begin()->first;
    load(path);
  }
}

}  // namespace notebook
