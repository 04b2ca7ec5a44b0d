#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "platform/audio/AudioStream.h"

namespace platform {

class AudioSource;

// The output behind the audio server: an OpenAL device, or the engine clock when there is none.
// The server hands it the sources that play or are paused.
class AudioDriver {
 public:
  virtual ~AudioDriver() = default;
  virtual const char* name() const = 0;

  // Start of a frame, `elapsed` seconds after the last one: brings each source's time up to
  // date and finishes those that reached their end.
  virtual void advance(std::span<AudioSource* const> active, double elapsed, double now) = 0;
  // After the frame's code: what it changed (play, pause, seek, volume, loop) reaches the output.
  virtual void apply(std::span<AudioSource* const> active, double now) = 0;
  // The source stopped or went away; whatever it held is freed.
  virtual void release(AudioSource& source, double now) = 0;
  // Output voices in use.
  virtual size_t voiceCount() const = 0;
  // None when the output cannot stream.
  virtual std::unique_ptr<AudioStream> openStream(int /*channels*/, int /*frequency*/) { return nullptr; }
};

}  // namespace platform
