#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "src/chapters/ActionSubType.h"
#include "src/chapters/ActionType.h"
#include "src/chapters/IElement.h"
#include "src/chapters/IInterfaceActionNameParser.h"

namespace chapters {

// One step of a chapter's play list, as the product configuration stores it.
class InterfaceAction {
 public:
  ActionType type = ActionType::GAME;
  ActionSubType subType = ActionSubType::NONE;
  // Movie name without ".mp4" for MOVIE, scene name for GAME and JUMPER.
  std::string target;

  // Actions read from the chapter data make their parser on first use.
  InterfaceAction() = default;
  InterfaceAction(ActionType type, std::string target, ActionSubType subType);

  const IInterfaceActionNameParser& parser() const;
  // The element this action stands for on the chapter screen; none when it has none.
  std::shared_ptr<IElement> parseName() const;

  // "cap1part2 - MOVIE - PART".
  std::string ToString() const;

 private:
  // Not part of the chapter data; copies share it, it holds no state.
  mutable std::shared_ptr<const IInterfaceActionNameParser> _parser;
};

std::ostream& operator<<(std::ostream& out, const InterfaceAction& action);

}  // namespace chapters
