#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/TextureEffects.h"

namespace platform {

class Camera;
class Renderer;
class RenderDevice;

// The engine's renderers and cameras, the screen size, and the frame's drawing: in the render
// phase every camera (by depth) draws the visible renderers into the backend's render device.
// Without a device (headless) nothing is drawn and the values stay readable.
class RenderService : public EngineService {
 public:
  static constexpr int DEFAULT_SCREEN_WIDTH = 1280;
  static constexpr int DEFAULT_SCREEN_HEIGHT = 720;

  explicit RenderService(Engine& engine);
  ~RenderService() override;

  static RenderService& current() { return Engine::current().service<RenderService>(); }

  // The device's size when there is one, otherwise the size set here.
  int screenWidth() const;
  int screenHeight() const;
  void setScreenSize(int width, int height);

  // The backend's device unless one was set here (offscreen targets in tests).
  RenderDevice* device() const;
  void setDevice(RenderDevice* device) { deviceOverride_ = device; }

  // Active and enabled renderers in drawing order.
  std::vector<Renderer*> drawList() const;
  // Active and enabled cameras in ascending depth, then creation order.
  std::vector<Camera*> cameras() const;
  // Every camera in creation order, live or not; for per-frame lookups that must not allocate.
  const std::vector<Camera*>& registeredCameras() const { return cameras_; }

  // Draws one frame into the device; the render phase calls it.
  void render();

  // Drawn once a frame over what every camera drew, in ascending order, before the frame ends:
  // screen overlays that belong to no camera.
  using OverlayPass = std::function<void(RenderDevice&)>;
  uint64_t addOverlayPass(OverlayPass pass, int order = 0);
  void removeOverlayPass(uint64_t id);

  // Renderers and cameras register for their whole life.
  void addRenderer(Renderer& r) { renderers_.push_back(&r); }
  void removeRenderer(Renderer& r);
  void addCamera(Camera& c) { cameras_.push_back(&c); }
  void removeCamera(Camera& c);

 private:
  Engine& engine_;
  Engine::HookId hook_ = 0;
  // In creation order.
  std::vector<Renderer*> renderers_;
  std::vector<Camera*> cameras_;
  uint64_t nextIndex_ = 1;
  struct Overlay {
    uint64_t id;
    int order;
    OverlayPass pass;
  };
  std::vector<Overlay> overlays_;
  int screenWidth_ = DEFAULT_SCREEN_WIDTH;
  int screenHeight_ = DEFAULT_SCREEN_HEIGHT;
  RenderDevice* deviceOverride_ = nullptr;
  TextureEffects effects_;
};

}  // namespace platform
