#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A named volume stage. A source routed to a group is heard at its own volume times the volumes
// of the group and of every group above it.
class AudioMixerGroup {
 public:
  AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent);

  const std::string& name() const { return name_; }
  const std::shared_ptr<AudioMixerGroup>& parent() const { return parent_; }
  // Linear, clamped to 0..1.
  float volume() const { return volume_; }
  void setVolume(float volume);
  // This group's volume times its parents'.
  float effectiveVolume() const;

 private:
  std::string name_;
  std::shared_ptr<AudioMixerGroup> parent_;
  float volume_ = 1;
};

// A mixer asset: a "Master" group and named groups under it.
class AudioMixer {
 public:
  explicit AudioMixer(std::string name);
  static std::shared_ptr<AudioMixer> create(std::string name) { return std::make_shared<AudioMixer>(std::move(name)); }

  const std::string& name() const { return name_; }
  const std::shared_ptr<AudioMixerGroup>& master() const { return groups_.front(); }
  float masterVolume() const { return master()->volume(); }
  void setMasterVolume(float volume) { master()->setVolume(volume); }

  // Under `parent` (the master group when none). Group names are unique within a mixer.
  std::shared_ptr<AudioMixerGroup> addGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent = nullptr);
  std::shared_ptr<AudioMixerGroup> findGroup(std::string_view name) const;
  // The master group first, then the others in the order they were added.
  const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const { return groups_; }

 private:
  std::string name_;
  std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
};

// Clamps to 0..1; NaN counts as silence.
float clampVolume(float volume);

}  // namespace platform
