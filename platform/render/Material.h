#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/render/Shader.h"

namespace platform {

// A shader and its float properties. Renderers share one material until someone asks a renderer
// for its own, which is then a copy.
class Material {
 public:
  explicit Material(std::shared_ptr<Shader> shader);
  Material(const Material& other) = default;

  static std::shared_ptr<Material> create(std::shared_ptr<Shader> shader) {
    return std::make_shared<Material>(std::move(shader));
  }
  // The material every renderer starts with ("Sprites/Default"), one per process.
  static const std::shared_ptr<Material>& defaultMaterial();

  const std::shared_ptr<Shader>& shader() const { return shader_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  bool hasProperty(const std::string& property) const { return floats_.count(property) > 0; }
  // 0 for a property never set.
  float getFloat(const std::string& property) const;
  void setFloat(const std::string& property, float value) { floats_[property] = value; }

  // How strongly the shader's effect applies, from its amount property, clamped to [0, 1].
  float effectAmount() const;

 private:
  std::shared_ptr<Shader> shader_;
  std::string name_;
  std::map<std::string, float> floats_;
};

}  // namespace platform
