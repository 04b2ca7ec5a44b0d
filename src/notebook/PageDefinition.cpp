/*
 * Answers questions about one double page by scanning its page numbers, which need not be sorted.
 */
#include "src/notebook/PageDefinition.h"

#include <algorithm>

#include "src/common/collections/ArrayUtils.h"

namespace VyrUtils::Interface::VirtualRevista {

std::string PageDefinition::toString() const { return common::ArrayUtils::ArrayToString(pageNumbers, "-"); }

bool PageDefinition::holds(int32_t pageNr) const {
  return std::find(pageNumbers.begin(), pageNumbers.end(), pageNr) != pageNumbers.end();
}

// For 4 against pages 4-5 this is true, since 5 is greater; for 5 it is false.
bool operator>(int32_t pageNr, const PageDefinition& def) {
  return std::any_of(def.pageNumbers.begin(), def.pageNumbers.end(), [&](int32_t n) { return n > pageNr; });
}

bool operator<(int32_t pageNr, const PageDefinition& def) {
  return std::any_of(def.pageNumbers.begin(), def.pageNumbers.end(), [&](int32_t n) { return n < pageNr; });
}

}  // namespace VyrUtils::Interface::VirtualRevista
