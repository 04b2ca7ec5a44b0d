#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"

namespace platform {

class AudioServer;

// Plays one clip. It holds plain values; the engine's audio server reads them once a frame and
// drives the output, and writes back where playback is. Several may sit on one object.
class AudioSource : public Component {
 public:
  enum class State { STOPPED, PLAYING, PAUSED };

  AudioSource() = default;
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // A new clip stops the source and puts its time back to 0.
  void setClip(std::shared_ptr<AudioClip> clip);
  // 0..1; other values are clamped.
  float volume() const { return volume_; }
  void setVolume(float volume);
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return group_; }
  void setOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { group_ = std::move(group); }

  // Seconds into the clip, kept while paused or stopped; 0 after stop and after a non-looping end.
  double time() const { return time_; }
  // From 0 to the clip's length, both included; std::out_of_range otherwise.
  void setTime(double seconds);

  // Starts from `time`, or resumes a paused source; a playing source goes on where it is.
  void play();
  void pause();
  void unPause();
  void stop();
  bool isPlaying() const { return state_ == State::PLAYING; }
  State state() const { return state_; }

  // What reaches the output: the volume times its mixer group's chain.
  float effectiveVolume() const;

  void onDisable() override;
  void onDestroy() override;

  // Kept by the output driver that plays this source; nothing else reads it.
  struct DriverState {
    uint32_t voice = 0;
    uint64_t seekSerial = 0;
    State applied = State::STOPPED;
    uint64_t record = 0;
  };

 private:
  friend class AudioServer;
  friend class ClockAudioDriver;
  friend class OpenAlAudioDriver;

  // The output reached the end of a non-looping clip.
  void finish() {
    state_ = State::STOPPED;
    time_ = 0;
  }

  std::shared_ptr<AudioClip> clip_;
  std::shared_ptr<AudioMixerGroup> group_;
  float volume_ = 1;
  bool loop_ = false;
  State state_ = State::STOPPED;
  double time_ = 0;
  uint64_t seekSerial_ = 0;

  AudioServer* server_ = nullptr;  // while playing or paused
  size_t activeSlot_ = 0;
  DriverState driver_;
};

}  // namespace platform
