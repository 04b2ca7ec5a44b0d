/*
 * Checks and stores the pointer's picture, then hands it to the app's window when there is one;
 * without a window the values are only kept.
 */
#include "platform/app/Cursor.h"

#include <stdexcept>

#include "platform/app/AppHost.h"

namespace platform::app {

void Cursor::set(std::shared_ptr<Texture> image, Vec2 hotSpot, CursorMode mode) {
  if (!image) hotSpot = {};
  // Checked before anything is stored, so a throw leaves the earlier cursor in place.
  if (image && (hotSpot.x < 0 || hotSpot.y < 0 || hotSpot.x >= static_cast<float>(image->width()) ||
                hotSpot.y >= static_cast<float>(image->height())))
    throw std::invalid_argument("A cursor's hot spot must lie inside its image");
  image_ = std::move(image);
  hotSpot_ = hotSpot;
  mode_ = mode;
  if (Window* window = appWindow(engine_)) window->setCursor(image_, hotSpot_);
}

}  // namespace platform::app
