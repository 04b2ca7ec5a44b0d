#pragma once

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace platform::app {

// AUTO: the system draws the image as its cursor; FORCE_SOFTWARE: the app would draw it. The SDL
// window always hands the image to the system, so the mode is only kept.
enum class CursorMode { AUTO, FORCE_SOFTWARE };

// The pointer's picture: the system's arrow, or an image whose hot spot (pixels from its top-left
// corner) is the point that clicks.
class Cursor : public EngineService {
 public:
  explicit Cursor(Engine& engine) : engine_(engine) {}

  static Cursor& current() { return Engine::current().service<Cursor>(); }

  // No image: the default arrow, whatever the hot spot says.
  void set(std::shared_ptr<Texture> image, Vec2 hotSpot, CursorMode mode = CursorMode::AUTO);
  void setDefault() { set(nullptr, {}, CursorMode::AUTO); }

  bool isDefault() const { return image_ == nullptr; }
  const std::shared_ptr<Texture>& image() const { return image_; }
  Vec2 hotSpot() const { return hotSpot_; }
  CursorMode mode() const { return mode_; }

 private:
  Engine& engine_;
  std::shared_ptr<Texture> image_;
  Vec2 hotSpot_{};
  CursorMode mode_ = CursorMode::AUTO;
};

}  // namespace platform::app
