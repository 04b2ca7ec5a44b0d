/*
 * Makes a page rectangle respond to the mouse. InitArea gives the object its position, sprite and
 * collider, start connects the mouse events, and OnBookAreaClick passes them on with the area's
 * metadata and switches the shading.
 */
#include "src/notebook/ClickablePageArea.h"

#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "src/events/MouseEventProccessor.h"
#include "src/events/MouseEventSystem.h"

namespace notebook {

using events::MouseEventType;

void ClickablePageArea::start() {
  sceneObject().addComponent<events::MouseEventSystem>().MouseEvent.subscribe(this,
                                                                              &ClickablePageArea::OnBookAreaClick);
  events::MouseEventProccessor::Instance().captureMouseMouveEvents = true;
}

void ClickablePageArea::InitArea(const VyrUtils::Interface::VirtualRevista::Areas::Metadata::AreaRect& rect,
                                 const std::string& metadata) {
  _metadata = metadata;
  // The sprite's pivot is its middle, so the lowest corner is moved by half the size: (1, 2) sized
  // 3 by 4 is placed at (2.5, 4).
  sceneObject().transform().setPosition({rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f, 0});
  auto& renderer = sceneObject().addComponent<platform::SpriteRenderer>();
  // The sprite is a cut of the texture at 100 pixels per unit, so 3 by 4 units takes 300 by 400
  // pixels.
  if (auto texture = platform::Resources::load<platform::Texture>(RECT_TEXTURE))
    renderer.setSprite(platform::Sprite::create(
        texture, platform::Rect(0, 0, rect.width * PIXELS_PER_UNIT, rect.height * PIXELS_PER_UNIT), {0.5f, 0.5f},
        PIXELS_PER_UNIT, RECT_TEXTURE));
  renderer.setSortingLayerName("Default");
  renderer.setSortingOrder(1);
  // Fully transparent until the pointer enters.
  renderer.setColor({0, 0, 0, 0});
  _areaRenderer = &renderer;
  // Read after the sprite is set, so that the collider matches what is drawn.
  const platform::Vec3 size = renderer.bounds().size;
  sceneObject().addComponent<platform::BoxCollider2D>().setSize({size.x, size.y});
}

void ClickablePageArea::OnBookAreaClick(platform::SceneObject*, MouseEventType type) {
  // Exits are dropped too, so whoever clears CaptureEvents must also hide the overlay.
  if (!CaptureEvents) return;
  switch (type) {
    case MouseEventType::EXIT:
      OnAreaExit.raise();
      ShowOverlay(false);
      break;
    case MouseEventType::OVER:
      OnAreaOver.raise(_metadata);
      ShowOverlay(true);
      break;
    case MouseEventType::CLICK: OnAreaClick.raise(_metadata); break;
    default: break;
  }
}

void ClickablePageArea::ShowOverlay(bool show) {
  if (!_areaRenderer) return;
  const auto& c = _overlayColorVector;
  _areaRenderer->setColor(show ? platform::Color{c[0], c[1], c[2], c[3]} : platform::Color{0, 0, 0, 0});
}

}  // namespace notebook
