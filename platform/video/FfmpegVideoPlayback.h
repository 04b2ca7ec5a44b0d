#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioStream.h"
#include "platform/render/Color32.h"
#include "platform/video/VideoPlayback.h"

namespace platform {

class FfmpegDecoder;

// Decodes on a worker thread a few pictures and about half a second of sound ahead. The main
// thread queues the sound into a streaming OpenAL source and shows each picture once the clock
// reaches it: the sound heard when the movie has sound and a device plays it, else the engine
// clock.
class FfmpegVideoPlayback : public VideoPlayback {
 public:
  // `sound` is where the movie's sound goes (stereo at the decoder's rate); none to skip it.
  FfmpegVideoPlayback(std::filesystem::path file, std::unique_ptr<AudioStream> sound);
  ~FfmpegVideoPlayback() override;
  FfmpegVideoPlayback(const FfmpegVideoPlayback&) = delete;
  FfmpegVideoPlayback& operator=(const FfmpegVideoPlayback&) = delete;

  Status status() override;
  const MovieInfo& info() const override { return info_; }
  VideoErrorCode errorCode() const override { return errorCode_; }
  const std::string& errorMessage() const override { return errorMessage_; }

  void setPlaying(bool playing) override;
  bool playing() const override { return playing_; }
  void seek(double seconds) override;
  void setLooping(bool looping) override { looping_ = looping; }
  void setVolume(float volume) override;

  Progress update(double elapsed) override;
  double time() const override { return clock_; }
  int64_t frame() const override { return frame_; }
  std::shared_ptr<Texture> texture() const override { return texture_; }

 private:
  struct Picture {
    uint64_t serial = 0;
    double pts = 0;
    std::vector<Color32> pixels;
  };
  struct Sound {
    uint64_t serial = 0;
    double pts = 0;
    std::vector<int16_t> samples;
    size_t used = 0;  // samples already queued to the device
  };

  void run(const std::filesystem::path& file, bool withSound);
  void feedSound();
  bool showPictures();
  bool soundDone() const;

  // Shared with the worker, under mutex_.
  std::mutex mutex_;
  std::condition_variable wake_;
  Status status_ = Status::OPENING;
  MovieInfo openedInfo_;
  std::string failure_;
  bool failed_ = false;
  bool quit_ = false;
  uint64_t serial_ = 0;  // bumped by every seek
  double seekTarget_ = 0;
  uint64_t workerSerial_ = 0;  // the seek the worker has carried out
  bool picturesEnded_ = false;
  bool soundEnded_ = false;
  std::deque<Picture> pictures_;
  std::vector<std::vector<Color32>> spare_;
  std::deque<Sound> sound_;
  size_t soundFrames_ = 0;
  bool decodesSound_ = false;

  // Main thread only.
  MovieInfo info_;
  bool infoTaken_ = false;
  VideoErrorCode errorCode_ = VideoErrorCode::NONE;
  std::string errorMessage_;
  std::unique_ptr<AudioStream> stream_;
  std::vector<int16_t> staging_;  // fills one stream block before it is queued
  std::shared_ptr<Texture> texture_;
  bool playing_ = false;
  bool looping_ = false;
  bool shownSinceSeek_ = false;
  bool soundStarted_ = false;
  double soundBase_ = 0;
  double clock_ = 0;
  double lastPicture_ = 0;
  int64_t frame_ = -1;

  std::thread worker_;
};

}  // namespace platform
