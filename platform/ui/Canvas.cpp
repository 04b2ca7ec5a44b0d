/*
 * Places a tree of graphics on the screen or in the world and draws them. effectiveMode() settles
 * which camera and pixel area apply, so the other methods ask it before they use worldCamera_.
 * pixelArea() feeds scaleFactor(), and both feed drivenSize() and driveTransform(), so the
 * rectangle shrinks as the scale grows and still fills the area.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderContext.h"
#include "platform/render/RenderService.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/CanvasService.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawList.h"

namespace platform {

Canvas::Canvas() {
  if (Engine* e = Engine::currentOrNull()) e->service<CanvasService>().add(*this);
}

Canvas::~Canvas() {
  if (Engine* e = Engine::currentOrNull())
    if (auto* s = e->findService<CanvasService>()) s->remove(*this);
}

void Canvas::awake() { RectTransform::require(sceneObject()); }

float Canvas::scaleFactor() const {
  const auto* scaler = getComponent<CanvasScaler>();
  if (!scaler) return 1;
  Rect area = pixelArea();
  return scaler->scaleFor({area.width, area.height});
}

bool Canvas::isRootCanvas() const {
  SceneObject* parent = sceneObject().parent();
  return !parent || !parent->getComponentInParent<Canvas>();
}

// Keeps climbing after a match, so the topmost canvas wins over nearer ones.
const Canvas& Canvas::rootCanvas() const {
  const Canvas* root = this;
  for (SceneObject* o = sceneObject().parent(); o; o = o->parent())
    if (auto* c = o->getComponent<Canvas>()) root = c;
  return *root;
}

RenderMode Canvas::effectiveMode() const {
  // Without a camera this mode falls back to overlay, so a result of SCREEN_SPACE_CAMERA
  // guarantees that worldCamera_ can be dereferenced.
  if (renderMode_ == RenderMode::SCREEN_SPACE_CAMERA && !worldCamera_) return RenderMode::SCREEN_SPACE_OVERLAY;
  return renderMode_;
}

Camera* Canvas::eventCamera() const {
  switch (effectiveMode()) {
    case RenderMode::SCREEN_SPACE_OVERLAY: return nullptr;
    case RenderMode::SCREEN_SPACE_CAMERA: return worldCamera_.get();
    // May still be null when there is no main camera.
    case RenderMode::WORLD_SPACE: return worldCamera_ ? worldCamera_.get() : Camera::main();
  }
  return nullptr;
}

Rect Canvas::pixelArea() const {
  if (effectiveMode() == RenderMode::SCREEN_SPACE_CAMERA) return worldCamera_->pixelRect();
  auto& render = Engine::current().service<RenderService>();
  return {0, 0, static_cast<float>(render.screenWidth()), static_cast<float>(render.screenHeight())};
}

bool Canvas::drivesOwnRect() const { return renderMode_ != RenderMode::WORLD_SPACE && isRootCanvas(); }

// In canvas units: a 1920 x 1080 area at scale factor 2 gives 960 x 540.
Vec2 Canvas::drivenSize() const {
  Rect area = pixelArea();
  return Vec2{area.width, area.height} / scaleFactor();
}

// Call it only while drivesOwnRect() holds: the camera branch dereferences worldCamera_, which a
// world-space canvas may leave unset.
void Canvas::driveTransform() {
  Vec3 position;
  Quat rotation;
  float scale = scaleFactor();
  if (effectiveMode() == RenderMode::SCREEN_SPACE_OVERLAY) {
    // Overlay canvases live in screen pixels, so their world rectangles are screen rectangles.
    Rect area = pixelArea();
    position = {area.center().x, area.center().y, 0};
  } else {
    const Camera& camera = *worldCamera_;
    const Transform& ct = camera.transform();
    position = ct.position() + ct.rotation() * Vec3{0, 0, planeDistance_};
    rotation = ct.rotation();
    // World units per pixel: an orthographic size of 5 over 1000 pixels gives 0.01, so a scale
    // factor of 2 makes one canvas unit 0.02. The lower bound of 1 avoids dividing by a zero
    // height.
    scale *= 2 * camera.orthographicSize() / std::max(camera.pixelRect().height, 1.0f);
  }
  // Written only when they change, so caches keyed on transform changes stay valid.
  Transform& t = transform();
  if (!(t.position() == position)) t.setPosition(position);
  if (!(t.rotation() == rotation)) t.setRotation(rotation);
  if (!(t.localScale() == Vec3{scale, scale, 1})) t.setLocalScale({scale, scale, 1});
}

std::vector<Graphic*> Canvas::graphics() const {
  std::vector<Graphic*> out = sceneObject().getComponentsInChildren<Graphic>();
  std::erase_if(out, [](const Graphic* g) { return !g->isActiveAndEnabled(); });
  return out;
}

void Canvas::drawGraphics(RenderDevice& device, const Mat4& worldToPixels) const {
  UiDrawList list(device, worldToPixels);
  std::vector<UiQuad> quads;
  for (const Graphic* g : graphics()) {
    Mat4 localToWorld = g->transform().localToWorldMatrix();
    // One vector serves all graphics, so it must be emptied here or the previous quads would be
    // drawn again with this matrix.
    quads.clear();
    g->addQuads(quads, list.pixelsPerUnit(localToWorld));
    list.add(quads, localToWorld);
  }
}

Bounds Canvas::bounds() const {
  auto corners = RectTransform::require(sceneObject()).worldCorners();
  // Starts at a corner, since starting at the origin would stretch the box to include it.
  Bounds b{corners[0], {}};
  for (auto& c : corners) b.encapsulate(c);
  return b;
}

void Canvas::draw(RenderContext& context) const {
  // The root already gathers the graphics of its children, so a nested canvas drawing itself would
  // paint them twice.
  if (!isRootCanvas()) return;
  RenderMode mode = effectiveMode();
  if (mode == RenderMode::SCREEN_SPACE_OVERLAY) return;
  // Another camera's pass must not show this canvas, which is fitted to worldCamera_ alone.
  if (mode == RenderMode::SCREEN_SPACE_CAMERA && &context.camera() != worldCamera_.get()) return;
  drawGraphics(context.device(), UiDrawList::pixelMatrix(context));
}

}  // namespace platform
