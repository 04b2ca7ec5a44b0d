/*
 * Keeps shaders in one registry by name, filled with the built-ins on first use; find() reads it
 * and add() writes to it.
 */
#include "platform/render/Shader.h"

#include <map>

#include "platform/core/Statics.h"

namespace platform {

namespace {
using Registry = std::map<std::string, std::shared_ptr<Shader>>;

Registry builtIns() {
  Registry r;
  r[Shader::DEFAULT] = std::make_shared<Shader>(Shader::DEFAULT, ShaderEffect::NONE, "");
  r[Shader::GRAYSCALE] = std::make_shared<Shader>(Shader::GRAYSCALE, ShaderEffect::GRAYSCALE, Shader::EFFECT_AMOUNT);
  return r;
}

Registry& registry() {
  static Registry shaders = builtIns();
  return shaders;
}
// A fresh map drops added shaders and restores replaced built-ins.
StaticReset reset{[] { registry() = builtIns(); }};
}  // namespace

std::shared_ptr<Shader> Shader::find(const std::string& name) {
  auto& r = registry();
  auto it = r.find(name);
  return it == r.end() ? nullptr : it->second;
}

std::shared_ptr<Shader> Shader::add(const std::string& name, ShaderEffect effect, const std::string& amountProperty) {
  auto shader = std::make_shared<Shader>(name, effect, amountProperty);
  // Replacing affects later find() calls; whoever holds the old pointer keeps the old shader.
  registry()[name] = shader;
  return shader;
}

}  // namespace platform
