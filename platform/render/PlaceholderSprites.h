#pragma once

#include <memory>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace platform {

// Sprites drawn at run time for content that has no art of its own. Sizes are in pixels, at
// 100 pixels per unit with the pivot in the centre; edges are smoothed.
class PlaceholderSprites {
 public:
  static std::shared_ptr<Sprite> rectangle(int width, int height, Color color = Color::white());
  static std::shared_ptr<Sprite> roundedRectangle(int width, int height, int radius, Color color = Color::white());
  static std::shared_ptr<Sprite> circle(int diameter, Color color = Color::white());
  // Pointing up.
  static std::shared_ptr<Sprite> triangle(int width, int height, Color color = Color::white());
  // Pointing up, inner corners at `innerRatio` of the outer radius.
  static std::shared_ptr<Sprite> star(int diameter, Color color = Color::white(), int points = 5,
                                      float innerRatio = 0.45f);
  static std::shared_ptr<Sprite> heart(int size, Color color = Color::white());
  // Digits, letters or words in DejaVu Sans, `pixelHeight` a line; none for empty text.
  static std::shared_ptr<Sprite> text(std::string_view text, int pixelHeight, Color color = Color::white());
};

}  // namespace platform
