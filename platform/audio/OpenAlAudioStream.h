#pragma once

#include <AL/al.h>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio/AudioStream.h"

namespace platform {

class OpenAlAudioDriver;

// A streaming AL source over a small ring of AL buffers.
class OpenAlAudioStream : public AudioStream {
 public:
  static constexpr size_t BLOCKS = 16;
  static constexpr size_t BLOCK_FRAMES = 1024;

  OpenAlAudioStream(const OpenAlAudioDriver& driver, int channels, int frequency);
  ~OpenAlAudioStream() override;
  OpenAlAudioStream(const OpenAlAudioStream&) = delete;
  OpenAlAudioStream& operator=(const OpenAlAudioStream&) = delete;

  int channels() const override { return channels_; }
  int frequency() const override { return frequency_; }
  size_t blockFrames() const override { return BLOCK_FRAMES; }
  size_t freeBlocks() override;
  bool write(std::span<const int16_t> samples) override;
  double playedSeconds() override;
  double pendingSeconds() override;
  void play() override;
  void pause() override;
  void flush() override;
  void setVolume(float volume) override;

 private:
  // Takes back the blocks OpenAL has finished with.
  void reclaim();
  ALint queuedOffset();

  const OpenAlAudioDriver& driver_;
  int channels_;
  int frequency_;
  ALuint source_ = 0;
  std::array<ALuint, BLOCKS> buffers_{};
  std::vector<ALuint> free_;
  // Frames of each queued block, oldest first, as a ring.
  std::array<size_t, BLOCKS> queued_{};
  size_t queuedHead_ = 0;
  size_t queuedCount_ = 0;
  size_t queuedFrames_ = 0;
  uint64_t playedFrames_ = 0;
  bool playing_ = false;
};

}  // namespace platform
