#pragma once

#include <memory>
#include <string>

namespace platform {

// What a shader does to a sprite's pixels. SDL_Renderer has no programmable shading, so each
// named shader maps to one of the effects drawn here.
enum class ShaderEffect { NONE, GRAYSCALE };

class Shader {
 public:
  static constexpr const char* DEFAULT = "Sprites/Default";
  // Blends towards gray by its "_EffectAmount" property: 0 colour, 1 gray.
  static constexpr const char* GRAYSCALE = "Sprites/Grayscale";
  static constexpr const char* EFFECT_AMOUNT = "_EffectAmount";

  Shader(std::string name, ShaderEffect effect, std::string amountProperty)
      : name_(std::move(name)), effect_(effect), amountProperty_(std::move(amountProperty)) {}

  // None when no shader of that name is registered.
  static std::shared_ptr<Shader> find(const std::string& name);
  // Registers (or replaces) a named shader, so content can name the effects its own way.
  // "Sprites/Default" and "Sprites/Grayscale" are always there.
  static std::shared_ptr<Shader> add(const std::string& name, ShaderEffect effect,
                                     const std::string& amountProperty = {});

  const std::string& name() const { return name_; }
  ShaderEffect effect() const { return effect_; }
  // The float property of a material that sets how strongly the effect applies (0 to 1).
  const std::string& amountProperty() const { return amountProperty_; }

 private:
  std::string name_;
  ShaderEffect effect_;
  std::string amountProperty_;
};

}  // namespace platform
