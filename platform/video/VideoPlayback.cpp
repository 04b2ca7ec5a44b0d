/*
 * Supplies a playback that has failed from the start. It reports FAILED with the given code and
 * message and ignores all control calls, so callers can treat a movie that couldn't start like any
 * other playback.
 */
#include "platform/video/VideoPlayback.h"

namespace platform {

namespace {

class FailedPlayback : public VideoPlayback {
 public:
  FailedPlayback(VideoErrorCode code, std::string message) : code_(code), message_(std::move(message)) {}
  Status status() override { return Status::FAILED; }
  const MovieInfo& info() const override { return info_; }
  VideoErrorCode errorCode() const override { return code_; }
  const std::string& errorMessage() const override { return message_; }
  void setPlaying(bool) override {}
  bool playing() const override { return false; }
  void seek(double) override {}
  void setLooping(bool) override {}
  void setVolume(float) override {}
  // An empty Progress leaves its failed flag false; the failure is told by status() instead.
  Progress update(double) override { return {}; }
  double time() const override { return 0; }
  int64_t frame() const override { return -1; }
  std::shared_ptr<Texture> texture() const override { return nullptr; }

 private:
  VideoErrorCode code_;
  std::string message_;
  // Stays at its defaults, so length, size and rate read as 0.
  MovieInfo info_;
};

}  // namespace

std::unique_ptr<VideoPlayback> VideoPlayback::failed(VideoErrorCode code, std::string message) {
  return std::make_unique<FailedPlayback>(code, std::move(message));
}

}  // namespace platform
