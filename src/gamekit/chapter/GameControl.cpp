/*
 * Connects the continue and restart buttons to scene loads. rememberOutroOf keeps the ended game's
 * two numbers in statics, so it needs no GameControl instance, and doRestartClick later rebuilds
 * the scene name from them. Both click handlers mark the current navigation as the chapter's
 * before they load.
 */
#include "src/gamekit/chapter/GameControl.h"

#include <stdexcept>

#include "platform/core/Statics.h"
#include "src/common/components/GetOrAddComponent.h"
#include "src/common/logging/VYRLogger.h"
#include "src/events/MouseEventSystem.h"
#include "src/gamekit/chapter/DefaultSceneNameHandler.h"
#include "src/shell/NavigationEventParams.h"
#include "src/shell/Navigator.h"

namespace VyrUtils::Interface {

using Common::Logging::VYRLogger;

namespace {

platform::StaticReset resetIndexes{[] {
  GameControl::lastOutroGameIndex = 0;
  GameControl::lastOutroCapIndex = 0;
}};

}  // namespace

void GameControl::rememberOutroOf(const std::string& sceneName) {
  try {
    // Parsed into a local first: a throw leaves both indexes untouched, never one new and one old.
    const auto numbers = Scorekeeping::DefaultSceneNameHandler().parse(sceneName);
    lastOutroCapIndex = numbers[0];
    lastOutroGameIndex = numbers[1];
  } catch (const std::invalid_argument& e) {
    VYRLogger::LogWarning(std::string(e.what()) + " The restart keeps the game it had.");
  }
}

void GameControl::awake() {
  // Each button is checked on its own, so a missing one costs a warning and the other still works.
  if (auto* button = continueButton.get())
    common::GetOrAddComponent<events::MouseEventSystem>(*button).MouseEvent.subscribe(this,
                                                                                      &GameControl::doContinueClick);
  else
    VYRLogger::LogWarning("GameControl has no continue button, there is nothing to continue with.", this);
  if (auto* button = restartButton.get())
    common::GetOrAddComponent<events::MouseEventSystem>(*button).MouseEvent.subscribe(this,
                                                                                      &GameControl::doRestartClick);
  else
    VYRLogger::LogWarning("GameControl has no restart button, there is nothing to restart with.", this);
}

void GameControl::markChapterNavigation() {
  shell::Navigator& navigator = shell::Navigator::getInstance();
  if (!navigator.currentNavParam) {
    VYRLogger::LogWarning("No navigation so far, so there is none to mark as the chapter's.", this);
    return;
  }
  // Edits the navigator's current parameters in place instead of starting a new navigation. When
  // there are none, the calling handler still loads its scene.
  navigator.currentNavParam->targetType = shell::NavigationEventParams::NavigationTargetType::CAPITOL;
}

void GameControl::doContinueClick(platform::SceneObject* /*target*/, events::MouseEventType type) {
  if (type != events::MouseEventType::CLICK) return;
  markChapterNavigation();
  shell::Navigator::getInstance().LoadLevel("Interface_Capitol");
}

void GameControl::doRestartClick(platform::SceneObject* /*target*/, events::MouseEventType type) {
  if (type != events::MouseEventType::CLICK) return;
  markChapterNavigation();
  // A remembered chapter 2 and game 3 load cap2game3.
  shell::Navigator::getInstance().LoadLevel(
      Scorekeeping::DefaultSceneNameHandler().contruct(lastOutroCapIndex, lastOutroGameIndex));
}

}  // namespace VyrUtils::Interface
