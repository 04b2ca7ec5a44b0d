#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "src/common/controls/MovieVolumeSaver.h"
#include "src/events/MouseEventType.h"
#include "src/sound/AudibleSound.h"
#include "src/sound/SoundClip.h"
#include "src/sound/SoundManager.h"
#include "src/visual/ObjectSequence.h"

namespace VyrUtils::Interface {

// The chapter song screen: plays the chapter's song on the "VOICE" layer with play, pause and stop,
// a seek bar, a volume slider that is the movie volume of the settings, and the chapter's picture.
class AudioPlayer : public platform::Component {
 public:
  // The chapter whose song plays.
  static int32_t globalIndex;

  platform::Ref<platform::SceneObject> backBtn;
  platform::Ref<Visual::ObjectSequence> image;
  platform::Ref<platform::Button> playButton;
  platform::Ref<platform::Button> stopButton;
  platform::Ref<platform::Button> pauseButton;
  // Seconds into the song.
  platform::Ref<platform::Slider> seekBar;
  platform::Ref<platform::Slider> volume;
  bool seeking = false;
  std::shared_ptr<Sound::SoundManager> sManager;
  std::shared_ptr<Sound::SoundClip> mainClip;
  // None while stopped or finished.
  std::shared_ptr<Sound::AudibleSound> sound;
  std::shared_ptr<platform::AudioClip> rAudio;

  // Resumes the paused song, or starts it from the beginning at the stored volume.
  void Play();
  void Pause();
  void Stop();
  void resetButtons();
  void sound_SoundComplete(std::shared_ptr<Sound::AudibleSound> target);
  void doVolumeChange(float vol);
  void goBack(platform::SceneObject* target, events::MouseEventType type);

  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  static void show(platform::Component* control, bool visible);

  common::controls::MovieVolumeSaver volumeSaver_;
};

}  // namespace VyrUtils::Interface
