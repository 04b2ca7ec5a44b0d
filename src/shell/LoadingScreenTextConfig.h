#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Math.h"
#include "platform/ui/RichTextAlignment.h"

namespace shell {

// The loading screen's caption, as the text resource "loadingScreenTextConfig" describes it.
class LoadingScreenTextConfig {
 public:
  static constexpr const char* RESOURCE_NAME = "loadingScreenTextConfig";

  // From the resource; the built-in caption when there is none.
  static LoadingScreenTextConfig GetConfig();

  platform::RichTextAlignment GetAlignment() const { return _alignment; }

  std::string Text;
  platform::Vec3 Position;
  int32_t FontSize = 0;
  float Width = 0;
  float Height = 0;
  platform::Color TextColor{0, 0, 0, 0};
  int32_t SortingOrder = 0;
  // The alignment's name, "Center" when the resource names none that exists.
  std::string TextAlignment;

 private:
  static LoadingScreenTextConfig builtIn();
  std::string toJson() const;

  platform::RichTextAlignment _alignment = platform::RichTextAlignment::CENTER;
};

}  // namespace shell
