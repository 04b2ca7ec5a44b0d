#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Engine.h"

namespace platform {

class Canvas;
class RenderDevice;

// The engine's canvases: lays out their rectangles before input is routed and before drawing,
// and draws the screen overlays over every camera's picture. Headless, the layout still runs.
class CanvasService : public EngineService {
 public:
  explicit CanvasService(Engine& engine);
  ~CanvasService() override;

  static CanvasService& current() { return Engine::current().service<CanvasService>(); }

  void add(Canvas& canvas);
  void remove(Canvas& canvas);

  // Active, enabled root canvases, bottom first: the order they draw in and the reverse of the
  // order in which the pointer finds them.
  std::vector<Canvas*> rootCanvases() const;
  // Places every rectangle of every root canvas.
  void layout();

 private:
  void drawOverlays(RenderDevice& device);

  Engine& engine_;
  std::vector<Canvas*> canvases_;
  Engine::HookId inputHook_ = 0, renderHook_ = 0;
  uint64_t overlayPass_ = 0;
};

}  // namespace platform
