#pragma once

extern "C" {
#include <libavformat/avformat.h>
}

#include <filesystem>
#include <memory>
#include <string>

#include "platform/video/VideoPlayback.h"

namespace platform {

// An opened movie file with its streams found. Only the file protocol and the MP4 family of
// demuxers are allowed, so no path or file content can make FFmpeg reach the network, run a
// pipe or pull in other files.
class FfmpegInput {
 public:
  // None, with the reason in `error`, when the file cannot be opened as a movie.
  static std::unique_ptr<FfmpegInput> open(const std::filesystem::path& file, std::string& error);
  ~FfmpegInput();
  FfmpegInput(const FfmpegInput&) = delete;
  FfmpegInput& operator=(const FfmpegInput&) = delete;

  AVFormatContext* format() const { return format_; }
  AVStream* video() const { return format_->streams[videoIndex_]; }
  // None for a movie without sound.
  AVStream* audio() const { return audioIndex_ < 0 ? nullptr : format_->streams[audioIndex_]; }
  int videoIndex() const { return videoIndex_; }
  int audioIndex() const { return audioIndex_; }
  // Length, frame rate, size and whether it has sound.
  MovieInfo info() const;

 private:
  explicit FfmpegInput(AVFormatContext* format) : format_(format) {}

  AVFormatContext* format_;
  int videoIndex_ = -1;
  int audioIndex_ = -1;
};

// FFmpeg's text for an error number.
std::string ffmpegError(int code);

}  // namespace platform
