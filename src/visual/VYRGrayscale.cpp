/*
 * Puts one shared grayscale material on the sprite renderer in awake, then writes the effect
 * amount through a single clamped setter. Update calls that setter only when the stored intensity
 * differs from the last one applied.
 */
#include "src/visual/VYRGrayscale.h"

#include <algorithm>
#include <memory>

#include "platform/core/Console.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Statics.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"

namespace VyrUtils::Visual {

namespace {
// Made once for every instance; each renderer's own copy carries its amount.
std::shared_ptr<platform::Material> GrayScaleMaterial;
platform::StaticReset reset{[] { GrayScaleMaterial.reset(); }};
}  // namespace

void VYRGrayscale::awake() {
  // A failed lookup leaves the pointer empty, so the next instance to wake tries again.
  if (!GrayScaleMaterial)
    if (auto shader = platform::Shader::find(SHADER_NAME)) GrayScaleMaterial = platform::Material::create(shader);
  _renderer = getComponent<platform::SpriteRenderer>();
  if (!hasRenderer()) return;
  if (GrayScaleMaterial) {
    _renderer->setMaterial(GrayScaleMaterial);
    // Must follow setMaterial, because the amount is written into the material the renderer holds.
    SetEffectIntensity(_intensity);
    return;
  }
  platform::Console::warning("Could not load VYRGrayScale shader!!!!", this);
  _renderer->setColor(_renderer->color().withAlpha(0.75f));
}

void VYRGrayscale::update() {
  if (_intensity == oldItensity) return;
  oldItensity = _intensity;
  SetEffectIntensity(_intensity);
}

void VYRGrayscale::Intensity(float value) {
  _intensity = value;
  // Marks the value as applied, so update does not write it again.
  oldItensity = value;
  SetEffectIntensity(value);
}

void VYRGrayscale::SetEffectIntensity(float intensity) {
  if (!hasRenderer()) return;
  // An intensity of 3 is written as 1, while the getter still returns the 3 that was stored.
  _renderer->material().setFloat(platform::Shader::EFFECT_AMOUNT, std::clamp(intensity, 0.0f, 1.0f));
}

bool VYRGrayscale::hasRenderer() {
  if (_renderer) return true;
  // Said once: the operations are called from tween callbacks and would repeat it every frame.
  if (!warnedNoRenderer)
    platform::Console::warning("VYRGrayscale: " + sceneObject().name() + " has no sprite renderer", this);
  warnedNoRenderer = true;
  return false;
}

}  // namespace VyrUtils::Visual
