#pragma once

#include <filesystem>

#include "platform/video/VideoPlayback.h"

namespace platform {

// Headless: the movie is read for its length and shape only, and its time follows the engine
// clock. Opening is done at once; its result is reported at the next frame.
class ClockVideoPlayback : public VideoPlayback {
 public:
  explicit ClockVideoPlayback(const std::filesystem::path& file);

  Status status() override { return status_; }
  const MovieInfo& info() const override { return info_; }
  VideoErrorCode errorCode() const override { return error_; }
  const std::string& errorMessage() const override { return message_; }

  void setPlaying(bool playing) override { playing_ = playing; }
  bool playing() const override { return playing_; }
  void seek(double seconds) override;
  void setLooping(bool looping) override { looping_ = looping; }
  void setVolume(float) override {}

  Progress update(double elapsed) override;
  double time() const override { return time_; }
  int64_t frame() const override;
  std::shared_ptr<Texture> texture() const override { return nullptr; }

 private:
  Status status_ = Status::FAILED;
  MovieInfo info_;
  VideoErrorCode error_ = VideoErrorCode::NONE;
  std::string message_;
  bool playing_ = false;
  bool looping_ = false;
  bool shown_ = false;
  double time_ = 0;
};

}  // namespace platform
