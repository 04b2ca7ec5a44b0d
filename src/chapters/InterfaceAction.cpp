/*
 * Implements a play-list step: its construction, its text form and the lookup of its screen
 * element, which is left to a parser.
 */
#include "src/chapters/InterfaceAction.h"

#include <utility>

#include "src/chapters/InterfaceActionNameParser.h"

namespace chapters {

InterfaceAction::InterfaceAction(ActionType type, std::string target, ActionSubType subType)
    : type(type), subType(subType), target(std::move(target)), _parser(std::make_shared<InterfaceActionNameParser>()) {}

const IInterfaceActionNameParser& InterfaceAction::parser() const {
  // Default-constructed actions arrive here without a parser; the member is mutable so that this
  // const call can fill it in.
  if (!_parser) _parser = std::make_shared<InterfaceActionNameParser>();
  return *_parser;
}

std::shared_ptr<IElement> InterfaceAction::parseName() const { return parser().parse(*this); }

std::string InterfaceAction::ToString() const {
  return target + " - " + actionTypeName(type) + " - " + actionSubTypeName(subType);
}

std::ostream& operator<<(std::ostream& out, const InterfaceAction& action) { return out << action.ToString(); }

}  // namespace chapters
