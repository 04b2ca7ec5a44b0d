#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/render/Bounds.h"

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

  // World axis-aligned box.
  virtual Bounds bounds() const = 0;
  // Draws into the frame; called only while active and enabled.
  virtual void draw(RenderContext& context) const = 0;

  uint64_t submissionIndex() const { return submissionIndex_; }

 protected:
  Renderer();
  ~Renderer() override;

 private:
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
  uint64_t submissionIndex_ = 0;
};

}  // namespace platform
