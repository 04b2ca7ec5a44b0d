/*
 * Copies a chapter's actions by constructing new ones, since plain copies would share their
 * parsers.
 */
#include "src/chapters/CapitolList.h"

namespace chapters {

CapitolList CapitolList::Clone() const {
  CapitolList copy(Length());
  for (int i = 0; i < Length(); ++i) {
    const InterfaceAction& action = (*this)[i];
    copy[i] = InterfaceAction(action.type, action.target, action.subType);
  }
  return copy;
}

}  // namespace chapters
