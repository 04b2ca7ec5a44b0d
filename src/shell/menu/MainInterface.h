#pragma once

#include <string>

#include "platform/app/Resolution.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "src/data/ISettings.h"
#include "src/data/SettingsType.h"
#include "src/events/MouseEventType.h"
#include "src/shell/dialogs/CuprinsCanvas.h"
#include "src/shell/dialogs/InterfaceCanvasElement.h"
#include "src/shell/dialogs/MessageBox.h"
#include "src/shell/dialogs/SettingsCanvas.h"

namespace shell {

// Runs the main menu: the version caption, the volumes following the settings, the intro on the
// first run, and otherwise the settings and contents buttons with their dialogs, one at a time.
class MainInterface : public platform::Component {
 public:
  using Dialog = VyrUtils::Interface::UI::InterfaceCanvasElement;
  using MessageBox = VyrUtils::Interface::UI::MessageBox;

  static constexpr const char* RESOLUTION_QUESTION =
      "Dorești să păstrezi această rezoluție?\r\nÎn %T% secunde vei reveni la rezoluția anterioară.";

  bool hasIntro = true;
  platform::Ref<platform::SceneObject> cuprinsButton;
  platform::Ref<platform::SceneObject> settingsButton;
  platform::Ref<VyrUtils::Interface::UI::SettingsCanvas> settingsCanvas;
  platform::Ref<MessageBox> messageBox;
  platform::Ref<VyrUtils::Interface::UI::CuprinsCanvas> cuprinsCanvas;
  platform::Ref<platform::SceneObject> versionIndicator;
  data::ISettings* settings = nullptr;
  bool introIsOffline = false;
  platform::Ref<Dialog> activeCanvas;
  platform::app::Resolution oldResolution;

  void settingsButtonClick(platform::SceneObject* target, events::MouseEventType type);
  void cuprinsClicked(platform::SceneObject* target, events::MouseEventType type);
  void doAutoPlay(platform::SceneObject* target, events::MouseEventType type);
  void settingsChange(data::SettingsType type);
  void openIntro();
  // "<width>x<height>"; a text that does not parse throws before the screen changes.
  void resolutionChangeRequested(const std::string& resolution);
  void resolutionAnswer(MessageBox::MessageBoxButton button);
  void uiElementClosed(Dialog* element);

  void awake() override;
  void start() override;

 private:
  void open(Dialog& dialog);
  platform::Routine checkLoadedForIntro();
  platform::Routine doUIElementClosed();
};

}  // namespace shell
