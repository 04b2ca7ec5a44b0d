#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

// Sound made on the fly (a movie's track): interleaved 16-bit frames queued in blocks and
// played in order. Main thread only.
class AudioStream {
 public:
  virtual ~AudioStream() = default;

  virtual int channels() const = 0;
  virtual int frequency() const = 0;
  // Frames one `write` takes at most.
  virtual size_t blockFrames() const = 0;
  // Blocks that can be queued now.
  virtual size_t freeBlocks() = 0;
  // Queues up to blockFrames() frames as one block; false when no block is free.
  virtual bool write(std::span<const int16_t> samples) = 0;
  // Seconds of the queued sound that have been heard since the last flush.
  virtual double playedSeconds() = 0;
  // Seconds queued and not yet heard.
  virtual double pendingSeconds() = 0;

  virtual void play() = 0;
  virtual void pause() = 0;
  // Drops everything queued and starts counting from 0 again.
  virtual void flush() = 0;
  virtual void setVolume(float volume) = 0;
};

}  // namespace platform
