#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app/AppHost.h"
#include "platform/backend/sdl/SdlRenderDevice.h"
#include "platform/core/Backend.h"
#include "platform/input/InputSource.h"
#include "platform/render/Window.h"

namespace platform::sdl {

struct SdlOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  std::string title = "Workbook";
};

// A resizable SDL window with an SDL_Renderer (accelerated where there is one, software otherwise)
// and the event pump. Without a display it runs on SDL's offscreen video driver. Frames are paced
// by vsync, or to 60 a second where vsync is not to be had, or to the target frame rate when set.
class SdlBackend : public Backend, public InputSource, public Window, public app::AppHost {
 public:
  static constexpr double FRAME_PACE = 1.0 / 60.0;
  static constexpr int DEFAULT_REFRESH_RATE = 60;
  // How long an unfocused window that does not run in the background waits for events each frame.
  static constexpr int BACKGROUND_IDLE_MS = 100;

  explicit SdlBackend(const SdlOptions& options = {});
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  std::string name() const override { return "sdl"; }
  double now() const override;
  void pollEvents(Engine& engine) override;
  void present(Engine& engine) override;
  bool closeRequested() const override { return closeRequested_; }

  void drainEvents(std::vector<InputEvent>& out) override;

  void setResolution(int width, int height, bool fullscreen) override;
  bool fullscreen() const override;
  void setCursor(const std::shared_ptr<Texture>& image, Vec2 hotSpot) override;

  int refreshRate() const override;
  void setKeepScreenOn(bool keepOn) override;
  void setTargetFrameRate(int framesPerSecond) override;
  // Without it, an unfocused window idles between frames.
  void setRunInBackground(bool run) override { runInBackground_ = run; }

  SdlRenderDevice& device() { return *device_; }
  // The video driver ("x11", "wayland", "offscreen") and renderer ("opengl", "software") in use.
  std::string videoDriver() const;
  std::string rendererName() const;

 protected:
  void* capability(const std::type_info& type) override;

 private:
  Vec2 toScreen(float windowX, float windowY) const;
  void translate(const SDL_Event& e);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRenderDevice> device_;
  SDL_Cursor* cursor_ = nullptr;
  std::vector<InputEvent> events_;
  uint64_t startCounter_ = 0;
  double lastPresent_ = 0;
  bool vsync_ = false;
  double targetPace_ = 0;  // 0: the backend's own
  bool runInBackground_ = true;
  bool closeRequested_ = false;
};

}  // namespace platform::sdl
