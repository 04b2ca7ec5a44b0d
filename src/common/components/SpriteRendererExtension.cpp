#include "src/common/components/SpriteRendererExtension.h"

#include "platform/core/SceneObject.h"

namespace common {

void SpriteRendererExtension::SetColorWithChildren(platform::SpriteRenderer& renderer, platform::Color colour) {
  for (platform::SpriteRenderer* r : renderer.sceneObject().getComponentsInChildren<platform::SpriteRenderer>(true))
    r->setColor(colour);
}

}  // namespace common
