/*
 * Keeps the clickable areas in step with the notebook's page. A page change drops the old areas,
 * has the manager read the metadata and create new ones, and subscribes to their click, hover and
 * exit events. Those events drive the preview and the detail view, and closing the detail view
 * makes the areas respond again. _hasPageAreas tells whether there is anything to undo.
 */
#include "src/notebook/AreaLoader.h"

#include "platform/core/Transform.h"
#include "platform/render/Resources.h"
#include "platform/text/Unicode.h"
#include "src/common/logging/VYRLogger.h"
#include "src/shell/Navigator.h"

namespace VyrUtils::Interface::VirtualRevista::Assets {

using VyrUtils::Common::Logging::VYRLogger;

void AreaLoader::start() {
  if (!revista) {
    VYRLogger::LogError("AreaLoader has no notebook to follow!", this);
    return;
  }
  previewRenderer = revista->previewImage;
  detailedRenderer = revista->detailView;
  previewHolder = revista->previewFrame;
  detailedHolder = revista->detailViewHolder;
  _pageNumberField = nullptr;
  // The parent of the number field is what gets hidden and shown, so whatever else sits under that
  // parent goes with the number.
  if (revista->pageNumberField)
    if (auto* parent = revista->pageNumberField->sceneObject().transform().parent())
      _pageNumberField = &parent->sceneObject();
  revista->PageChanged.subscribe(this, &AreaLoader::OnPageChanged);
  revista->DetailedViewEnabled.subscribe(this, &AreaLoader::OnDetailedViewToggled);
  subscribed_ = true;
  // The notebook may have shown its first page before this loader was there to hear it.
  if (revista->isInitialized()) LoadPageAreas();
}

void AreaLoader::onDestroy() {
  ClearExistingAreas();
  // Without the subscriptions made in start, or with the notebook already gone, there is nothing
  // to undo.
  if (!subscribed_ || !revista) return;
  revista->PageChanged.unsubscribe(this, &AreaLoader::OnPageChanged);
  revista->DetailedViewEnabled.unsubscribe(this, &AreaLoader::OnDetailedViewToggled);
}

void AreaLoader::OnPageChanged(int32_t) { LoadPageAreas(); }

void AreaLoader::LoadPageAreas() {
  if (!revista || !areaManager) return;
  // The manager destroys the old areas first, so nothing here may keep them.
  ClearExistingAreas();
  const int32_t page = revista->CurrentPageNumber();
  // The manager clears its old areas even when the page has no metadata, so such a page ends up
  // with none.
  auto collection = areaManager->LoadPageMetadata(page);
  if (collection)
    CreatePageAreas(*collection);
  else
    VYRLogger::LogWarning("No metadata found for page " + std::to_string(revista->CurrentPageNumber()));
}

void AreaLoader::CreatePageAreas(const Areas::Metadata::VirtualRevistAreas& data) {
  // Does nothing when called from LoadPageAreas, which has cleared already; it matters for a
  // direct call with new data.
  ClearExistingAreas();
  // Set even if no area gets created, so the flag means that a page was set up, not that the list
  // has entries.
  _hasPageAreas = true;
  for (auto* area : areaManager->CreatePageAreas(data)) {
    _pageAreas.push_back(area);
    area->OnAreaClick.subscribe(this, &AreaLoader::HandleAreaClick);
    area->OnAreaOver.subscribe(this, &AreaLoader::HandleAreaHover);
    area->OnAreaExit.subscribe(this, &AreaLoader::HandleAreaExit);
    // Decoded ahead, so the first hover does not wait for the picture.
    if (revista && !revista->useAtlas) {
      // The path is stored because it depends on the current scene: release must get the same
      // string as prefetch, even if the scene has changed since.
      _pictures.push_back(picturePath(area->Metadata()));
      revista->pictures().prefetch(_pictures.back());
    }
  }
}

void AreaLoader::ClearExistingAreas() {
  if (!_hasPageAreas) return;
  for (auto& area : _pageAreas) {
    // The manager may have destroyed the area already.
    if (!area) continue;
    area->OnAreaClick.unsubscribe(this, &AreaLoader::HandleAreaClick);
    area->OnAreaOver.unsubscribe(this, &AreaLoader::HandleAreaHover);
    area->OnAreaExit.unsubscribe(this, &AreaLoader::HandleAreaExit);
  }
  _pageAreas.clear();
  _hasPageAreas = false;
  if (revista)
    for (auto& path : _pictures) revista->pictures().release(path);
  _pictures.clear();
}

void AreaLoader::UnlockAreaEvents() {
  for (auto& area : _pageAreas)
    if (area) area->CaptureEvents = true;
}

// Undoes HandleAreaClick when the view closes. The preview stays hidden until the next hover.
void AreaLoader::OnDetailedViewToggled(bool isActive) {
  if (gameCloseButton) gameCloseButton->setActive(!isActive);
  if (isActive) return;
  if (_pageNumberField) _pageNumberField->setActive(true);
  UnlockAreaEvents();
}

std::string AreaLoader::picturePath(const std::string& metadata) const {
  // Only the scene name is lowered: scene "Game02" with metadata "Tree" gives "game02/Tree".
  return platform::text::toLower(shell::Navigator::getInstance().currentScene()) + "/" + metadata;
}

std::shared_ptr<platform::Sprite> AreaLoader::GetSprite(const std::string& metadata) {
  if (!revista) return nullptr;
  // The atlas is searched by the bare metadata, without the scene folder. The result is null if no
  // atlas is set.
  if (revista->useAtlas) return revista->spriteAtlas ? revista->spriteAtlas->getSprite(metadata) : nullptr;
  return revista->pictures().load(picturePath(metadata));
}

void AreaLoader::HandleAreaHover(const std::string& metadata) {
  // The preview must not appear over an open detail view.
  if (detailedHolder && detailedHolder->activeSelf()) return;
  if (previewHolder) previewHolder->setActive(true);
  if (previewRenderer) previewRenderer->setSprite(GetSprite(metadata));
}

void AreaLoader::HandleAreaExit() {
  if (previewHolder) previewHolder->setActive(false);
}

void AreaLoader::HandleAreaClick(const std::string& metadata) {
  if (!_hasPageAreas) return;
  for (auto& area : _pageAreas) {
    if (!area) continue;
    // A deaf area also ignores the exit event that would clear its shading, so the overlay is
    // taken off here by hand.
    area->CaptureEvents = false;
    area->ShowOverlay(false);
  }
  if (_pageNumberField) _pageNumberField->setActive(false);
  if (previewHolder) previewHolder->setActive(false);
  if (detailedHolder) detailedHolder->setActive(true);
  if (gameCloseButton) gameCloseButton->setActive(false);
  if (detailedRenderer) detailedRenderer->setSprite(GetSprite(metadata));
}

}  // namespace VyrUtils::Interface::VirtualRevista::Assets
