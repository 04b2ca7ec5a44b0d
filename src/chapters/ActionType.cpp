/*
 * Spells out an action's type for its text form, with an empty string for unlisted values.
 */
#include "src/chapters/ActionType.h"

namespace chapters {

const char* actionTypeName(ActionType type) {
  switch (type) {
    case ActionType::GAME: return "GAME";
    case ActionType::MOVIE: return "MOVIE";
    case ActionType::JUMPER: return "JUMPER";
    case ActionType::NONE: return "NONE";
  }
  return "";
}

}  // namespace chapters
