#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"

namespace platform {

// A named set of sprites, looked up by sprite name.
class SpriteAtlas {
 public:
  explicit SpriteAtlas(std::string name = {}) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  // A sprite of the same name is replaced.
  void add(std::shared_ptr<Sprite> sprite);
  // None when the atlas holds no sprite of that name.
  std::shared_ptr<Sprite> getSprite(const std::string& name) const;
  const std::vector<std::shared_ptr<Sprite>>& sprites() const { return sprites_; }
  int spriteCount() const { return static_cast<int>(sprites_.size()); }

 private:
  std::string name_;
  std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace platform
