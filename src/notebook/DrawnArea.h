#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "src/events/MouseEventType.h"
#include "src/notebook/AreaRect.h"
#include "src/notebook/DrawAreaSide.h"

namespace VyrUtils::Interface::VirtualRevista::Areas::Internal {

class DrawnArea;
using DrawnAreaRect = Metadata::AreaRect;
using DrawnAreaDelegate = void(DrawnArea& drawnArea);

// One rectangle drawn over the double page: its outline, a field for its identifier placed over
// its centre, and a button at its lower right corner that removes it.
class DrawnArea : public platform::Component {
 public:
  platform::Ref<platform::Canvas> _canvas;
  platform::Ref<platform::InputField> _metadataInputField;
  platform::Ref<platform::LineRenderer> _lineRenderer;
  platform::Ref<platform::SceneObject> _removeButton;

  // Raised just before the area removes itself.
  platform::Event<DrawnArea&> OnDrawnAreaRemove;

  DrawAreaSide Side() const { return _areaRect.x > 0 ? DrawAreaSide::Right : DrawAreaSide::Left; }

  // The identifier as it stands in the field.
  std::string Metadata() const;
  void Metadata(const std::string& value);
  // The last identifier the field reported.
  const std::string& storedMetadata() const { return _metadata; }

  const DrawnAreaRect& AreaRect() const { return _areaRect; }
  void AreaRect(const DrawnAreaRect& rect) { _areaRect = rect; }

  void start() override;

  void UpdateLineRenderer();
  void UpdateRemoveButtonPosition();
  void UpdateMetadata(const std::string& value, bool updateInputFieldPosition);
  void MetadataValueChanged(const std::string& value);
  void RemoveDrawnArea(platform::SceneObject* target, events::MouseEventType type);

  platform::BoxCollider2D* collider() const { return collider_.get(); }

 private:
  std::string _metadata;
  DrawnAreaRect _areaRect;
  platform::Ref<platform::BoxCollider2D> collider_;
};

}  // namespace VyrUtils::Interface::VirtualRevista::Areas::Internal
