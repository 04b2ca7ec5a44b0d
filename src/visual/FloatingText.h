#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace VyrUtils::Visual {

// A short text thrown up and to the right across the scene, for scores and cheers.
class FloatingText : public platform::Component {
 public:
  static constexpr const char* OBJECT_NAME = "floatingT";
  static constexpr float LAUNCH_VELOCITY = 40;
  // How far the throw aims, in half-sizes of the text.
  static constexpr float LAUNCH_REACH = 6;

  // A new object at `position` with the text in colour `c` and the font at resource path `font`
  // (the default font when that is no font), thrown by its own physics body.
  static void makeFloatingText(const std::string& text, platform::Vec3 position, platform::Color c,
                               const std::string& font);
};

}  // namespace VyrUtils::Visual
