/*
 * Registers cameras with the render service and converts points between world, viewport and screen
 * space. Viewport space is the hub: world points pass through the camera's inverse matrix and view
 * size to get there, screen points through the pixel rectangle. The two composed conversions chain
 * those steps, so a change to one direction needs the same change in its inverse.
 */
#include "platform/render/Camera.h"

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/RenderService.h"

namespace platform {

Camera::Camera() {
  if (Engine* e = Engine::currentOrNull()) e->service<RenderService>().addCamera(*this);
}

Camera::~Camera() {
  // Looks the service up rather than requiring it, so a camera destroyed after the engine or the
  // service has gone skips the removal.
  if (Engine* e = Engine::currentOrNull())
    if (auto* s = e->findService<RenderService>()) s->removeCamera(*this);
}

Camera* Camera::main() {
  Engine* e = Engine::currentOrNull();
  if (!e) return nullptr;
  // The first of cameras() that is tagged, found without building that list: the pointer asks every frame.
  Camera* found = nullptr;
  // The strict depth comparison means that, of two equally deep cameras, the one earlier in the
  // list wins.
  for (Camera* c : e->service<RenderService>().registeredCameras())
    if (c->isActiveAndEnabled() && c->sceneObject().tag() == MAIN_CAMERA_TAG && (!found || c->depth() < found->depth()))
      found = c;
  return found;
}

void Camera::setOrthographicSize(float size) {
  // Written as a negated test so that NaN is rejected along with zero and negatives.
  if (!(size > 0)) throw std::invalid_argument("Orthographic size must be positive");
  orthographicSize_ = size;
}

float Camera::aspect() const {
  if (aspect_ > 0) return aspect_;
  Rect px = pixelRect();
  // A viewport of zero height falls back to a square aspect instead of dividing by zero.
  return px.height > 0 ? px.width / px.height : 1.0f;
}

void Camera::setAspect(float aspect) {
  if (!(aspect > 0)) throw std::invalid_argument("Aspect must be positive");
  aspect_ = aspect;
}

void Camera::setRect(Rect r) {
  // Clamps the edges, not the width, so the part off screen is cut away: x -0.25 with width 0.5
  // becomes x 0 with width 0.25.
  float x0 = std::clamp(r.x, 0.0f, 1.0f), y0 = std::clamp(r.y, 0.0f, 1.0f);
  float x1 = std::clamp(r.xMax(), 0.0f, 1.0f), y1 = std::clamp(r.yMax(), 0.0f, 1.0f);
  rect_ = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

int Camera::screenWidth() const { return RenderService::current().screenWidth(); }
int Camera::screenHeight() const { return RenderService::current().screenHeight(); }

Rect Camera::pixelRect() const {
  auto w = static_cast<float>(screenWidth()), h = static_cast<float>(screenHeight());
  return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

Mat4 Camera::cameraToWorld() const {
  const Transform& t = transform();
  // Uses unit scale, so scaling the camera's object does not change the size of the view.
  return Mat4::trs(t.position(), t.rotation(), Vec3::one());
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
  Vec3 local = cameraToWorld().inverse().multiplyPoint(world);
  float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
  // Maps the view's centre to 0.5. With size 5 and aspect 2, halfW is 10, so a local x of 10 lands
  // at 1 and -10 at 0.
  return {local.x / (2 * halfW) + 0.5f, local.y / (2 * halfH) + 0.5f, local.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 v) const {
  float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
  return cameraToWorld().multiplyPoint({(v.x - 0.5f) * 2 * halfW, (v.y - 0.5f) * 2 * halfH, v.z});
}

Vec3 Camera::screenToViewportPoint(Vec3 s) const {
  Rect px = pixelRect();
  return {px.width > 0 ? (s.x - px.x) / px.width : 0, px.height > 0 ? (s.y - px.y) / px.height : 0, s.z};
}

Vec3 Camera::viewportToScreenPoint(Vec3 v) const {
  Rect px = pixelRect();
  return {px.x + v.x * px.width, px.y + v.y * px.height, v.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const { return viewportToScreenPoint(worldToViewportPoint(world)); }
Vec3 Camera::screenToWorldPoint(Vec3 screen) const { return viewportToWorldPoint(screenToViewportPoint(screen)); }

Ray Camera::screenPointToRay(Vec3 screen) const {
  // The near plane distance goes in as the point's z, which the conversions carry through
  // unchanged as depth.
  Vec3 origin = screenToWorldPoint({screen.x, screen.y, nearClipPlane_});
  return {origin, (transform().rotation() * Vec3{0, 0, 1}).normalized()};
}

}  // namespace platform
