#pragma once

#include "platform/render/Camera.h"
#include "src/shell/menu/MainInterface.h"

namespace scenes {

// The main menu's settings and contents buttons, its three dialogs (settings, table of contents,
// message box), each a canvas before `camera` under the loading screen, and the MainInterface
// that ties them together.
struct InterfaceDialogsContent {
  static constexpr const char* SETTINGS_BUTTON = "Setări";
  static constexpr const char* CUPRINS_BUTTON = "Cuprins";
  static constexpr const char* LAYER = "foreground9";
  static constexpr const char* HELP_TEXT = "<link=\"SUPPORT_LINK_ID\">Ajutor</link>";

  static shell::MainInterface& build(platform::Camera& camera);
  // The project's quality levels, lowest first.
  static void registerQualityLevels();
};

}  // namespace scenes
