/*
 * Implements a shader paired with named floats, and the shared default material, which is created
 * on first request and dropped by the registered reset. `effectAmount()` reduces shader and
 * properties to one strength.
 */
#include "platform/render/Material.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Statics.h"

namespace platform {

namespace {
std::shared_ptr<Material>& defaultSlot() {
  static std::shared_ptr<Material> m;
  return m;
}
StaticReset reset{[] { defaultSlot().reset(); }};
}  // namespace

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {
  // Must come before the name is read, which dereferences the shader.
  if (!shader_) throw std::invalid_argument("A material needs a shader");
  name_ = shader_->name();
}

const std::shared_ptr<Material>& Material::defaultMaterial() {
  auto& m = defaultSlot();
  if (!m) m = create(Shader::find(Shader::DEFAULT));
  return m;
}

float Material::getFloat(const std::string& property) const {
  // Looks up without inserting, so reading a property does not make `hasProperty()` true.
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.0f : it->second;
}

float Material::effectAmount() const {
  if (shader_->effect() == ShaderEffect::NONE) return 0;
  // A shader without an amount property applies in full.
  if (shader_->amountProperty().empty()) return 1;
  // An amount property that was never set reads as 0, which turns the effect off.
  return std::clamp(getFloat(shader_->amountProperty()), 0.0f, 1.0f);
}

}  // namespace platform
