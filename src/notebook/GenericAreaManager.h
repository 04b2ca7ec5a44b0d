/*
 * Sets the contract for a component that manages page areas; nothing is implemented here. The
 * collection that LoadPageMetadata returns is what CreatePageAreas takes, and the constraints tie
 * it to the same area type that CreatePageArea accepts.
 */
#pragma once

#include <concepts>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "src/notebook/ClickablePageArea.h"
#include "src/notebook/IAreaDefinition.h"
#include "src/notebook/IMetadataCollection.h"

namespace VyrUtils::Interface::VirtualRevista::Areas {

// Reads a page's area metadata and makes its clickable areas.
template <class CollectionType, class AreaType>
requires std::derived_from<CollectionType, notebook::IMetadataCollection<AreaType>> &&
    std::derived_from<AreaType, notebook::IAreaDefinition>
class GenericAreaManager : public platform::Component {
 public:
  // None means there is no collection to pass on to CreatePageAreas.
  virtual std::optional<CollectionType> LoadPageMetadata(int pageNumber) = 0;
  virtual void Clear() = 0;
  virtual std::vector<notebook::ClickablePageArea*> CreatePageAreas(const CollectionType& areaCollection) = 0;
  virtual notebook::ClickablePageArea* CreatePageArea(const AreaType& area) = 0;
};

}  // namespace VyrUtils::Interface::VirtualRevista::Areas
