#pragma once

namespace chapters {

// What running an action does.
enum class ActionType {
  GAME = 0,
  MOVIE = 1,
  JUMPER = 2,  // loads its scene exactly like GAME
  NONE = 3,    // placeholder: never run, skipped when the list steps back from its end
};

const char* actionTypeName(ActionType type);

}  // namespace chapters
