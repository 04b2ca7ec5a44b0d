#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "src/data/ISettings.h"
#include "src/shell/dialogs/InterfaceCanvasElement.h"
#include "src/shell/dialogs/TextOptionsUI.h"
#include "src/video/MovieConfig.h"

namespace VyrUtils::Interface::UI {

// The settings dialog: quality level, how movies are opened, and the effects' and voice's volumes.
// Nothing is stored until Apply.
class SettingsCanvas : public InterfaceCanvasElement {
 public:
  platform::Ref<TextOptionsUI> QualityTextOption;
  platform::Ref<TextOptionsUI> VideoPlaybackModeOption;
  platform::Ref<platform::Button> CloseButton;
  platform::Ref<platform::Slider> MusicVolumeSlider;
  platform::Ref<platform::Slider> SFXVolumeSlider;
  platform::Ref<platform::Slider> VoiceVolumeSlider;
  platform::Ref<platform::Button> ApplyButton;
  platform::Ref<platform::Button> ResetProgressButton;
  std::string Version = "0.0.0";
  data::ISettings* Settings = nullptr;
  bool InitDone = false;
  bool AwakeRunGuard = false;

  void awake() override;
  void Activate() override;
  void closeMe() override;
  void ApplySettings();
  void Init();
  void PopulateVideoPlaybackModeOptions();
  // The mode's name in the current language; throws std::out_of_range for a value that is no mode.
  static std::string MapPlayBackModeToString(video::MobileVideoPlaybackMode mode);
  void DoResetProgress() {}
};

}  // namespace VyrUtils::Interface::UI
