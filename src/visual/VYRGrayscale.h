#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"

namespace VyrUtils::Visual {

// Blends the sprite of its object between full colour (0) and gray (1). Without the grayscale
// shader the sprite is faded instead.
class VYRGrayscale : public platform::Component {
 public:
  static constexpr const char* SHADER_NAME = "Sprites/VYRGrayScale";

  float Intensity() const { return _intensity; }
  // Stored and applied at once.
  void Intensity(float value);

  // Clamped to [0, 1]; writes the renderer's own copy of the material, so other sprites keep theirs.
  void SetEffectIntensity(float intensity);
  // Neither stores the value: the next change of Intensity wins.
  void SetGrayScale() { SetEffectIntensity(1); }
  void SetColored() { SetEffectIntensity(0); }

  void awake() override;
  void update() override;

 private:
  bool hasRenderer();

  float _intensity = 1;
  float oldItensity = 1;
  platform::Ref<platform::SpriteRenderer> _renderer;
  bool warnedNoRenderer = false;
};

}  // namespace VyrUtils::Visual
