/*
 * Turns a drag over the page into a DrawnArea. OnSurfaceEvent sets anchor_, update follows the
 * pointer each frame while anchor_ is set, and finish clears it and creates the area from the
 * template. anchor_ is thus the whole drawing state. areas_ lists what was made; an area leaves it
 * through its own removal event or when ClearDrawnAreas empties the page.
 */
#include "src/notebook/AreaAuthoring.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "src/common/camera/VYRCam.h"
#include "src/common/components/GetOrAddComponent.h"
#include "src/common/logging/VYRLogger.h"
#include "src/events/MouseEventSystem.h"

namespace VyrUtils::Interface::VirtualRevista::Areas::Internal {

using platform::Vec2;
using platform::Vec3;
using VyrUtils::Common::Logging::VYRLogger;

std::vector<DrawnArea*> AreaAuthoring::drawnAreas() const {
  std::vector<DrawnArea*> live;
  // An entry may refer to an area destroyed elsewhere, so dead ones are skipped.
  for (auto& a : areas_)
    if (a) live.push_back(a.get());
  return live;
}

void AreaAuthoring::start() {
  if (surface)
    common::GetOrAddComponent<events::MouseEventSystem>(*surface).MouseEvent.subscribe(this,
                                                                                       &AreaAuthoring::OnSurfaceEvent);
  if (revista) revista->PageChanged.subscribe(this, [this](int32_t) { ClearDrawnAreas(); });
  if (rubberBand) rubberBand->setEnabled(false);
}

void AreaAuthoring::OnSurfaceEvent(platform::SceneObject*, events::MouseEventType type) {
  // A second press during a drag must not move the fixed corner.
  if (type != events::MouseEventType::DOWN || drawing()) return;
  // A press on an identifier field is typing, not drawing.
  const Vec3 screen = common::VYRCam::mousePosition();
  if (!platform::EventSystem::current().raycastAll({screen.x, screen.y}).empty()) return;
  anchor_ = pointerOnPage();
  showRubberBand(*anchor_, *anchor_);
}

void AreaAuthoring::update() {
  if (!drawing()) return;
  const Vec2 at = pointerOnPage();
  // Testing the held state as well ends the drag even if the frame with the release event was
  // missed.
  if (platform::Input::getMouseButtonUp(0) || !platform::Input::getMouseButton(0)) {
    finish(at);
    return;
  }
  showRubberBand(*anchor_, at);
}

Vec2 AreaAuthoring::pointerOnPage() const {
  platform::Camera* camera = platform::Camera::main();
  if (!camera) return *anchor_;
  const Vec3 world = camera->screenToWorldPoint(common::VYRCam::mousePosition());
  // With a page from x = -5 to 5, a pointer at 6.2 counts as 5, so a drag past the edge ends on
  // the edge.
  return {std::clamp(world.x, pageRect.x, pageRect.xMax()), std::clamp(world.y, pageRect.y, pageRect.yMax())};
}

void AreaAuthoring::showRubberBand(Vec2 a, Vec2 b) {
  if (!rubberBand) return;
  rubberBand->setEnabled(true);
  // The first corner is repeated as the fifth point to close the outline.
  rubberBand->setPositions({{a.x, a.y, 0}, {a.x, b.y, 0}, {b.x, b.y, 0}, {b.x, a.y, 0}, {a.x, a.y, 0}});
}

void AreaAuthoring::finish(Vec2 end) {
  // Copied out first, because the reset empties anchor_. Resetting before the early returns below
  // ends the drag whether or not an area results.
  const Vec2 start = *anchor_;
  anchor_.reset();
  if (rubberBand) rubberBand->setEnabled(false);
  const float width = std::abs(end.x - start.x);
  const float height = std::abs(end.y - start.y);
  // A slip of the pointer, or a line, is no area.
  if (width < MIN_SIZE || height < MIN_SIZE) return;
  if (!drawnAreaTemplate) {
    VYRLogger::LogError("AreaAuthoring has no DrawnArea template!", this);
    return;
  }
  auto& object = platform::Templates::get().instantiate(drawnAreaTemplate.name);
  auto* area = object.getComponent<DrawnArea>();
  if (!area) {
    VYRLogger::LogError("The template " + drawnAreaTemplate.name + " holds no DrawnArea!", this);
    platform::destroy(object);
    return;
  }
  // The drag may go in any direction: from (3, 1) to (1, 4) gives the corner (1, 1), width 2 and
  // height 3.
  area->AreaRect({std::min(start.x, end.x), std::min(start.y, end.y), width, height, {}});
  if (generator && revista) {
    const int left = revista->CurrentPageNumber();
    area->Metadata(generator->Generate(*area, left, freeIndex(*area, left)));
  }
  areas_.emplace_back(area);
  area->OnDrawnAreaRemove.subscribe(this, [this](DrawnArea& removed) {
    // Matches by address and sweeps out entries that are already dead.
    std::erase_if(areas_, [&](const platform::Ref<DrawnArea>& a) { return !a || a.get() == &removed; });
  });
}

// Needs a generator, and one whose names differ by index, since the loop ends only at a free name.
// With 0, 1 and 2 drawn and 1 removed, the next area gets 1.
int AreaAuthoring::freeIndex(const DrawnArea& area, int leftPage) const {
  // The smallest index whose identifier no other area holds, so removing one renumbers nothing.
  for (int index = 0;; ++index) {
    const std::string id = generator->Generate(area, leftPage, index);
    const bool taken = std::any_of(areas_.begin(), areas_.end(), [&](const platform::Ref<DrawnArea>& a) {
      return a && a.get() != &area && a->Metadata() == id;
    });
    if (!taken) return index;
  }
}

void AreaAuthoring::ClearDrawnAreas() {
  for (auto& a : areas_)
    if (a) platform::destroy(a->sceneObject());
  // Destroying the areas here does not go through their removal event, so the list is emptied by
  // hand.
  areas_.clear();
  if (generator) generator->Reset();
}

}  // namespace VyrUtils::Interface::VirtualRevista::Areas::Internal
