#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Ray.h"

namespace platform {

// An orthographic camera looking along its forward axis (+z at rest). Screen points are pixels
// with the origin bottom-left; z of a screen point is the distance in front of the camera.
// Every conversion honours the normalised viewport rectangle.
class Camera : public Component {
 public:
  static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

  Camera();
  ~Camera() override;

  // The first active, enabled camera whose object is tagged "MainCamera"; none otherwise.
  static Camera* main();

  // Half the view's height in world units.
  float orthographicSize() const { return orthographicSize_; }
  void setOrthographicSize(float size);
  // Width over height; follows the viewport in pixels until set.
  float aspect() const;
  void setAspect(float aspect);
  void resetAspect() { aspect_ = 0; }
  // Fractions of the screen, origin bottom-left; clamped to the screen.
  Rect rect() const { return rect_; }
  void setRect(Rect r);
  Rect pixelRect() const;
  Color backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(Color c) { backgroundColor_ = c; }
  // Cameras draw in ascending depth.
  float depth() const { return depth_; }
  void setDepth(float d) { depth_ = d; }
  float nearClipPlane() const { return nearClipPlane_; }
  void setNearClipPlane(float d) { nearClipPlane_ = d; }

  int screenWidth() const;
  int screenHeight() const;

  Vec3 worldToViewportPoint(Vec3 world) const;
  Vec3 viewportToWorldPoint(Vec3 viewport) const;
  Vec3 screenToViewportPoint(Vec3 screen) const;
  Vec3 viewportToScreenPoint(Vec3 viewport) const;
  Vec3 worldToScreenPoint(Vec3 world) const;
  Vec3 screenToWorldPoint(Vec3 screen) const;
  // From the near plane at that screen point, along the camera's forward axis.
  Ray screenPointToRay(Vec3 screen) const;

 private:
  Mat4 cameraToWorld() const;

  float orthographicSize_ = 5;
  float aspect_ = 0;  // 0: from the viewport
  Rect rect_{0, 0, 1, 1};
  Color backgroundColor_{0.19f, 0.30f, 0.47f, 1};
  float depth_ = 0;
  float nearClipPlane_ = 0.3f;
};

}  // namespace platform
