#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"

namespace VyrUtils::GameUtil {

// Remembers where its object stood, how it was scaled and turned (and, with ResetColor, its sprite
// colour) when created, and puts that back on DoReset.
class ObjectResetter : public platform::Component {
 public:
  bool ResetColor = false;

  // Throws std::runtime_error when ResetColor is set and the object has no sprite renderer.
  void GetOriginal();
  void DoReset();

  void awake() override;

 private:
  platform::Vec3 originalPosition;
  platform::Vec3 originalScale;
  platform::Vec3 originalRotation;
  platform::Color originalColor;
  platform::Ref<platform::SpriteRenderer> sRenderer;
};

}  // namespace VyrUtils::GameUtil
