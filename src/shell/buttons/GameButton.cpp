/*
 * Turns a click on a menu entry into a movie navigation. The object's name decides what is played:
 * OpenGame derives the movie file and the scene to follow from it, stores them through
 * MovieConfig, and only then raises the START event for the player scene. Sprite entries get
 * clicks and hovering from the pointer component, others from the toolkit's button.
 */
#include "src/shell/buttons/GameButton.h"

#include <memory>
#include <string>

#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/ParseInt.h"
#include "platform/ui/Button.h"
#include "src/common/components/GetOrAddComponent.h"
#include "src/common/logging/VYRLogger.h"
#include "src/events/MouseEventProccessor.h"
#include "src/shell/NavigationEventParams.h"
#include "src/shell/NavigationEventSystem.h"
#include "src/shell/Navigator.h"
#include "src/video/MovieConfig.h"

namespace shell {

using VyrUtils::Common::Logging::VYRLogger;

namespace {

void startMovieNavigation() {
  NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(std::make_shared<NavigationEventParams>(
      NavigationEventParams::EventType::START, NavigationEventParams::NavigationTargetType::MOVIE, ""));
}

// The search goes on from the cut, so text joined by a removal is not matched again: "gagameme"
// without "game" leaves "game". The part must not be empty, since an empty one is found forever.
std::string withoutAll(std::string text, const std::string& part) {
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
  return text;
}

}  // namespace

void GameButton::start() {
  // Without a sprite among its children the entry is a toolkit button: only clicks are wired, and
  // overTarget is not set here.
  if (!sceneObject().getComponentInChildren<platform::SpriteRenderer>(true)) {
    if (auto* button = getComponent<platform::Button>()) button->onClick.add(this, &GameButton::OpenGame);
    return;
  }
  auto& system = common::GetOrAddComponent<events::MouseEventSystem>(sceneObject());
  mouseEventSystem = &system;
  events::MouseEventProccessor::Instance().captureMouseMouveEvents = true;
  system.MouseEvent.subscribe(this, &GameButton::HandleMouseEvent);
  const auto& children = transform().children();
  // A childless entry still opens its game; with no overTarget, hovering just shows nothing.
  if (children.empty())
    VYRLogger::LogError(sceneObject().name() + " has no children.", this);
  else
    overTarget = &children.front()->sceneObject();
}

void GameButton::HandleMouseEvent(platform::SceneObject*, events::MouseEventType type) {
  switch (type) {
    case events::MouseEventType::ENTER:
      if (auto* o = overTarget.get()) o->setActive(true);
      break;
    case events::MouseEventType::EXIT:
      if (auto* o = overTarget.get()) o->setActive(false);
      break;
    case events::MouseEventType::CLICK: OpenGame(); break;
    default: break;
  }
}

void GameButton::OpenGame() {
  const std::string& name = sceneObject().name();
  if (name == INTRO) {
    video::MovieConfig::Create("intro.mp4", "Interface", "Interface", true, true, false, false, true,
                               video::MovieConfig::MovieType::STREAMING_ASSETS, false);
    startMovieNavigation();
    return;
  }
  // Checked before MovieConfig is touched, so a click during a pending load does not set up a
  // movie for a navigation that would be refused.
  if (Navigator::getInstance().isLoading()) return;
  // "game3" becomes "3", which gives the movie "c4i3.mp4" and the scene "zavad4game3". A name that
  // leaves no valid number is logged and opens nothing.
  const auto number = platform::text::parseInt32(withoutAll(name, GAME_PREFIX));
  if (!number) {
    VYRLogger::LogError("Input string was not in a correct format: the game button " + name +
                            " must be named intro or game followed by the game's number.",
                        this);
    return;
  }
  const std::string n = std::to_string(*number);
  video::MovieConfig::Create("c4i" + n + ".mp4", GAME_SCENE_PREFIX + n, "Interface", true, true, false, false, false,
                             video::MovieConfig::MovieType::STREAMING_ASSETS, false);
  startMovieNavigation();
}

}  // namespace shell
