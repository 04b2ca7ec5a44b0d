#include "src/chapters/InterfaceActionNameParser.h"

#include "platform/text/ParseInt.h"
#include "src/chapters/InterfaceAction.h"
#include "src/chapters/VirtualElement.h"

namespace chapters {

std::shared_ptr<IElement> InterfaceActionNameParser::parse(const InterfaceAction& action) const {
  if (action.type == ActionType::NONE || action.subType == ActionSubType::NON_VISUAL) return nullptr;
  const bool lesson = action.type == ActionType::MOVIE && action.subType == ActionSubType::PART;
  return std::make_shared<VirtualElement>(lesson ? CapElementType::LESSON : CapElementType::GAME,
                                          trailingNumber(action.target));
}

int32_t InterfaceActionNameParser::trailingNumber(std::string_view target) {
  // Grows the end one character at a time, so a sign or a blank before the digits still counts
  // and an end that no longer fits in 32 bits keeps the last value that did.
  int32_t id = -1;
  for (size_t length = 1; length <= target.size(); ++length) {
    auto value = platform::text::parseInt32(target.substr(target.size() - length));
    if (!value) break;
    id = *value;
  }
  return id;
}

}  // namespace chapters
