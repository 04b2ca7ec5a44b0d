/*
 * Reads a double page's area metadata from the resources and builds clickable objects from it.
 * LoadPageMetadata removes the previous page's areas and returns the parsed data, which the caller
 * hands to CreatePageAreas. _pageAreas records what was created so that Clear can destroy it.
 */
#include "src/notebook/DefaultAreaManager.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Resources.h"
#include "platform/render/TextAsset.h"
#include "platform/render/Texture.h"
#include "src/common/logging/VYRLogger.h"

namespace VyrUtils::Interface::VirtualRevista::Areas {

using VyrUtils::Common::Logging::VYRLogger;

namespace {

// Why an area cannot be drawn over the page, or empty when it can.
std::string problemOf(const Metadata::AreaRect& rect) {
  // Tested first, since an infinite size would pass the check for being above 0.
  if (!std::isfinite(rect.x) || !std::isfinite(rect.y) || !std::isfinite(rect.width) || !std::isfinite(rect.height))
    return "its rectangle is not finite";
  if (!(rect.width > 0) || !(rect.height > 0)) return "its size is not above 0";
  auto texture = platform::Resources::load<platform::Texture>(notebook::ClickablePageArea::RECT_TEXTURE);
  if (!texture) return std::string("the texture ") + notebook::ClickablePageArea::RECT_TEXTURE + " is missing";
  // The area's sprite is cut from this texture, so the texture limits its size: one 1000 pixels
  // wide allows 10 units.
  const float ppu = notebook::ClickablePageArea::PIXELS_PER_UNIT;
  if (rect.width * ppu > static_cast<float>(texture->width()) ||
      rect.height * ppu > static_cast<float>(texture->height()))
    return std::string("it is larger than ") + notebook::ClickablePageArea::RECT_TEXTURE;
  return {};
}

}  // namespace

std::optional<Metadata::VirtualRevistAreas> DefaultAreaManager::LoadPageMetadata(int pageNumber) {
  // Clearing the lowest bit gives the left page of the pair: 6 and 7 both become 6 and share one
  // file.
  pageNumber &= ~1;
  loadedPage_ = pageNumber;
  VYRLogger::Log("[DefaultAreaManager]Loading metadata from page " + std::to_string(pageNumber) + "!");
  // Done before the file is looked up, so a missing or unreadable file cannot leave the old page's
  // areas behind. Pointers from an earlier CreatePageAreas are invalid from here on.
  Clear();
  const std::string path = JsonPath + "/Page" + std::to_string(pageNumber);
  auto text = platform::Resources::load<platform::TextAsset>(path);
  if (!text) {
    VYRLogger::Log("[DefaultAreaManager]" + path + ".json not exits!");
    return std::nullopt;
  }
  auto areas = Metadata::VirtualRevistAreas::read(text->text());
  if (!areas) {
    VYRLogger::LogError("[DefaultAreaManager]Could not load metadata from page " + std::to_string(pageNumber));
    return std::nullopt;
  }
  return areas;
}

void DefaultAreaManager::Clear() {
  for (auto& area : _pageAreas)
    if (area) platform::destroy(area->sceneObject());
  _pageAreas.clear();
}

// Adds to the areas already there without clearing them. The returned pointers are for use only;
// the objects last until Clear or their own destruction.
std::vector<notebook::ClickablePageArea*> DefaultAreaManager::CreatePageAreas(
    const Metadata::VirtualRevistAreas& areaCollection) {
  std::vector<notebook::ClickablePageArea*> made;
  for (const auto& area : areaCollection.Areas()) {
    std::string problem = problemOf(area.Rect());
    if (!problem.empty()) {
      // The page number in this message is the one last loaded, whatever page the given collection
      // came from.
      VYRLogger::LogWarning("[DefaultAreaManager]Skipped area " + area.Metadata() + " of page " +
                            std::to_string(loadedPage_) + ": " + problem + ".");
      continue;
    }
    made.push_back(CreatePageArea(area));
  }
  return made;
}

notebook::ClickablePageArea* DefaultAreaManager::CreatePageArea(const Metadata::VirtualRevistArea& area) {
  auto& object = platform::SceneObject::create("ClickableArea_" + area.Metadata());
  auto& clickable = object.addComponent<notebook::ClickablePageArea>();
  clickable.InitArea(area.Rect(), area.Metadata());
  // Recorded here rather than in CreatePageAreas, so an area made by a direct call is cleared as
  // well.
  _pageAreas.push_back(&clickable);
  return &clickable;
}

}  // namespace VyrUtils::Interface::VirtualRevista::Areas
