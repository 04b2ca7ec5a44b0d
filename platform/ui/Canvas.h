#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace platform {

class Graphic;
class RenderDevice;

enum class RenderMode {
  // Over everything every camera drew; canvas units times the scale factor are screen pixels.
  SCREEN_SPACE_OVERLAY,
  // On a plane `planeDistance` in front of its camera, filling that camera's view; sorted with
  // the camera's renderers by sorting layer and order. Without a camera it is an overlay.
  SCREEN_SPACE_CAMERA,
  // A rectangle in the world placed by the object's transform; sorted like any renderer.
  WORLD_SPACE,
};

// The root of a UI tree: draws the graphics below it in hierarchy order (later on top) and is hit
// by the pointer in the same order. Canvases sort among themselves like renderers (sorting
// layer, order in layer, then creation); screen overlays come above every camera's picture.
// A canvas below another canvas only groups; the root one draws and sorts.
class Canvas : public Renderer {
 public:
  Canvas();
  ~Canvas() override;

  RenderMode renderMode() const { return renderMode_; }
  void setRenderMode(RenderMode mode) { renderMode_ = mode; }
  Camera* worldCamera() const { return worldCamera_.get(); }
  void setWorldCamera(Camera* camera) { worldCamera_ = camera; }
  float planeDistance() const { return planeDistance_; }
  void setPlaneDistance(float distance) { planeDistance_ = distance; }

  // Screen pixels per canvas unit: from a CanvasScaler on the object, otherwise 1.
  float scaleFactor() const;
  bool isRootCanvas() const;
  const Canvas& rootCanvas() const;
  // The mode in effect: a camera canvas without a camera draws as an overlay.
  RenderMode effectiveMode() const;
  // The camera through which the pointer sees this canvas; none for an overlay.
  Camera* eventCamera() const;

  // Active, enabled graphics below this canvas in drawing order.
  std::vector<Graphic*> graphics() const;
  // Draws them through a world-to-device-pixel mapping.
  void drawGraphics(RenderDevice& device, const Mat4& worldToPixels) const;

  Bounds bounds() const override;
  void draw(RenderContext& context) const override;
  void awake() override;

  // A root canvas that is not in world space sets its own rectangle and transform from the screen
  // or its camera.
  bool drivesOwnRect() const;
  Vec2 drivenSize() const;
  void driveTransform();

 private:
  // Pixels of the area the canvas covers: the screen, or its camera's viewport.
  Rect pixelArea() const;

  RenderMode renderMode_ = RenderMode::SCREEN_SPACE_OVERLAY;
  Ref<Camera> worldCamera_;
  float planeDistance_ = 100;
};

}  // namespace platform
