/*
 * Runs one song through a single AudibleSound that is held from its start until its stop or
 * completion. At start the clip is loaded and the controls are wired; Play either resumes the held
 * sound or makes a new one from mainClip. Stop and the completion handler drop it, which is what
 * makes the following Play begin afresh. The update step checks that pointer each frame to drive
 * the seek bar and to put the buttons back when nothing is held. Volume changes go to the sound
 * directly and to the settings through volumeSaver_.
 */
#include "src/sound/player/AudioPlayer.h"

#include <memory>
#include <string>

#include "platform/core/Statics.h"
#include "src/common/components/GetOrAddComponent.h"
#include "src/common/controls/SeekBarDrag.h"
#include "src/common/logging/VYRLogger.h"
#include "src/data/SaveDataManager.h"
#include "src/events/MouseEventSystem.h"
#include "src/shell/NavigationEventParams.h"
#include "src/shell/NavigationEventSystem.h"

namespace VyrUtils::Interface {

using Common::Logging::VYRLogger;

int32_t AudioPlayer::globalIndex = 1;

namespace {
platform::StaticReset resetIndex{[] { AudioPlayer::globalIndex = 1; }};
}  // namespace

void AudioPlayer::start() {
  sManager = Sound::SoundManager::getInstance();
  // Chapters count from 1 and children from 0: chapter 3 shows child 2 and loads Songs/cap3.
  if (auto* sequence = image.get()) sequence->setCurrentChildIndex(static_cast<int>(globalIndex - 1));
  const std::string song = "Songs/cap" + std::to_string(globalIndex);
  rAudio = platform::AudioClip::load(song);
  if (rAudio) {
    mainClip = sManager->addSound(rAudio, Sound::SoundManager::VOICE);
    if (auto* bar = seekBar.get()) bar->setMaxValue(static_cast<float>(mainClip->Length()));
    Play();
  } else {
    // Without its song the screen still has to let the child go back.
    VYRLogger::LogError("The song " + song + " is missing; the player stays silent", this);
    resetButtons();
  }
  if (auto* slider = volume.get()) slider->onValueChanged.add(this, &AudioPlayer::doVolumeChange);
  if (auto* b = playButton.get()) b->onClick.add(this, &AudioPlayer::Play);
  if (auto* b = pauseButton.get()) b->onClick.add(this, &AudioPlayer::Pause);
  if (auto* b = stopButton.get()) b->onClick.add(this, &AudioPlayer::Stop);
  if (auto* back = backBtn.get())
    common::GetOrAddComponent<events::MouseEventSystem>(*back).MouseEvent.subscribe(this, &AudioPlayer::goBack);
}

void AudioPlayer::Play() {
  if (sound) {
    sound->Play();
  } else {
    // There is no clip when the song failed to load; the buttons then stay as they are.
    if (!mainClip) return;
    sound = mainClip->Play();
    if (!sound) return;
    auto& settings = data::SaveDataManager::getInstance();
    // A slider change still waiting to be stored goes out first, or the volume read below would be
    // the older one.
    volumeSaver_.save(&settings);
    if (auto* slider = volume.get()) {
      slider->setMaxValue(1);
      // Set without notice, so doVolumeChange does not take this for a change by the user; the
      // sound gets its volume on the next line instead.
      slider->setValueWithoutNotify(settings.MovieVolume());
      sound->ActualVolume(slider->value());
    } else {
      sound->ActualVolume(settings.MovieVolume());
    }
    sound->SoundComplete.subscribe(this, &AudioPlayer::sound_SoundComplete);
  }
  show(playButton.get(), false);
  show(pauseButton.get(), true);
}

void AudioPlayer::Pause() {
  if (!sound) {
    resetButtons();
    return;
  }
  show(playButton.get(), true);
  show(pauseButton.get(), false);
  sound->Pause(false);
}

void AudioPlayer::Stop() {
  if (!sound) {
    resetButtons();
    return;
  }
  sound->Stop();
  sound.reset();
  show(playButton.get(), true);
  show(pauseButton.get(), false);
}

void AudioPlayer::resetButtons() {
  show(playButton.get(), true);
  show(pauseButton.get(), false);
}

void AudioPlayer::sound_SoundComplete(std::shared_ptr<Sound::AudibleSound>) {
  sound.reset();
  show(playButton.get(), true);
  show(pauseButton.get(), false);
}

void AudioPlayer::doVolumeChange(float vol) {
  if (sound) sound->ActualVolume(vol);
  volumeSaver_.changed(vol, volume.get(), &data::SaveDataManager::getInstance());
}

void AudioPlayer::goBack(platform::SceneObject*, events::MouseEventType) {
  using Params = shell::NavigationEventParams;
  shell::NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(
      std::make_shared<Params>(Params::EventType::START, Params::NavigationTargetType::CAPITOL, ""));
}

void AudioPlayer::update() {
  if (volumeSaver_.unsaved()) volumeSaver_.update(volume.get(), &data::SaveDataManager::getInstance());
  auto* bar = seekBar.get();
  if (!sound) {
    seeking = false;
    if (bar) bar->setValueWithoutNotify(0);
    resetButtons();
    return;
  }
  if (!bar) return;
  const bool pressedOnBar = common::controls::SeekBarDrag::pressedOn(*bar);
  // The bar follows the song only while it is neither pressed nor dragged; otherwise the playback
  // position would overwrite the value being chosen.
  if (!seeking && !pressedOnBar) bar->setValueWithoutNotify(static_cast<float>(sound->Position()));
  if (!common::controls::SeekBarDrag::track(pressedOnBar, seeking, this)) return;
  sound->Position(bar->value());
  // A visible pause button means the song was playing; a paused song is moved without being
  // started.
  if (auto* pause = pauseButton.get(); pause && pause->sceneObject().activeSelf()) sound->Play();
}

void AudioPlayer::onDestroy() {
  try {
    if (volumeSaver_.unsaved()) volumeSaver_.save(&data::SaveDataManager::getInstance());
  } catch (...) {
    // The scene is going away; a volume that cannot be stored now is lost with it.
  }
  // Outside the try block, so the clip is unloaded even when saving the volume throws.
  if (rAudio) rAudio->unload();
}

void AudioPlayer::show(platform::Component* control, bool visible) {
  if (control) control->sceneObject().setActive(visible);
}

}  // namespace VyrUtils::Interface
