#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/tasks/Task.h"

namespace notebook {

// Pictures of the resources folder for the notebook. A picture asked for now is decoded at once
// when it is not loaded, so what is shown is never blank; a picture wanted soon is decoded on a
// worker and made into a texture on the main thread when it arrives, so a page turn never waits
// for the neighbours it keeps ahead.
class PictureLoader {
 public:
  using Ready = std::function<void(std::shared_ptr<platform::Sprite>)>;

  PictureLoader();
  ~PictureLoader();
  PictureLoader(const PictureLoader&) = delete;
  PictureLoader& operator=(const PictureLoader&) = delete;

  // The sprite at `path` now; a decode on its way is waited for and taken. None when missing.
  std::shared_ptr<platform::Sprite> load(const std::string& path);
  // Starts decoding unless the picture is loaded (then `ready` runs at once) or on its way; `ready`
  // runs on the main thread with the sprite, or none for a missing picture, unless the picture is
  // released or taken by `load` first.
  void prefetch(const std::string& path, Ready ready = {});
  bool isPending(const std::string& path) const;
  int pendingCount() const;
  // Drops a decode on its way and unloads the resource.
  void release(const std::string& path);
  // Waits for every decode on its way and hands them over; for tests and measurements.
  void finishPending();

  // Off: prefetch loads at once, as load does.
  bool decodeAhead = true;

 private:
  using DecodeTask = platform::tasks::Task<void>;
  // Written by the worker before its work returns; read once the work is known to be over.
  using Slot = std::shared_ptr<std::optional<platform::Texture::Decoded>>;
  struct Pending {
    std::shared_ptr<DecodeTask> task;
    Slot slot;
    std::vector<Ready> ready;
  };
  struct State {
    std::map<std::string, Pending> pending;
  };

  static std::shared_ptr<platform::Sprite> adopt(const std::string& path, Slot& slot);
  static void complete(State& state, const std::string& path, const DecodeTask& task);
  static void handOver(State& state, std::map<std::string, Pending>::iterator it);

  std::shared_ptr<State> state_;
};

}  // namespace notebook
