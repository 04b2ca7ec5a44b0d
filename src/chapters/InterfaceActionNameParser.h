#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "src/chapters/IInterfaceActionNameParser.h"

namespace chapters {

// Lessons are MOVIE actions of a part, everything else is a game; the ID is the number the
// target ends with.
class InterfaceActionNameParser : public IInterfaceActionNameParser {
 public:
  std::shared_ptr<IElement> parse(const InterfaceAction& action) const override;

  // The longest end of the target that reads as a 32-bit integer; -1 when not even its last
  // character does.
  static int32_t trailingNumber(std::string_view target);
};

}  // namespace chapters
