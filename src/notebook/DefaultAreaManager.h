#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "src/notebook/ClickablePageArea.h"
#include "src/notebook/GenericAreaManager.h"
#include "src/notebook/VirtualRevistArea.h"
#include "src/notebook/VirtualRevistAreas.h"

namespace VyrUtils::Interface::VirtualRevista::Areas {

// Areas from the metadata files "<JsonPath>/Page<N>" of the resources folder, N the left page.
class DefaultAreaManager : public GenericAreaManager<Metadata::VirtualRevistAreas, Metadata::VirtualRevistArea> {
 public:
  std::string JsonPath;

  std::optional<Metadata::VirtualRevistAreas> LoadPageMetadata(int pageNumber) override;
  void Clear() override;
  // Areas that cannot be drawn (not finite, sized 0 or less, larger than "Draw/rect") are left
  // out with a warning, so one bad line does not cost the page its other areas.
  std::vector<notebook::ClickablePageArea*> CreatePageAreas(
      const Metadata::VirtualRevistAreas& areaCollection) override;
  notebook::ClickablePageArea* CreatePageArea(const Metadata::VirtualRevistArea& area) override;

  const std::vector<platform::Ref<notebook::ClickablePageArea>>& PageAreas() const { return _pageAreas; }

 private:
  std::vector<platform::Ref<notebook::ClickablePageArea>> _pageAreas;
  int loadedPage_ = 0;
};

}  // namespace VyrUtils::Interface::VirtualRevista::Areas
