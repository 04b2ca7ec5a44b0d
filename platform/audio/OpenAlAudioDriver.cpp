/*
 * Plays audio sources through OpenAL voices and keeps the two sides in step. `advance` reads back
 * from OpenAL how far each voice got and finishes the sources whose voice ran out; `apply` then
 * pushes volume, looping, seeks and the play or pause state the other way. The driver_ record in
 * each source ties them together: its voice, the state last applied and the serial of the last
 * seek passed on. Samples are uploaded once per clip and dropped when the clip dies or is
 * unloaded.
 */
#include "platform/audio/OpenAlAudioDriver.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/audio/OpenAlAudioStream.h"
#include "platform/core/Console.h"

namespace platform {

namespace {

using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);

void dropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card OpenAL Soft and the ALSA library it loads each print their own lines to
// standard error; the app says it once, in its own words. A user who wants OpenAL's lines back
// sets ALSOFT_LOGLEVEL. ALSA is reached by name, since OpenAL loads it the same way and may use
// another sound system altogether; the handle is kept so that OpenAL gets this same instance.
void quietSoundLibraries() {
  static std::once_flag once;
  std::call_once(once, [] {
    ::setenv("ALSOFT_LOGLEVEL", "0", 0);
    if (void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
      using SetHandler = int (*)(AlsaErrorHandler);
      if (auto set = reinterpret_cast<SetHandler>(::dlsym(alsa, "snd_lib_error_set_handler"))) set(&dropAlsaMessage);
    }
  });
}

}  // namespace

std::unique_ptr<OpenAlAudioDriver> OpenAlAudioDriver::openDevice() {
  // Has to come before the device is opened, since opening it is what makes the libraries print.
  quietSoundLibraries();
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  return std::unique_ptr<OpenAlAudioDriver>(new OpenAlAudioDriver(device, context, false));
}

std::unique_ptr<OpenAlAudioDriver> OpenAlAudioDriver::openLoopback(int frequency) {
  // Asked with no device, because the extension's own function is needed to open one.
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
    throw std::runtime_error("This OpenAL has no loopback devices");
  ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
  if (!device) throw std::runtime_error("Cannot open an OpenAL loopback device");
  // Pairs of key and value ended by a 0. Stereo 16-bit output is what `render` counts on when it
  // turns samples into frames.
  const ALCint attributes[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, ALC_FREQUENCY, frequency, 0};
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context) {
    alcCloseDevice(device);
    throw std::runtime_error("Cannot render OpenAL at " + std::to_string(frequency) + " Hz");
  }
  return std::unique_ptr<OpenAlAudioDriver>(new OpenAlAudioDriver(device, context, true));
}

OpenAlAudioDriver::OpenAlAudioDriver(ALCdevice* device, ALCcontext* context, bool loopback)
    : device_(device), context_(context), loopback_(loopback) {
  makeCurrent();
  // The device decides its mixing rate, so the rate is read back, not taken from the caller.
  alcGetIntegerv(device_, ALC_FREQUENCY, 1, &frequency_);
}

