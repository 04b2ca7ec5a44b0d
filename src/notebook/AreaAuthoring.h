#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/render/LineRenderer.h"
#include "src/events/MouseEventType.h"
#include "src/notebook/AbstractMetadataGenerator.h"
#include "src/notebook/DrawnArea.h"
#include "src/notebook/VirtualRevista.h"

namespace VyrUtils::Interface::VirtualRevista::Areas::Internal {

// Draws areas over the double page: a press on the surface starts a rectangle, which follows the
// pointer while the button is held and becomes a DrawnArea, named by the generator, at the
// release. Turning the page clears what was drawn.
class AreaAuthoring : public platform::Component {
 public:
  static constexpr float MIN_SIZE = 0.1f;

  platform::Ref<VirtualRevista> revista;
  // Takes the presses: a collider over the double page.
  platform::Ref<platform::SceneObject> surface;
  // The double page in world units; drawn rectangles stay inside it.
  platform::Rect pageRect;
  platform::Template drawnAreaTemplate;
  std::shared_ptr<AbstractMetadataGenerator> generator;
  // Shows the rectangle while it is being drawn; optional.
  platform::Ref<platform::LineRenderer> rubberBand;

  // The areas on the page now, in the order they were drawn.
  std::vector<DrawnArea*> drawnAreas() const;
  bool drawing() const { return anchor_.has_value(); }

  void OnSurfaceEvent(platform::SceneObject* target, events::MouseEventType type);
  void ClearDrawnAreas();

  void start() override;
  void update() override;

 private:
  platform::Vec2 pointerOnPage() const;
  void showRubberBand(platform::Vec2 a, platform::Vec2 b);
  void finish(platform::Vec2 end);
  int freeIndex(const DrawnArea& area, int leftPage) const;

  std::optional<platform::Vec2> anchor_;
  std::vector<platform::Ref<DrawnArea>> areas_;
};

}  // namespace VyrUtils::Interface::VirtualRevista::Areas::Internal
