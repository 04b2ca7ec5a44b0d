#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/render/Bounds.h"
#include "platform/render/Material.h"

namespace platform {

class RenderContext;

// Base of everything drawn in the world. Draw order: the sorting layer's place in the project's
// list, then the order in the layer, then the order in which renderers were created.
class Renderer : public Component {
 public:
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  // A name the project has not registered draws as "Default", with a warning.
  void setSortingLayerName(std::string name);
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }
  // Position of the layer in the project's list (an unregistered name counts as "Default").
  int sortingLayerIndex() const;

  // The material shared with other renderers ("Sprites/Default" until set).
  const std::shared_ptr<Material>& sharedMaterial() const;
  void setSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own copy of its material, made on first use; changing it affects no one else.
  Material& material();
  // Uses `material` as it is (shared); the next material() makes a copy again.
  void setMaterial(std::shared_ptr<Material> material) { setSharedMaterial(std::move(material)); }
  // What draws: the own copy when there is one, otherwise the shared material.
  const Material& activeMaterial() const;

  // World axis-aligned box.
  virtual Bounds bounds() const = 0;
  // Draws into the frame; called only while active and enabled.
  virtual void draw(RenderContext& context) const = 0;

 protected:
  Renderer();
  ~Renderer() override;

 private:
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
  std::shared_ptr<Material> sharedMaterial_;
  std::unique_ptr<Material> ownMaterial_;
};

}  // namespace platform
