/*
 * Handles what renderers share: registration with the render service, the sorting layer and the
 * material. A renderer draws with the shared material until material() makes a private copy, which
 * then wins until a shared one is set again.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Console.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderService.h"
#include "platform/render/SortingLayer.h"

namespace platform {

// Registered for the object's whole life, so subclasses need not chain enable hooks; the
// service skips renderers that are not active and enabled.
Renderer::Renderer() {
  if (Engine* e = Engine::currentOrNull()) e->service<RenderService>().addRenderer(*this);
}

Renderer::~Renderer() {
  if (Engine* e = Engine::currentOrNull())
    if (auto* s = e->findService<RenderService>()) s->removeRenderer(*this);
}

void Renderer::setSortingLayerName(std::string name) {
  if (!SortingLayer::exists(name))
    Console::warning("Sorting layer '" + name + "' is not registered; drawing in 'Default'", this);
  sortingLayerName_ = std::move(name);
}

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
  return sharedMaterial_ ? sharedMaterial_ : Material::defaultMaterial();
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
  sharedMaterial_ = std::move(material);
  // Dropping the copy lets the new material show; the next material() copies from it.
  ownMaterial_.reset();
}

Material& Renderer::material() {
  if (!ownMaterial_) ownMaterial_ = std::make_unique<Material>(*sharedMaterial());
  return *ownMaterial_;
}

const Material& Renderer::activeMaterial() const { return ownMaterial_ ? *ownMaterial_ : *sharedMaterial(); }

// An unknown name gives -1, raised to 0, the place of "Default". Looking it up on each call lets a
// layer registered later take effect.
int Renderer::sortingLayerIndex() const { return std::max(0, SortingLayer::indexOf(sortingLayerName_)); }

}  // namespace platform
