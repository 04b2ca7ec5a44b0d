/*
 * Turns a subtype into its enumerator's spelling, which the text form of an action ends with; a
 * value outside the enumeration gives an empty string.
 */
#include "src/chapters/ActionSubType.h"

namespace chapters {

const char* actionSubTypeName(ActionSubType subType) {
  switch (subType) {
    case ActionSubType::NONE: return "NONE";
    case ActionSubType::PART: return "PART";
    case ActionSubType::GAME_INTRO: return "GAME_INTRO";
    case ActionSubType::GAME_DIFICULTY: return "GAME_DIFICULTY";
    case ActionSubType::NON_VISUAL: return "NON_VISUAL";
    case ActionSubType::NONE_BLOCKING_OUTRO: return "NONE_BLOCKING_OUTRO";
  }
  return "";
}

}  // namespace chapters
