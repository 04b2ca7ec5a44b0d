#pragma once

#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "src/events/MouseEventType.h"
#include "src/notebook/AreaRect.h"

namespace notebook {

// An invisible rectangle over the page that darkens a little while the pointer rests on it and
// tells which area was hovered, left or tapped.
class ClickablePageArea : public platform::Component {
 public:
  static constexpr const char* RECT_TEXTURE = "Draw/rect";
  static constexpr float PIXELS_PER_UNIT = 100.0f;

  const std::string& Metadata() const { return _metadata; }
  void Metadata(std::string metadata) { _metadata = std::move(metadata); }

  platform::Event<const std::string&> OnAreaClick;
  platform::Event<const std::string&> OnAreaOver;
  platform::Event<> OnAreaExit;
  // While false the area raises nothing.
  bool CaptureEvents = true;

  void InitArea(const VyrUtils::Interface::VirtualRevista::Areas::Metadata::AreaRect& rect,
                const std::string& metadata);
  void OnBookAreaClick(platform::SceneObject* target, events::MouseEventType type);
  void ShowOverlay(bool show);

  platform::SpriteRenderer* areaRenderer() const { return _areaRenderer.get(); }

  void start() override;

 private:
  std::string _metadata;
  platform::Ref<platform::SpriteRenderer> _areaRenderer;
  std::array<float, 4> _overlayColorVector{0.25f, 0.25f, 0.25f, 0.25f};
};

}  // namespace notebook
