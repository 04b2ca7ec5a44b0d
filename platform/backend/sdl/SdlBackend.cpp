/*
 * Runs the app in an SDL window: it opens the window and renderer, turns SDL events into the
 * engine's input events, and paces the frames. `pollEvents` fills events_ through `translate`, and
 * `drainEvents` hands them over, so a frame's input has to be drained before the next poll.
 * `present` shows the frame and then waits as long as the frame rate asks. Other parts of the
 * engine reach the render device, input, window and host through `capability`. Positions leave
 * here in render pixels with y counted upwards from the bottom.
 */
#include "platform/backend/sdl/SdlBackend.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/backend/sdl/SdlKeys.h"
#include "platform/core/Console.h"
#include "platform/core/Engine.h"

namespace platform::sdl {

namespace {
bool hasDisplay() {
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    // A variable that is set but empty counts as no display.
    return v && *v;
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// Left, right and middle become 0, 1 and 2, while SDL puts the middle button before the right one.
// Other buttons give -1, which `translate` drops.
int buttonIndex(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}
}  // namespace

SdlBackend::SdlBackend(const SdlOptions& options) {
  // An explicit SDL_VIDEODRIVER wins; without a display only the offscreen driver can work.
  if (!hasDisplay() && !std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // The mouse must not come back as a finger too; mouse events made from fingers only move the mouse.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Android's back button then arrives as a key event and does not leave the app.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // From here on, a failing step undoes the earlier ones itself, because the destructor does not
  // run when the constructor throws.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) fail("Could not start SDL video");

  uint32_t flags = SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, flags);
  if (!window_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    fail("Could not open a window");
  }
  uint32_t vsyncFlag = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  // The offscreen driver has nothing to accelerate with: draw in software straight into its
  // framebuffer, without SDL putting a GL renderer behind the window surface.
  bool offscreen = videoDriver() == "offscreen";
  if (offscreen) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!offscreen) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
  // Reached both by the offscreen driver, which skips the step above, and by a screen whose
  // accelerated renderer could not be made.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    fail("Could not make a renderer");
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  // Only a GPU's vsync paces anything; the software renderer presents at once whatever it reports.
  vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
  device_ = std::make_unique<SdlRenderDevice>(renderer_);
  // The zero point of `now`.
  startCounter_ = SDL_GetPerformanceCounter();
  Console::log("Window on video driver '" + videoDriver() + "', renderer '" + rendererName() + "'" +
               (vsync_ ? " with vsync" : ", paced to 60 frames a second"));
}

SdlBackend::~SdlBackend() {
  // The render device works on the renderer and the renderer on the window, so they go in that
  // order, before SDL's subsystems are shut down.
  device_.reset();
  if (cursor_) SDL_FreeCursor(cursor_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

std::string SdlBackend::videoDriver() const {
  const char* d = SDL_GetCurrentVideoDriver();
  return d ? d : "";
}

std::string SdlBackend::rendererName() const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  return info.name ? info.name : "";
}

double SdlBackend::now() const {
  // Subtracting the whole counters before converting keeps the precision that a large counter
  // would lose as a double.
  return static_cast<double>(SDL_GetPerformanceCounter() - startCounter_) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

// Each pointer is cast to the requested interface before it becomes void*: the bases of this
// object can lie at different addresses, and the caller can only cast back to the type it asked
// for. An unknown type gives null.
void* SdlBackend::capability(const std::type_info& type) {
  if (type == typeid(RenderDevice)) return static_cast<RenderDevice*>(device_.get());
  if (type == typeid(InputSource)) return static_cast<InputSource*>(this);
  if (type == typeid(Window)) return static_cast<Window*>(this);
  if (type == typeid(app::AppHost)) return static_cast<app::AppHost*>(this);
  return nullptr;
}

Vec2 SdlBackend::toScreen(float windowX, float windowY) const {
  // Window coordinates may differ from the renderer's pixels on high-density screens.
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  float sx = static_cast<float>(device_->width()) / static_cast<float>(std::max(ww, 1));
  float sy = static_cast<float>(device_->height()) / static_cast<float>(std::max(wh, 1));
  // SDL counts y down from the top. In an 800x600 window drawn at 1600x1200, the point (100, 0)
  // becomes (200, 1199).
  return {windowX * sx, static_cast<float>(device_->height() - 1) - windowY * sy};
}

void SdlBackend::pollEvents(Engine&) {
  // What nobody drained last frame is stale.
  events_.clear();
  SDL_Event e;
  while (SDL_PollEvent(&e)) translate(e);
}

void SdlBackend::translate(const SDL_Event& e) {
  switch (e.type) {
    // Kept as a flag outside events_, so clearing the events does not lose the request.
    case SDL_QUIT: closeRequested_ = true; break;
    case SDL_MOUSEMOTION:
      events_.push_back(InputEvent::mouseMove(toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)),
                                              e.motion.which == SDL_TOUCH_MOUSEID));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int button = buttonIndex(e.button.button);
      if (button < 0) break;
      events_.push_back(
          InputEvent::mouseButton(button, e.type == SDL_MOUSEBUTTONDOWN,
                                  toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)),
                                  e.button.which == SDL_TOUCH_MOUSEID));
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A held key gives a single press; the repeats matter only for typing, which arrives as text
      // events.
      if (e.key.repeat) break;
      KeyCode key = keyCodeFromSdl(e.key.keysym.sym);
      if (key != KeyCode::NONE) events_.push_back(InputEvent::keyEvent(key, e.type == SDL_KEYDOWN));
      break;
    }
    case SDL_TEXTINPUT: events_.push_back(InputEvent::textEvent(e.text.text)); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      auto type = e.type == SDL_FINGERDOWN ? InputEvent::Type::FINGER_DOWN
                  : e.type == SDL_FINGERUP ? InputEvent::Type::FINGER_UP
                                           : InputEvent::Type::FINGER_MOVE;
      // SDL gives finger positions as fractions from 0 to 1, so they scale by the last pixel and
      // not by the window size. At 1600x1200, (0.5, 0.25) becomes (799.5, 899.25).
      auto w = static_cast<float>(device_->width() - 1), h = static_cast<float>(device_->height() - 1);
      events_.push_back(InputEvent::fingerEvent(type, e.tfinger.fingerId, {e.tfinger.x * w, (1 - e.tfinger.y) * h}));
      break;
    }
    default: break;
  }
}

