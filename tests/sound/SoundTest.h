#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/testing/storage/StorageTest.h"
#include "src/sound/SoundManager.h"

namespace sound_test {

using VyrUtils::Sound::AudibleSound;
using VyrUtils::Sound::SoundClip;
using VyrUtils::Sound::SoundLayer;
using VyrUtils::Sound::SoundManager;
using VyrUtils::Sound::SoundManagerEventProccessor;
using VyrUtils::Sound::SoundPlaylist;

// A silent clip of that length.
inline std::shared_ptr<platform::AudioClip> audio(const std::string& name, double seconds) {
  constexpr int FREQUENCY = 1000;
  const int samples = static_cast<int>(seconds * FREQUENCY);
  std::vector<float> pcm(static_cast<size_t>(samples));
  return platform::AudioClip::create(name, samples, 1, FREQUENCY, pcm);
}

// Clips on the headless clock, and the manager of the test's engine.
class SoundTest : public platform::testing::StorageTest {
 protected:
  static std::shared_ptr<SoundManager> manager() { return SoundManager::getInstance(); }
  static platform::SceneObject& host() { return *manager()->DefaultSceneObject(); }

  // A clip on a layer of the current manager ("SFX" unless named).
  static std::shared_ptr<SoundClip> clip(const std::string& name, double seconds,
                                         std::string_view layer = SoundManager::SFX) {
    return manager()->addSound(audio(name, seconds), layer);
  }

  static size_t sourcesOn(const platform::SceneObject& object) {
    return object.getComponents<platform::AudioSource>().size();
  }

  // Counts the completions of `sound`.
  static std::shared_ptr<int> countCompletions(const std::shared_ptr<AudibleSound>& sound) {
    auto count = std::make_shared<int>(0);
    sound->SoundComplete.subscribe([count](const std::shared_ptr<AudibleSound>&) { ++*count; });
    return count;
  }

  // Frames stepped until `done` holds, at most `limit`; -1 when it never did.
  template <class Done>
  int framesUntil(Done done, int limit = 1000) {
    for (int frame = 1; frame <= limit; ++frame) {
      step();
      if (done()) return frame;
    }
    return -1;
  }
};

}  // namespace sound_test
