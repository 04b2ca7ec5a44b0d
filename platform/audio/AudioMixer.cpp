/*
 * Builds a tree of volume groups in which each group holds its parent and the mixer's list holds
 * them all. A parent is fixed at construction, so a chain cannot loop.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

// NaN fails the comparison and so takes the 0 branch.
float clampVolume(float volume) { return volume >= 0 ? std::min(volume, 1.0f) : 0.0f; }

AudioMixerGroup::AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent)
    : name_(std::move(name)), parent_(std::move(parent)) {}

void AudioMixerGroup::setVolume(float volume) { volume_ = clampVolume(volume); }

float AudioMixerGroup::effectiveVolume() const {
  // Worked out on each call, so a change higher up counts at once: 0.5 under 0.5 under a master of
  // 0.8 gives 0.2.
  float v = volume_;
  for (auto* g = parent_.get(); g; g = g->parent_.get()) v *= g->volume_;
  return v;
}

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {
  // master() returns the first entry, so this group must be added before others.
  groups_.push_back(std::make_shared<AudioMixerGroup>("Master", nullptr));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::addGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent) {
  if (findGroup(name)) throw std::invalid_argument("The mixer " + name_ + " already has a group named " + name);
  if (!parent) parent = master();
  // Accepting only listed parents makes every added group's chain end at this mixer's Master.
  if (std::find(groups_.begin(), groups_.end(), parent) == groups_.end())
    throw std::invalid_argument("The parent group " + parent->name() + " belongs to another mixer");
  auto group = std::make_shared<AudioMixerGroup>(std::move(name), std::move(parent));
  groups_.push_back(group);
  return group;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::findGroup(std::string_view name) const {
  for (const auto& g : groups_)
    if (g->name() == name) return g;
  return nullptr;
}

}  // namespace platform
