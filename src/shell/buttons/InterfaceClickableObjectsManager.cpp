/*
 * Sets up the menu's sounds and buttons and decides which sound may play when. awake builds the
 * sound manager and its clips, and start then runs a routine that prepares the buttons, subscribes
 * to their events and finally plays the on-load clip. While that clip plays, it has priority: both
 * playAlone and PlaySound return without doing anything. The sound methods use sManager, so awake
 * must have run before them.
 */
#include "src/shell/buttons/InterfaceClickableObjectsManager.h"

#include "platform/core/Engine.h"
#include "src/common/components/GetOrAddComponent.h"
#include "src/events/MouseEventProccessor.h"
#include "src/events/MouseEventSystem.h"

namespace shell {

using VyrUtils::Sound::SoundClip;
using VyrUtils::Sound::SoundManager;

namespace {

// A clip that content left unset gives a null SoundClip, which setVolume and the callers of Play
// test for, so each sound is optional.
std::shared_ptr<SoundClip> addClip(SoundManager& manager, const std::shared_ptr<platform::AudioClip>& clip,
                                   std::string_view layer) {
  return clip ? manager.addSound(clip, layer) : nullptr;
}

void setVolume(const std::shared_ptr<SoundClip>& clip, float volume) {
  if (clip) clip->RelativeVolume(volume);
}

}  // namespace

void InterfaceClickableObjectsManager::awake() {
  // A fresh manager, so the menu's layers and clips are its own; start-up gives it the saved volumes.
  SoundManager::reset();
  // Fetched after the reset; a pointer taken before it would belong to the previous manager.
  sManager = SoundManager::getInstance();
  enterFXSoundclip = addClip(*sManager, enterFXClip, SoundManager::SFX);
  clickFXSoundclip = addClip(*sManager, clickFXClip, SoundManager::SFX);
  backgroundSoundclip = addClip(*sManager, backgroundClip, SoundManager::BACKGROUND);
  onLoadSoundclip = addClip(*sManager, onLoadClip, SoundManager::SFX);
  setVolume(onLoadSoundclip, onLoadSoundclipVolume);
  setVolume(backgroundSoundclip, backgroundVolume);
  setVolume(enterFXSoundclip, buttonMouseEnterVolume);
}

void InterfaceClickableObjectsManager::start() { startRoutine(setUpButtons()); }

platform::Routine InterfaceClickableObjectsManager::setUpButtons() {
  // Lets the current frame finish before the scene is searched for buttons.
  co_yield platform::waitForEndOfFrame();
  // The list is rebuilt from the search, so entries set earlier are dropped, not doubled.
  clickableButtons.clear();
  for (auto* button : platform::findObjectsOfType<InterfaceClickableButton>()) {
    clickableButtons.emplace_back(button);
    button->OnLoad(scaleValue, scaleDuration, fadeValue, fadeDuration, delay, easeType, this);
    button->ApplyButtonSettings(rotation, rotationSpeed, overScale, scaleSpeed);
    button->OnButtonEnter.subscribe(this, &InterfaceClickableObjectsManager::OnClickableButtonEnterEvent);
    button->OnButtonClick.subscribe(this, &InterfaceClickableObjectsManager::OnClickableButtonClickEvent);
  }
  events::MouseEventProccessor::Instance().captureMouseMouveEvents = true;
  // An entry whose object no longer exists gives null and is skipped.
  for (const auto& ref : hoverableBottomButtons)
    if (auto* o = ref.get())
      common::GetOrAddComponent<events::MouseEventSystem>(*o).MouseEvent.subscribe(
          this, &InterfaceClickableObjectsManager::OnHoverableButtonMouseEvent);
  // The buttons get one more frame in their starting look before the sound begins.
  co_yield platform::waitForEndOfFrame();
  if (onLoadSoundclip) sManager->Play(onLoadSoundclip);
}

// Without an on-load clip this is false and sManager is not touched, so the other sounds are never
// held back.
bool InterfaceClickableObjectsManager::onLoadPlaying() const {
  return onLoadSoundclip && sManager->IsPlaying(onLoadSoundclip);
}

// Hover and click sounds cut each other off instead of piling up. A null clip still silences the
// rest, because only the final Play depends on it.
void InterfaceClickableObjectsManager::playAlone(const std::shared_ptr<SoundClip>& clip) {
  if (onLoadPlaying()) return;
  sManager->CleanUp();
  sManager->StopAll();
  if (clip) sManager->Play(clip);
}

void InterfaceClickableObjectsManager::OnClickableButtonEnterEvent(InterfaceClickableButton*) {
  playAlone(enterFXSoundclip);
}

void InterfaceClickableObjectsManager::OnClickableButtonClickEvent(InterfaceClickableButton*) {
  playAlone(clickFXSoundclip);
}

void InterfaceClickableObjectsManager::OnHoverableButtonMouseEvent(platform::SceneObject*, events::MouseEventType) {}

void InterfaceClickableObjectsManager::PlaySound(const std::shared_ptr<platform::AudioClip>& clip) {
  // Tested before addSound, so a refused call registers nothing with the manager.
  if (onLoadPlaying() || !clip) return;
  auto sound = sManager->addSound(clip, SoundManager::SFX);
  sManager->CleanUp();
  sManager->Play(sound);
}

}  // namespace shell
