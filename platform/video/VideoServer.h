#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/video/VideoPlayback.h"

namespace platform {

class VideoPlayer;

enum class VideoBackend { CLOCK, FFMPEG };

// Runs the engine's video players once a frame, before the frame's code: their events are
// raised there, on the main thread. The headless backend gets clock-driven playback, every
// other backend FFmpeg decoding.
class VideoServer : public EngineService {
 public:
  explicit VideoServer(Engine& engine);
  ~VideoServer() override;
  VideoServer(const VideoServer&) = delete;
  VideoServer& operator=(const VideoServer&) = delete;

  static VideoServer& current();

  VideoBackend backend() const { return backend_; }
  // For movies prepared from now on.
  void setBackend(VideoBackend backend) { backend_ = backend; }
  std::unique_ptr<VideoPlayback> open(const std::filesystem::path& file);
  // Every file opened so far, in order, so a run can be checked for what it showed.
  const std::vector<std::filesystem::path>& openedFiles() const { return opened_; }

 private:
  friend class VideoPlayer;
  void add(VideoPlayer& player);
  void remove(VideoPlayer& player);
  void tick();

  Engine& engine_;
  VideoBackend backend_;
  std::vector<VideoPlayer*> players_;
  std::vector<Ref<VideoPlayer>> ticking_;
  Engine::HookId hook_ = 0;
  std::vector<std::filesystem::path> opened_;
};

}  // namespace platform
