#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/video/VideoError.h"

namespace platform {

class Texture;

// What a movie is, once it has opened.
struct MovieInfo {
  double length = 0;  // seconds
  double frameRate = 0;
  int64_t frameCount = 0;
  int width = 0;
  int height = 0;
  bool hasAudio = false;
};

// One opened movie on a video backend, driven by the video player on the main thread.
class VideoPlayback {
 public:
  enum class Status { OPENING, READY, FAILED };
  struct Progress {
    bool newFrame = false;    // a (further) picture is showing
    bool reachedEnd = false;  // a non-looping movie ended; it is no longer playing
    bool failed = false;      // decoding broke off; see errorMessage
  };

  virtual ~VideoPlayback() = default;

  // Polled once a frame until it leaves OPENING.
  virtual Status status() = 0;
  // Valid once READY.
  virtual const MovieInfo& info() const = 0;
  virtual VideoErrorCode errorCode() const = 0;
  virtual const std::string& errorMessage() const = 0;

  virtual void setPlaying(bool playing) = 0;
  virtual bool playing() const = 0;
  // Seconds, 0 to the length.
  virtual void seek(double seconds) = 0;
  virtual void setLooping(bool looping) = 0;
  virtual void setVolume(float volume) = 0;

  // Once a frame while READY, `elapsed` seconds of the engine clock after the last.
  virtual Progress update(double elapsed) = 0;
  virtual double time() const = 0;
  // Index of the picture showing; -1 before the first.
  virtual int64_t frame() const = 0;
  // The picture; none on a backend that does not decode.
  virtual std::shared_ptr<Texture> texture() const = 0;

  // A playback that only reports why it could not start.
  static std::unique_ptr<VideoPlayback> failed(VideoErrorCode code, std::string message);
};

}  // namespace platform
