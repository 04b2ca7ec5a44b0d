#pragma once

namespace scenes {

// The main menu "Interface": the chapter buttons, the games row with one button per game scene
// the app has, the links, the close button, the menu's sounds, and its dialogs.
struct InterfaceContent {
  static constexpr const char* SCENE = "Interface";
  static constexpr const char* ENTER_FX = "Sounds/Interface/enterFX";
  static constexpr const char* CLICK_FX = "Sounds/Interface/clickFX";
  static constexpr const char* BACKGROUND = "Sounds/Interface/background";
  static constexpr const char* ON_LOAD = "Sounds/Interface/onLoad";
  // The notebook's scene; its button appears once the scene is part of the app.
  static constexpr const char* NOTEBOOK_SCENE = "Revista";
  static constexpr int LAST_GAME = 18;

  static void build();
};

}  // namespace scenes
