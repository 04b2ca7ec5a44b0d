#pragma once

#include <memory>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/testing/storage/FakePreferencesStore.h"
#include "platform/ui/RectTransform.h"
#include "scenes/AudioPlayerContent.h"
#include "src/data/ISettings.h"
#include "src/data/SaveDataManager.h"
#include "src/shell/config/ProductConfig.h"
#include "src/sound/player/AudioPlayer.h"
#include "tests/support/SceneTest.h"

// The song screen as the app builds it, after a start-up that installed the settings.
class AudioPlayerScene : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    preferences = platform::testing::FakePreferencesStore::install();
    // Kept across the scene load, as the first scene's is.
    auto& product = platform::SceneObject::create("CONFIG_DEBUG").addComponent<shell::ProductConfig>();
    product.SAVEFILE_FOLDER_NAME = "Workbook";
    product.SETTINGS_FILE_NAME = "settings";
    data::SettingsFactory::SetSettingsReference(&data::SaveDataManager::getInstance());
  }

  VyrUtils::Interface::AudioPlayer& openPlayer() {
    player = &open<VyrUtils::Interface::AudioPlayer>(scenes::AudioPlayerContent::SCENE);
    return *player;
  }

  static data::SaveDataManager& settings() { return data::SaveDataManager::getInstance(); }

  // A point of a UI element on the screen, `t` of the way along it from its left edge.
  static platform::Vec2 along(const platform::Component& element, float t) {
    auto c = platform::RectTransform::of(element.sceneObject())->worldCorners();
    return {c[0].x + (c[2].x - c[0].x) * t, (c[0].y + c[2].y) / 2};
  }
  void clickUi(const platform::Component& element) {
    input->click(along(element, 0.5f));
    step();
  }
  // Pressed at `from`, moved over a few frames to `to` and released there.
  void drag(const platform::Component& element, float from, float to) {
    input->pressMouse(0, along(element, from));
    step();
    for (int i = 1; i <= 3; ++i) {
      input->moveMouse(along(element, from + (to - from) * static_cast<float>(i) / 3));
      step();
    }
    input->releaseMouse(0);
    step();
  }

  static bool shown(const platform::Component* control) { return control && control->sceneObject().activeSelf(); }
  double position() const { return player->sound ? player->sound->Position() : -1; }

  std::shared_ptr<platform::testing::FakePreferencesStore> preferences;
  VyrUtils::Interface::AudioPlayer* player = nullptr;
};
