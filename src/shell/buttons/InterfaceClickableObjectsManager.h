#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Ease.h"
#include "src/events/MouseEventType.h"
#include "src/shell/buttons/InterfaceClickableButton.h"
#include "src/sound/SoundClip.h"
#include "src/sound/SoundManager.h"

namespace shell {

// The menu's button kit: makes the scene's sound manager afresh with the menu's clips, lets every
// InterfaceClickableButton appear, and plays the on-load clip once they are set up.
class InterfaceClickableObjectsManager : public platform::Component {
 public:
  // How the menu's buttons appear.
  enum class OccurrenceType { NONE = 0, SCALE = 1, FADE = 2 };

  std::vector<platform::Ref<InterfaceClickableButton>> clickableButtons;
  std::vector<platform::Ref<platform::SceneObject>> hoverableBottomButtons;
  std::shared_ptr<platform::AudioClip> enterFXClip;
  std::shared_ptr<platform::AudioClip> clickFXClip;
  std::shared_ptr<platform::AudioClip> backgroundClip;
  std::shared_ptr<platform::AudioClip> onLoadClip;
  float backgroundVolume = 1;
  float buttonMouseEnterVolume = 1;
  float onLoadSoundclipVolume = 1;
  float defaultY_position = 0;
  float hoverY_position = 0;
  float hoverAnimationSpeed = 0;
  platform::Ease hoverEaseType = platform::Ease::LINEAR;
  platform::Ease easeType = platform::Ease::LINEAR;
  float scaleValue = 1;
  float scaleDuration = 1;
  float rotation = 0;
  float rotationSpeed = 0.1f;
  float overScale = 1.1f;
  float scaleSpeed = 1;
  float fadeValue = 1;
  float fadeDuration = 1;
  float delay = 0.5f;
  std::shared_ptr<VyrUtils::Sound::SoundManager> sManager;
  std::shared_ptr<VyrUtils::Sound::SoundClip> enterFXSoundclip;
  std::shared_ptr<VyrUtils::Sound::SoundClip> clickFXSoundclip;
  std::shared_ptr<VyrUtils::Sound::SoundClip> backgroundSoundclip;
  std::shared_ptr<VyrUtils::Sound::SoundClip> onLoadSoundclip;
  OccurrenceType occurrenceType = OccurrenceType::NONE;

  void OnClickableButtonEnterEvent(InterfaceClickableButton* button);
  void OnClickableButtonClickEvent(InterfaceClickableButton* button);
  void OnHoverableButtonMouseEvent(platform::SceneObject* target, events::MouseEventType type);
  // Beside whatever plays, unless the on-load clip still does.
  void PlaySound(const std::shared_ptr<platform::AudioClip>& clip);

  void awake() override;
  void start() override;

 private:
  platform::Routine setUpButtons();
  // Stops the others first; nothing while the on-load clip plays.
  void playAlone(const std::shared_ptr<VyrUtils::Sound::SoundClip>& clip);
  bool onLoadPlaying() const;
};

}  // namespace shell
