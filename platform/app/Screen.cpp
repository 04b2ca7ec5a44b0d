/*
 * Answers from the window, the host or the render service, and falls back on its own values when
 * the app has no window or host.
 */
#include "platform/app/Screen.h"

#include <stdexcept>

#include "platform/app/AppHost.h"
#include "platform/render/RenderService.h"

namespace platform::app {

int Screen::width() const { return engine_.service<RenderService>().screenWidth(); }
int Screen::height() const { return engine_.service<RenderService>().screenHeight(); }

Resolution Screen::currentResolution() const {
  AppHost* host = appHost(engine_);
  return {width(), height(), host ? host->refreshRate() : HEADLESS_REFRESH_RATE};
}

bool Screen::fullScreen() const {
  // The stored flag answers only without a window; setResolution does not update it when there is
  // one.
  Window* window = appWindow(engine_);
  return window ? window->fullscreen() : fullScreen_;
}

void Screen::setResolution(int width, int height, bool fullScreen) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("A screen resolution must be positive");
  if (Window* window = appWindow(engine_)) {
    window->setResolution(width, height, fullScreen);
    return;
  }
  engine_.service<RenderService>().setScreenSize(width, height);
  fullScreen_ = fullScreen;
}

void Screen::setSleepTimeout(int seconds) {
  // Zero is refused too; -1 and -2 pass as the named constants.
  if (seconds <= 0 && seconds != NEVER_SLEEP && seconds != SYSTEM_SETTING)
    throw std::invalid_argument("A sleep time-out is a number of seconds, NEVER_SLEEP or SYSTEM_SETTING");
  sleepTimeout_ = seconds;
  // A time-out of 30 is stored and read back, but the host gets false, just as for SYSTEM_SETTING.
  if (AppHost* host = appHost(engine_)) host->setKeepScreenOn(seconds == NEVER_SLEEP);
}

}  // namespace platform::app
