/*
 * Moves values between the stored settings and the dialog's controls. Activate loads them into the
 * pickers and sliders before showing the dialog, and ApplySettings writes them back and closes it
 * shortly after. Close goes straight to closeMe, so changes made in the controls are dropped and
 * the next Activate loads the stored values again. The option lists have to be filled before an
 * index is set, which is why Activate runs Init, and through it awake, on first use.
 */
#include "src/shell/dialogs/SettingsCanvas.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/app/QualitySettings.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "src/events/MouseEventProccessor.h"
#include "src/shell/LanguageProvider.h"

namespace VyrUtils::Interface::UI {

using video::MobileVideoPlaybackMode;

void SettingsCanvas::awake() {
  // Init calls awake itself when the dialog is opened first, and the platform may call it as well;
  // a second pass would add each button handler twice.
  if (AwakeRunGuard) return;
  AwakeRunGuard = true;
  InterfaceCanvasElement::awake();
  if (QualityTextOption) QualityTextOption->SetOptions(platform::app::QualitySettings::current().names());
  if (ResetProgressButton) ResetProgressButton->onClick.add(this, &SettingsCanvas::DoResetProgress);
  PopulateVideoPlaybackModeOptions();
  if (ApplyButton) ApplyButton->onClick.add(this, &SettingsCanvas::ApplySettings);
  if (CloseButton) CloseButton->onClick.add(this, &SettingsCanvas::closeMe);
  if (ResetProgressButton) ResetProgressButton->sceneObject().setActive(false);
  if (MusicVolumeSlider)
    if (auto* row = MusicVolumeSlider->transform().parent()) row->sceneObject().setActive(false);
}

void SettingsCanvas::Init() {
  awake();
  Settings = data::SettingsFactory::Settings();
  InitDone = true;
}

std::string SettingsCanvas::MapPlayBackModeToString(MobileVideoPlaybackMode mode) {
  switch (mode) {
    case MobileVideoPlaybackMode::FROM_STREAMING_ASSETS:
      return shell::LanguageProvider::currentLanguage().getText("MOBILE_VIDEO_PLAYBACK_MODE_STREAMING_ASSETS");
    case MobileVideoPlaybackMode::FROM_FILE_SYSTEM:
      return shell::LanguageProvider::currentLanguage().getText("MOBILE_VIDEO_PLAYBACK_MODE_FILE");
  }
  // Reached when a number that names neither mode was cast to the enum.
  throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'mode')");
}

void SettingsCanvas::PopulateVideoPlaybackModeOptions() {
  if (!VideoPlaybackModeOption) return;
  std::vector<std::string> options;
  // A mode's place in this list is the index that ApplySettings stores as the mode, so the order
  // has to agree with the stored values.
  for (auto mode : {MobileVideoPlaybackMode::FROM_STREAMING_ASSETS, MobileVideoPlaybackMode::FROM_FILE_SYSTEM})
    options.push_back(MapPlayBackModeToString(mode));
  VideoPlaybackModeOption->SetOptions(std::move(options));
}

void SettingsCanvas::Activate() {
  if (!InitDone) Init();
  events::MouseEventProccessor::Instance().captureEvents(false);
  if (QualityTextOption) {
    const int level = platform::app::QualitySettings::current().level();
    QualityTextOption->VerifyOptionIndex(level);
    // Shows the level in force without raising OnOptionChanged, since loading the dialog is no
    // choice by the user.
    QualityTextOption->SetOptionWithoutEvent(level);
  }
  if (VideoPlaybackModeOption && VideoPlaybackModeOption->sceneObject().activeSelf())
    VideoPlaybackModeOption->CurrentOptionIndex(Settings->MobileVideoPlaybackMode());
  if (MusicVolumeSlider) {
    // Listeners are removed before the value is set, so loading the stored volume notifies nobody.
    MusicVolumeSlider->onValueChanged.clear();
    MusicVolumeSlider->setValue(Settings->backgroundVolume());
  }
  if (SFXVolumeSlider) SFXVolumeSlider->setValue(Settings->sfxVolume());
  if (VoiceVolumeSlider) VoiceVolumeSlider->setValue(Settings->voiceVolume());
  sceneObject().setActive(true);
}

void SettingsCanvas::ApplySettings() {
  // Settings stays null until Init has run.
  if (!Settings) return;
  // The quality level is stored and switched only when it differs from the stored one; the volumes
  // below are written on every Apply.
  if (QualityTextOption && QualityTextOption->CurrentOptionIndex() != Settings->QualityLevel()) {
    Settings->QualityLevel(QualityTextOption->CurrentOptionIndex());
    platform::app::QualitySettings::current().setLevel(Settings->QualityLevel());
  }
  // A hidden picker was never set from the settings, so its index says nothing.
  if (VideoPlaybackModeOption && VideoPlaybackModeOption->sceneObject().activeSelf())
    Settings->MobileVideoPlaybackMode(VideoPlaybackModeOption->CurrentOptionIndex());
  if (SFXVolumeSlider) Settings->sfxVolume(SFXVolumeSlider->value());
  if (MusicVolumeSlider) Settings->backgroundVolume(MusicVolumeSlider->value());
  if (VoiceVolumeSlider) Settings->voiceVolume(VoiceVolumeSlider->value());
  invoke("closeMe", 0.1, [this] { closeMe(); });
}

void SettingsCanvas::closeMe() {
  // Hidden before the event is raised, so listeners find the dialog already inactive.
  sceneObject().setActive(false);
  dispatchClosed();
}

}  // namespace VyrUtils::Interface::UI
