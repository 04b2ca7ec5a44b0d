#include "scenes/ChaptersContent.h"

#include <initializer_list>

#include "src/chapters/ActionSubType.h"
#include "src/chapters/ActionType.h"
#include "src/chapters/InterfaceAction.h"

namespace scenes {

using chapters::ActionSubType;
using chapters::ActionType;
using chapters::InterfaceAction;

namespace {

chapters::CapitolList capitol(std::initializer_list<InterfaceAction> actions) {
  chapters::CapitolList list(static_cast<int>(actions.size()));
  int i = 0;
  for (const auto& a : actions) list[i++] = a;
  return list;
}

}  // namespace

std::vector<chapters::CapitolList> ChaptersContent::chapters() {
  return {
      // Two lessons around the counting game, whose won or lost outro goes straight on.
      capitol({{ActionType::MOVIE, "cap1part1", ActionSubType::PART},
               {ActionType::MOVIE, "c4i1", ActionSubType::GAME_INTRO},
               {ActionType::GAME, "zavad4game1", ActionSubType::NONE_BLOCKING_OUTRO},
               {ActionType::MOVIE, "cap1part2", ActionSubType::PART}}),
      // A lesson, its song (no element of its own), the difficulty choice and the game, whose
      // outro waits for a choice.
      capitol({{ActionType::MOVIE, "cap2part1", ActionSubType::PART},
               {ActionType::MOVIE, "cap2cantec", ActionSubType::NON_VISUAL},
               {ActionType::GAME, "zavad4game1", ActionSubType::GAME_DIFICULTY},
               {ActionType::GAME, "zavad4game1", ActionSubType::NONE},
               {ActionType::NONE, "", ActionSubType::NONE}}),
  };
}

}  // namespace scenes
