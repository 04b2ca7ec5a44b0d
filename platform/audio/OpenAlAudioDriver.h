#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDriver.h"

namespace platform {

// OpenAL Soft output: one AL source per playing or paused audio source, made when it starts
// and deleted when it stops, and one AL buffer per clip, shared by every source that plays it.
class OpenAlAudioDriver : public AudioDriver {
 public:
  // The default output device; none when it cannot be opened.
  static std::unique_ptr<OpenAlAudioDriver> openDevice();
  // A device that mixes only when `render` asks, into memory; for tests and benchmarks.
  static std::unique_ptr<OpenAlAudioDriver> openLoopback(int frequency = 48000);
  ~OpenAlAudioDriver() override;
  OpenAlAudioDriver(const OpenAlAudioDriver&) = delete;
  OpenAlAudioDriver& operator=(const OpenAlAudioDriver&) = delete;

  const char* name() const override { return "openal"; }
  void advance(std::span<AudioSource* const> active, double elapsed, double now) override;
  void apply(std::span<AudioSource* const> active, double now) override;
  void release(AudioSource& source, double now) override;
  size_t voiceCount() const override { return voices_; }
  std::unique_ptr<AudioStream> openStream(int channels, int frequency) override;

  size_t bufferCount() const { return buffers_.size(); }
  int frequency() const { return frequency_; }
  // Loopback devices only: mixes the next out.size() / 2 stereo frames.
  void render(std::span<int16_t> out);

  // Makes this device's context the current one; every AL call goes through here first.
  void makeCurrent() const;

 private:
  OpenAlAudioDriver(ALCdevice* device, ALCcontext* context, bool loopback);
  ALuint bufferFor(const std::shared_ptr<AudioClip>& clip);
  bool startVoice(AudioSource& source);
  void stopVoice(AudioSource& source);
  void dropUnusedBuffers();

  struct Buffer {
    std::weak_ptr<AudioClip> clip;
    ALuint id = 0;
  };

  ALCdevice* device_;
  ALCcontext* context_;
  bool loopback_;
  int frequency_ = 0;
  size_t voices_ = 0;
  bool warnedNoVoice_ = false;
  std::unordered_map<const AudioClip*, Buffer> buffers_;
};

}  // namespace platform
