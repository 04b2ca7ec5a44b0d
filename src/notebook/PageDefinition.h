#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/render/TextAsset.h"

namespace VyrUtils::Interface::VirtualRevista {

// One double page of the notebook: the page numbers shown together and, while the cache keeps
// it, its pictures.
struct PageDefinition {
  std::vector<int32_t> pageNumbers;
  std::shared_ptr<platform::Sprite> page;
  // Index i belongs to quarter zone i; filled only while the definition is current.
  std::vector<std::shared_ptr<platform::Sprite>> detailSprites;
  std::shared_ptr<platform::TextAsset> rawPage;
  std::vector<std::shared_ptr<platform::TextAsset>> rawDetails;
  bool isActiveInCache = false;

  // "4-5": also the name of the double-page picture.
  std::string toString() const;
  bool holds(int32_t pageNr) const;
};

// Some page number of `def` is greater (less) than `pageNr`.
bool operator>(int32_t pageNr, const PageDefinition& def);
bool operator<(int32_t pageNr, const PageDefinition& def);

}  // namespace VyrUtils::Interface::VirtualRevista
