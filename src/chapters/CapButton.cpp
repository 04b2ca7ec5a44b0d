/*
 * Turns a press on a main-menu button into navigation, with the object's name deciding where to.
 * Presses arrive through a plain button's click or through mouse events, and both end in openCap.
 * For the intro a movie configuration is made first; for a chapter the current index is set and
 * its play list reset. Navigation starts last, so the next screen finds that state ready.
 */
#include "src/chapters/CapButton.h"

#include <memory>
#include <string>

#include "platform/core/Statics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/ParseInt.h"
#include "platform/ui/Button.h"
#include "src/chapters/ActionList.h"
#include "src/common/components/GetOrAddComponent.h"
#include "src/common/logging/VYRLogger.h"
#include "src/events/MouseEventProccessor.h"
#include "src/shell/NavigationEventParams.h"
#include "src/shell/NavigationEventSystem.h"
#include "src/video/MovieConfig.h"

namespace chapters {

using Params = shell::NavigationEventParams;
using VyrUtils::Common::Logging::VYRLogger;

namespace {

platform::StaticReset resetIntroOffline{[] { CapButton::isIntroOffline = false; }};

void startNavigation(Params::NavigationTargetType target) {
  shell::NavigationEventSystem::getInstance()->dispatchNavivigationStartEvent(
      std::make_shared<Params>(Params::EventType::START, target, ""));
}

}  // namespace

void CapButton::start() {
  // Without a sprite among its children the object is treated as an ordinary UI button, and mouse
  // capture stays as it was.
  if (!sceneObject().getComponentInChildren<platform::SpriteRenderer>(true)) {
    if (auto* button = getComponent<platform::Button>()) button->onClick.add(this, &CapButton::openCap);
    return;
  }
  auto& system = common::GetOrAddComponent<events::MouseEventSystem>(sceneObject());
  mouseEventSystem = &system;
  events::MouseEventProccessor::Instance().captureMouseMouveEvents = true;
  system.MouseEvent.subscribe(this, &CapButton::HandleMouseEvent);
}

void CapButton::HandleMouseEvent(platform::SceneObject*, events::MouseEventType type) {
  if (type == events::MouseEventType::CLICK) openCap();
}

void CapButton::openCap() {
  const std::string& name = sceneObject().name();
  if (name == "intro") {
    video::MovieConfig::Create(
        "intro.mp4", "Interface", "Interface", true, true, false, false, false,
        isIntroOffline ? video::MovieConfig::MovieType::STREAMING_ASSETS : video::MovieConfig::MovieType::NORMAL,
        false);
    startNavigation(Params::NavigationTargetType::MOVIE);
    return;
  }
  // What is left after removing "cap" must be an integer: "cap3" leaves "3", which gives index 2,
  // while "Intro" fails here because names are case-sensitive.
  std::string rest = name;
  for (auto at = rest.find("cap"); at != std::string::npos; at = rest.find("cap", at)) rest.erase(at, 3);
  const auto number = platform::text::parseInt32(rest);
  if (!number) {
    VYRLogger::LogError("Input string was not in a correct format: the chapter button " + name +
                            " must be named intro or cap followed by the chapter's number.",
                        this);
    return;
  }
  // Widened before subtracting, so the lowest 32-bit number cannot overflow; "cap0" becomes -1 and
  // is refused.
  const int64_t index = static_cast<int64_t>(*number) - 1;
  if (index < 0 || index >= static_cast<int64_t>(ActionList::chapters.size())) {
    VYRLogger::LogError("The chapter button " + name + " names no registered chapter.", this);
    return;
  }
  ActionList::currentChapterIndex = static_cast<int32_t>(index);
  ActionList::currentChapter()->Reset();
  startNavigation(Params::NavigationTargetType::CAPITOL);
}

}  // namespace chapters
