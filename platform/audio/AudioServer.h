#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/audio/AudioDriver.h"
#include "platform/core/Engine.h"

namespace platform {

class AudioSource;
class ClockAudioDriver;

// Plays the engine's audio sources. On the headless backend, and where no audio device opens
// (one console warning), sources follow the engine clock silently; elsewhere OpenAL plays them,
// one voice per playing or paused source and one buffer per clip.
class AudioServer : public EngineService {
 public:
  explicit AudioServer(Engine& engine);
  ~AudioServer() override;
  AudioServer(const AudioServer&) = delete;
  AudioServer& operator=(const AudioServer&) = delete;

  // The server of the current engine, made on first use.
  static AudioServer& current();

  AudioDriver& driver() { return *driver_; }
  // Replaces the output; sources playing now go on from where they are on the new one.
  void setDriver(std::unique_ptr<AudioDriver> driver);
  // The clock-driven output with its record of what played; none when a device plays.
  ClockAudioDriver* clock();

  // Sources that play or are paused.
  size_t activeCount() const { return active_.size(); }
  size_t voiceCount() const { return driver_->voiceCount(); }
  // For sound made on the fly; none without a device. A stream must go before its driver.
  std::unique_ptr<AudioStream> openStream(int channels, int frequency);

 private:
  friend class AudioSource;
  void activate(AudioSource& source);
  void deactivate(AudioSource& source);
  void sweep();
  double now() const;

  Engine& engine_;
  std::unique_ptr<AudioDriver> driver_;
  std::vector<AudioSource*> active_;
  Engine::HookId advanceHook_ = 0;
  Engine::HookId applyHook_ = 0;
};

}  // namespace platform
