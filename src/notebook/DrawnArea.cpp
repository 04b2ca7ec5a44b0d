/*
 * Shows one drawn rectangle with its outline, trigger collider, remove button and identifier
 * field. start connects the button and the field and then lays everything out from _areaRect.
 * Typing flows from the field into _metadata, and a click on the button announces the removal and
 * destroys the object.
 */
#include "src/notebook/DrawnArea.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "src/common/camera/VYRCam.h"
#include "src/events/MouseEventSystem.h"

namespace VyrUtils::Interface::VirtualRevista::Areas::Internal {

using platform::Vec2;
using platform::Vec3;

namespace {

// Null when there is no camera instance or it has no camera attached; UpdateMetadata then leaves
// the field where it is.
platform::Camera* authoringCamera() {
  auto* cam = common::VYRCam::Instance.get();
  return cam ? cam->attachedCamera.get() : nullptr;
}

}  // namespace

// The field's text wins whenever there is a field; _metadata answers only without one.
std::string DrawnArea::Metadata() const { return _metadataInputField ? _metadataInputField->text() : _metadata; }

void DrawnArea::Metadata(const std::string& value) {
  _metadata = value;
  if (_metadataInputField) _metadataInputField->setText(value);
}

void DrawnArea::start() {
  if (_removeButton)
    _removeButton->addComponent<events::MouseEventSystem>().MouseEvent.subscribe(this, &DrawnArea::RemoveDrawnArea);
  if (_canvas) _canvas->setWorldCamera(authoringCamera());
  if (_metadataInputField) _metadataInputField->onValueChanged.add(this, &DrawnArea::MetadataValueChanged);
  UpdateLineRenderer();
  UpdateRemoveButtonPosition();
  // Called for the field's position. The value passed goes into _metadata alone, so the text that
  // Metadata() reads from the field is untouched.
  UpdateMetadata("", true);
}

void DrawnArea::UpdateLineRenderer() {
  const auto& r = _areaRect;
  if (_lineRenderer)
    _lineRenderer->setPositions({{r.x, r.y, 0},
                                 {r.x, r.y + r.height, 0},
                                 {r.x + r.width, r.y + r.height, 0},
                                 {r.x + r.width, r.y, 0},
                                 {r.x, r.y, 0}});
  // One box, kept over the rectangle however it was drawn, so that repeated updates never pile
  // up colliders.
  if (!collider_) {
    collider_ = &sceneObject().addComponent<platform::BoxCollider2D>();
    collider_->setIsTrigger(true);
  }
  // A collider needs positive sizes, while the centre below keeps the sign: x = 3 with width -2
  // gives size 2 around x = 2, which covers 1 to 3.
  collider_->setSize({std::abs(r.width), std::abs(r.height)});
  // The rectangle is in world units but the offset is local to this object, hence the conversion.
  const Vec3 centre = sceneObject().transform().inverseTransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0});
  collider_->setOffset({centre.x, centre.y});
}

void DrawnArea::UpdateRemoveButtonPosition() {
  if (_removeButton) _removeButton->transform().setPosition({_areaRect.x + _areaRect.width, _areaRect.y, 0});
}

void DrawnArea::UpdateMetadata(const std::string& value, bool updateInputFieldPosition) {
  // Without a field, a name set through Metadata(value) stays as it is.
  if (!_metadataInputField) return;
  _metadata = value;
  if (!updateInputFieldPosition) return;
  platform::Camera* camera = authoringCamera();
  auto* field = platform::RectTransform::of(_metadataInputField->sceneObject());
  auto* parent = field ? field->parentRect() : nullptr;
  if (!camera || !parent) return;
  const auto& r = _areaRect;
  const Vec3 screen = camera->worldToScreenPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0});
  // Through the canvas's own scale, so the field lands over the rectangle on any screen size.
  const platform::Camera* eventCamera = _canvas ? _canvas->eventCamera() : nullptr;
  const auto local = parent->screenPointToLocal({screen.x, screen.y}, eventCamera);
  if (!local) return;
  const platform::Rect area = parent->rect();
  const Vec2 anchor = field->anchorMin();
  // An anchored position counts from the anchor, not from the parent's origin. With a parent from
  // -400 to 400 and an anchor of 0, the reference is -400, so a local x of 120 becomes 520.
  const Vec2 reference{area.x + area.width * anchor.x, area.y + area.height * anchor.y};
  field->setAnchoredPosition({local->x - reference.x, local->y - reference.y});
}

// Does not write back to the field, so typing cannot trigger itself again, and the field keeps its
// place.
void DrawnArea::MetadataValueChanged(const std::string& value) { UpdateMetadata(value, false); }

void DrawnArea::RemoveDrawnArea(platform::SceneObject*, events::MouseEventType type) {
  if (type != events::MouseEventType::CLICK) return;
  // Raised before the destruction, so listeners get an area that still exists; AreaAuthoring uses
  // this to drop it from its list.
  OnDrawnAreaRemove.raise(*this);
  platform::destroy(sceneObject());
}

}  // namespace VyrUtils::Interface::VirtualRevista::Areas::Internal
