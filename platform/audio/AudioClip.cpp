/*
 * Turns audio files or float samples into clips of 16-bit PCM. load tries file names under the
 * resources folder and passes the first match to loadFile, which decodes it with libsndfile;
 * create converts samples made by the app. Both ways end in the constructor, which enforces the
 * clip's rules by throwing, while the file checks before it report to the console and return none.
 */
#include "platform/audio/AudioClip.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/core/Console.h"
#include "platform/core/Statics.h"

namespace platform {

namespace {

const std::filesystem::path DEFAULT_RESOURCES = "Resources";
// Copies DEFAULT_RESOURCES, so it must stay below it: statics in one file are initialised from top
// to bottom.
std::filesystem::path resourcesFolder = DEFAULT_RESOURCES;
StaticReset resetResources{[] { resourcesFolder = DEFAULT_RESOURCES; }};

struct SndFileCloser {
  void operator()(SNDFILE* f) const { sf_close(f); }
};

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> data)
    : name_(std::move(name)), channels_(channels), frequency_(frequency), data_(std::move(data)) {
  // Comes before the divisions below, which would otherwise divide by zero for 0 channels. The
  // checks read data_ because the parameter has been moved from.
  if (channels != 1 && channels != 2) throw std::invalid_argument("An audio clip has one or two channels");
  if (frequency <= 0) throw std::invalid_argument("An audio clip needs a positive frequency");
  if (data_.size() % static_cast<size_t>(channels) != 0)
    throw std::invalid_argument("Audio clip data must hold whole sample frames");
  if (data_.size() / static_cast<size_t>(channels) > static_cast<size_t>(std::numeric_limits<int>::max()))
    throw std::invalid_argument("Audio clip is too long");
  // Kept apart from the data so the length survives unload: 88200 stereo values are 44100 frames,
  // one second at 44100 Hz.
  samples_ = static_cast<int>(data_.size() / static_cast<size_t>(channels));
}

void AudioClip::setResourcesPath(std::filesystem::path folder) { resourcesFolder = std::move(folder); }
const std::filesystem::path& AudioClip::resourcesPath() { return resourcesFolder; }

std::shared_ptr<AudioClip> AudioClip::load(std::string_view resourcePath) {
  const std::filesystem::path base = resourcesFolder / std::filesystem::path(resourcePath);
  for (const char* extension : {".wav", ".ogg", ".flac"}) {
    std::filesystem::path file = base;
    // Appended rather than replaced, so a dot in the name survives: "take.1" becomes "take.1.wav".
    file += extension;
    std::error_code ec;
    // The first file that exists decides: when the .wav cannot be decoded, the .ogg is not tried.
    // With ec, a file system error counts as no match instead of throwing.
    if (std::filesystem::is_regular_file(file, ec)) return loadFile(file);
  }
  Console::error("Audio clip not found: " + std::string(resourcePath));
  return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::loadFile(const std::filesystem::path& file) {
  SF_INFO info{};
  std::unique_ptr<SNDFILE, SndFileCloser> handle(sf_open(file.c_str(), SFM_READ, &info));
  if (!handle) {
    // With no handle to ask, sf_strerror(nullptr) describes the failed open.
    Console::error("Cannot read audio file " + file.string() + ": " + sf_strerror(nullptr));
    return nullptr;
  }
  if (info.channels != 1 && info.channels != 2) {
    Console::error("Audio file " + file.string() + " has " + std::to_string(info.channels) +
                   " channels; only mono and stereo are played");
    return nullptr;
  }
  // Tested before the buffer is sized, because a negative frame count would turn into a huge
  // size_t.
  if (info.frames < 0 || info.frames > std::numeric_limits<int>::max() || info.samplerate <= 0) {
    Console::error("Audio file " + file.string() + " has an unusable length or rate");
    return nullptr;
  }
  std::vector<int16_t> data(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
  // Counts in frames, not single values: 100 stereo frames fill 200 entries.
  sf_count_t read = sf_readf_short(handle.get(), data.data(), info.frames);
  if (read < 0) read = 0;
  // Some encoders promise more frames than the stream holds; keep what decoded.
  data.resize(static_cast<size_t>(read) * static_cast<size_t>(info.channels));
  return std::make_shared<AudioClip>(file.stem().string(), info.channels, info.samplerate, std::move(data));
}

std::shared_ptr<AudioClip> AudioClip::create(std::string name, int lengthSamples, int channels, int frequency,
                                             std::span<const float> data) {
  // Must precede the cast below, which would wrap a negative length to a large number.
  if (lengthSamples < 0) throw std::invalid_argument("An audio clip cannot have a negative length");
  if (channels != 1 && channels != 2) throw std::invalid_argument("An audio clip has one or two channels");
  if (data.size() != static_cast<size_t>(lengthSamples) * static_cast<size_t>(channels))
    throw std::invalid_argument("Audio clip data must hold lengthSamples * channels samples");
  std::vector<int16_t> pcm(data.size());
  std::transform(data.begin(), data.end(), pcm.begin(), [](float v) {
    // NaN would pass through std::clamp unchanged, and rounding it gives no defined value.
    if (!(v == v)) return int16_t{0};  // NaN
    // Scaling by 32767 on both sides keeps the range symmetric: -1 becomes -32767, and 0.5 gives
    // 16383.5, rounded to 16384.
    return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
  });
  return std::make_shared<AudioClip>(std::move(name), channels, frequency, std::move(pcm));
}

// samples() and length() still answer as before, while data() is empty and AudioSource::play
// refuses the clip.
void AudioClip::unload() {
  loaded_ = false;
  data_ = {};
}

}  // namespace platform
