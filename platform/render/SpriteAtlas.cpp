/*
 * Keeps the sprites in a list in the order their names first came in. Adding and lookup both scan
 * it by name, so their cost grows with the number held.
 */
#include "platform/render/SpriteAtlas.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

void SpriteAtlas::add(std::shared_ptr<Sprite> sprite) {
  if (!sprite) throw std::invalid_argument("An atlas holds sprites, not none");
  // Compares current names: a sprite renamed after it was added is found under its new name.
  auto it = std::find_if(sprites_.begin(), sprites_.end(), [&](auto& s) { return s->name() == sprite->name(); });
  if (it != sprites_.end())
    *it = std::move(sprite);
  else
    sprites_.push_back(std::move(sprite));
}

std::shared_ptr<Sprite> SpriteAtlas::getSprite(const std::string& name) const {
  for (auto& s : sprites_)
    if (s->name() == name) return s;
  return nullptr;
}

}  // namespace platform