OpenAlAudioDriver::~OpenAlAudioDriver() {
  makeCurrent();
  for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
  // Buffers belong to the device and are deleted while a context is still current; the context is
  // then let go before it is destroyed, and the device closes last.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

void OpenAlAudioDriver::makeCurrent() const {
  // The current context is shared by the whole process, so another driver may have replaced it
  // since the last call.
  if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

void OpenAlAudioDriver::render(std::span<int16_t> out) {
  if (!loopback_) throw std::logic_error("Only a loopback device renders on request");
  makeCurrent();
  // OpenAL counts frames, not samples: a span of 960 values asks for 480 stereo frames.
  alcRenderSamplesSOFT(device_, out.data(), static_cast<ALCsizei>(out.size() / 2));
}

std::unique_ptr<AudioStream> OpenAlAudioDriver::openStream(int channels, int frequency) {
  makeCurrent();
  return std::make_unique<OpenAlAudioStream>(*this, channels, frequency);
}

ALuint OpenAlAudioDriver::bufferFor(const std::shared_ptr<AudioClip>& clip) {
  auto it = buffers_.find(clip.get());
  if (it != buffers_.end()) {
    // The map is keyed by address and holds no ownership, so a new clip can land where a dead one
    // was; only the weak pointer tells them apart.
    if (it->second.clip.lock() == clip) return it->second.id;
    alDeleteBuffers(1, &it->second.id);  // a clip that died at the same address
    buffers_.erase(it);
  }
  ALuint id = 0;
  // Clears an error left by an earlier call, which would otherwise be blamed on this upload.
  alGetError();
  alGenBuffers(1, &id);
  const auto data = clip->data();
  alBufferData(id, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data.data(),
               static_cast<ALsizei>(data.size_bytes()), clip->frequency());
  if (alGetError() != AL_NO_ERROR) {
    if (alIsBuffer(id)) alDeleteBuffers(1, &id);
    Console::error("OpenAL refused the samples of the audio clip " + clip->name());
    // Buffer 0 means failure to `startVoice`. Nothing is stored in the map, so a later start tries
    // the upload again.
    return 0;
  }
  buffers_.emplace(clip.get(), Buffer{clip, id});
  return id;
}

bool OpenAlAudioDriver::startVoice(AudioSource& source) {
  ALuint buffer = bufferFor(source.clip_);
  if (buffer == 0) return false;
  ALuint voice = 0;
  alGetError();
  alGenSources(1, &voice);
  if (alGetError() != AL_NO_ERROR) {
    // Warns once per shortage: the flag is cleared by the next voice that can be made, which
    // allows a new warning later.
    if (!warnedNoVoice_) Console::warning("OpenAL has no free voice; further sounds are skipped until one frees");
    warnedNoVoice_ = true;
    return false;
  }
  warnedNoVoice_ = false;
  alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
  ++voices_;
  source.driver_ = {};
  source.driver_.voice = voice;
  // Forces the offset to be set before the first play.
  source.driver_.seekSerial = source.seekSerial_ - 1;
  return true;
}

// Ends with an empty driver_ whether or not there was a voice, so calling it twice does no harm.
// The buffer is detached because OpenAL will not delete one that a source still uses. It leaves
// the source's own state alone; callers that end the sound also call `finish`.
void OpenAlAudioDriver::stopVoice(AudioSource& source) {
  ALuint voice = source.driver_.voice;
  if (voice != 0) {
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, 0);
    alDeleteSources(1, &voice);
    --voices_;
  }
  source.driver_ = {};
}

void OpenAlAudioDriver::advance(std::span<AudioSource* const> active, double, double) {
  makeCurrent();
  for (AudioSource* s : active) {
    auto& d = s->driver_;
    // A voice that was not set playing by the last `apply` has no progress to report, and with a
    // seek waiting, the old offset would overwrite the new time_.
    if (d.voice == 0 || d.applied != AudioSource::State::PLAYING || d.seekSerial != s->seekSerial_) continue;
    ALint state = AL_STOPPED;
    alGetSourcei(d.voice, AL_SOURCE_STATE, &state);
    // A paused voice reports another state, so stopped here means the clip ran to its end.
    if (state == AL_STOPPED) {
      stopVoice(*s);
      s->finish();
      continue;
    }
    ALfloat offset = 0;
    alGetSourcef(d.voice, AL_SEC_OFFSET, &offset);
    s->time_ = offset;
  }
}

void OpenAlAudioDriver::apply(std::span<AudioSource* const> active, double) {
  makeCurrent();
  for (AudioSource* s : active) {
    const auto& clip = s->clip_;
    // Stopping the voice here also frees its buffer, which `dropUnusedBuffers` deletes at the end
    // of this pass if the clip was unloaded.
    if (!clip || !clip->isLoaded() || clip->samples() == 0) {
      stopVoice(*s);
      s->finish();
      continue;
    }
    auto& d = s->driver_;
    if (d.voice == 0 && !startVoice(*s)) {
      s->finish();
      continue;
    }
    alSourcef(d.voice, AL_GAIN, s->effectiveVolume());
    alSourcei(d.voice, AL_LOOPING, s->loop_ ? AL_TRUE : AL_FALSE);
    // True for a new voice as well, since `startVoice` leaves the serials unequal; a sound resumed
    // in a new voice thus starts at time_, not at 0.
    const bool seeked = d.seekSerial != s->seekSerial_;
    if (seeked) {
      if (s->time_ >= clip->length()) {
        // OpenAL takes no offset at the very end: a looping clip starts over, another is done.
        if (!s->loop_) {
          stopVoice(*s);
          s->finish();
          continue;
        }
        s->time_ = 0;
      }
      alSourcef(d.voice, AL_SEC_OFFSET, static_cast<ALfloat>(s->time_));
      d.seekSerial = s->seekSerial_;
    }
    ALint state = AL_INITIAL;
    alGetSourcei(d.voice, AL_SOURCE_STATE, &state);
    if (s->state_ == AudioSource::State::PLAYING) {
      if (state != AL_PLAYING) {
        // Without this test, a sound that ended between `advance` and here would be played again
        // from the start. After a seek, a stopped voice is meant to play again.
        if (state == AL_STOPPED && d.applied == AudioSource::State::PLAYING && !seeked) {
          stopVoice(*s);  // reached its end since the frame began
          s->finish();
          continue;
        }
        alSourcePlay(d.voice);
      }
    } else if (state == AL_PLAYING) {
      alSourcePause(d.voice);
    }
    // The next `advance` goes by this to tell a voice that ran out from one that was not playing.
    d.applied = s->state_;
  }
  // Done after the loop, when the voices of unloaded clips have let go of their buffers.
  dropUnusedBuffers();
}

void OpenAlAudioDriver::release(AudioSource& source, double) {
  makeCurrent();
  stopVoice(source);
}

void OpenAlAudioDriver::dropUnusedBuffers() {
  for (auto it = buffers_.begin(); it != buffers_.end();) {
    auto clip = it->second.clip.lock();
    // An unloaded clip loses its buffer even while the object lives, so its next start uploads the
    // samples afresh.
    if (clip && clip->isLoaded()) {
      ++it;
      continue;
    }
    alDeleteBuffers(1, &it->second.id);
    it = buffers_.erase(it);
  }
}

}  // namespace platform
