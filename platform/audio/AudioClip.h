#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Decoded sound in memory: interleaved 16-bit samples, mono or stereo. Shared by every source
// that plays it; `unload` frees the samples while the clip's description stays readable.
class AudioClip {
 public:
  AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> data);

  // A resource path without extension ("Songs/cap1"), looked up under the resources folder as a
  // .wav, .ogg or .flac file. None, with a console error, when it is missing or unreadable.
  static std::shared_ptr<AudioClip> load(std::string_view resourcePath);
  // Any file libsndfile reads; the clip is named after the file without its extension.
  static std::shared_ptr<AudioClip> loadFile(const std::filesystem::path& file);
  // `data` holds lengthSamples * channels interleaved samples in [-1, 1].
  static std::shared_ptr<AudioClip> create(std::string name, int lengthSamples, int channels, int frequency,
                                           std::span<const float> data);

  // Where `load` looks; "Resources" (relative to the working folder) until set.
  static void setResourcesPath(std::filesystem::path folder);
  static const std::filesystem::path& resourcesPath();

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  // Seconds.
  double length() const { return frequency_ > 0 ? static_cast<double>(samples_) / frequency_ : 0.0; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // Sample frames per channel.
  int samples() const { return samples_; }

  bool isLoaded() const { return loaded_; }
  void unload();
  std::span<const int16_t> data() const { return data_; }

 private:
  std::string name_;
  int channels_;
  int frequency_;
  int samples_;
  bool loaded_ = true;
  std::vector<int16_t> data_;
};

}  // namespace platform
