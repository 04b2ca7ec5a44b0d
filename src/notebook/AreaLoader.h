#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "src/notebook/ClickablePageArea.h"
#include "src/notebook/DefaultAreaManager.h"
#include "src/notebook/VirtualRevistAreas.h"
#include "src/notebook/VirtualRevista.h"

namespace VyrUtils::Interface::VirtualRevista::Assets {

// Gives each double page the clickable areas of its metadata: a hover previews an area's picture,
// a tap shows it in the viewer's detail view until the view's back button closes it.
class AreaLoader : public platform::Component {
 public:
  platform::Ref<VirtualRevista> revista;
  platform::Ref<Areas::DefaultAreaManager> areaManager;
  platform::Ref<platform::SceneObject> gameCloseButton;

  void LoadPageAreas();
  void CreatePageAreas(const Areas::Metadata::VirtualRevistAreas& data);
  void ClearExistingAreas();
  void UnlockAreaEvents();
  void OnPageChanged(int32_t pageIndex);
  void OnDetailedViewToggled(bool isActive);
  void HandleAreaHover(const std::string& metadata);
  void HandleAreaExit();
  void HandleAreaClick(const std::string& metadata);
  std::shared_ptr<platform::Sprite> GetSprite(const std::string& metadata);

  const std::vector<platform::Ref<notebook::ClickablePageArea>>& pageAreas() const { return _pageAreas; }
  bool hasPageAreas() const { return _hasPageAreas; }
  platform::SceneObject* pageNumberField() const { return _pageNumberField.get(); }

  void start() override;
  void onDestroy() override;

 private:
  std::string picturePath(const std::string& metadata) const;

  platform::Ref<platform::SpriteRenderer> previewRenderer;
  platform::Ref<platform::SpriteRenderer> detailedRenderer;
  platform::Ref<platform::SceneObject> previewHolder;
  platform::Ref<platform::SceneObject> detailedHolder;
  platform::Ref<platform::SceneObject> _pageNumberField;
  std::vector<platform::Ref<notebook::ClickablePageArea>> _pageAreas;
  // The pictures of the current areas, let go of with them.
  std::vector<std::string> _pictures;
  bool _hasPageAreas = false;
  bool subscribed_ = false;
};

}  // namespace VyrUtils::Interface::VirtualRevista::Assets
