/*
 * Provides a backend for tests that claims to have a window and writes each request down as a
 * short text in the order it arrives. The engine finds its Window and AppHost sides through
 * capability, and everything else is inherited from the headless backend. Tests compare the
 * recorded texts word for word, so changing the wording breaks them.
 */
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/app/AppHost.h"
#include "platform/backend/headless/HeadlessBackend.h"

namespace apptest {

// A backend with a window in name only: it records what the application services ask of it.
class WindowBackend : public platform::headless::HeadlessBackend,
                      public platform::Window,
                      public platform::app::AppHost {
 public:
  std::string name() const override { return "window"; }

  void setResolution(int width, int height, bool fullScreen) override {
    calls.push_back("resolution " + std::to_string(width) + "x" + std::to_string(height) +
                    (fullScreen ? " full" : " windowed"));
    full = fullScreen;
  }
  bool fullscreen() const override { return full; }
  int refreshRate() const override { return 75; }
  void setCursor(const std::shared_ptr<platform::Texture>& image, platform::Vec2 hotSpot) override {
    // The cast drops the fraction and the decimals that to_string would print for a float, so 8.0
    // becomes "8". A null image stands for the default cursor.
    calls.push_back(std::string("cursor ") + (image ? "image" : "default") + " " +
                    std::to_string(static_cast<int>(hotSpot.x)) + "," + std::to_string(static_cast<int>(hotSpot.y)));
  }
  void setKeepScreenOn(bool keepOn) override { calls.push_back(keepOn ? "keep on" : "may sleep"); }
  void setTargetFrameRate(int fps) override { calls.push_back("fps " + std::to_string(fps)); }
  void setRunInBackground(bool run) override { calls.push_back(run ? "background on" : "background off"); }

  std::vector<std::string> calls;
  bool full = false;

 protected:
  void* capability(const std::type_info& type) override {
    // The result is a void pointer, so it must be cast to the exact base first: with several
    // bases, each one can sit at a different address within the object.
    if (type == typeid(platform::Window)) return static_cast<platform::Window*>(this);
    if (type == typeid(platform::app::AppHost)) return static_cast<platform::app::AppHost*>(this);
    return nullptr;
  }
};

}  // namespace apptest
