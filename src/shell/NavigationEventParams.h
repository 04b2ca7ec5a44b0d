#pragma once

#include <string>

namespace shell {

// What a navigation event is about: a START request for a kind of target, or the COMPLETE notice.
class NavigationEventParams {
 public:
  enum class EventType { START = 0, COMPLETE = 1 };
  enum class NavigationTargetType { CAPITOL = 0, GAME = 1, GAME_DIFICULTY = 2, MOVIE = 3, MAIN = 4 };

  NavigationEventParams(EventType type, NavigationTargetType targetType, std::string navigationTarget)
      : type(type), navigationTarget(std::move(navigationTarget)), targetType(targetType) {}

  EventType type;
  // The scene name for GAME; empty for the other target types.
  std::string navigationTarget;
  NavigationTargetType targetType;
};

}  // namespace shell