// Appends to what `out` already holds. Clearing afterwards means that a second call in the same
// frame adds nothing.
void SdlBackend::drainEvents(std::vector<InputEvent>& out) {
  out.insert(out.end(), events_.begin(), events_.end());
  events_.clear();
}

void SdlBackend::present(Engine&) {
  SDL_RenderPresent(renderer_);
  // Without focus the loop idles here to spare the processor. An event ends the wait early, and
  // with a null pointer it stays in SDL's queue for the next `pollEvents`.
  if (!runInBackground_ && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS))
    SDL_WaitEventTimeout(nullptr, BACKGROUND_IDLE_MS);
  // A requested rate comes first, even over vsync. With vsync alone the pace is 0, because
  // SDL_RenderPresent has already waited; with neither, the fixed pace applies.
  double pace = targetPace_ > 0 ? targetPace_ : vsync_ ? 0 : FRAME_PACE;
  // If the last present was at 10.000 s and the pace is 0.020 s, then at 10.012 s there are 8 ms
  // left to wait. A late frame gives a negative value and no delay.
  double wait = lastPresent_ + pace - now();
  if (wait > 0) SDL_Delay(static_cast<uint32_t>(wait * 1000));
  // Taken after the wait, so a slow frame moves the schedule on and the following ones do not rush
  // to catch up.
  lastPresent_ = now();
}

int SdlBackend::refreshRate() const {
  SDL_DisplayMode mode{};
  // SDL reports a rate of 0 when it does not know the display's, so that counts as a failure too.
  if (SDL_GetWindowDisplayMode(window_, &mode) != 0 || mode.refresh_rate <= 0) return DEFAULT_REFRESH_RATE;
  return mode.refresh_rate;
}

void SdlBackend::setKeepScreenOn(bool keepOn) {
  if (keepOn)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

void SdlBackend::setTargetFrameRate(int framesPerSecond) {
  // 50 frames a second become a pace of 0.02 s; zero or less removes the limit and leaves pacing
  // to vsync or the default.
  targetPace_ = framesPerSecond > 0 ? 1.0 / framesPerSecond : 0;
}

void SdlBackend::setResolution(int width, int height, bool fullscreen) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("Resolution must be positive");
  // Desktop fullscreen keeps the desktop's own mode, so the size is applied only to a window, and
  // only after it has left fullscreen.
  SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (!fullscreen) SDL_SetWindowSize(window_, width, height);
}

// The desktop fullscreen flag contains this bit, so the test covers both kinds of fullscreen.
bool SdlBackend::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void SdlBackend::setCursor(const std::shared_ptr<Texture>& image, Vec2 hotSpot) {
  SDL_Cursor* next = nullptr;
  if (image) {
    // The surface borrows the texture's pixels without copying, at 4 bytes a pixel; SDL only reads
    // them here, and the cursor made from it has its own copy.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(image->pixels().data()), image->width(),
                                           image->height(), 32, image->width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface) {
      next = SDL_CreateColorCursor(surface, static_cast<int>(hotSpot.x), static_cast<int>(hotSpot.y));
      SDL_FreeSurface(surface);
    }
    if (!next) {
      Console::warning(std::string("Could not make a cursor: ") + SDL_GetError());
      // The cursor in use stays as it was when the new one cannot be made.
      return;
    }
  }
  // The new cursor, or the default when there is no image, is in place before the old one is
  // freed. cursor_ holds only cursors made here, so SDL's default is never freed through it.
  SDL_SetCursor(next ? next : SDL_GetDefaultCursor());
  if (cursor_) SDL_FreeCursor(cursor_);
  cursor_ = next;
}

}  // namespace platform::sdl
