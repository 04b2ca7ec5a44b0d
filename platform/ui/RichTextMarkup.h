#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/TextLayout.h"

namespace platform {

// Rich text split into styled spans. Tags: <b>, <i>, <color=#rrggbb> (or #rrggbbaa), <size=n>
// (font pixels), <link="id"> (quotes optional), each closed by </b>, </i>, </color>, </size>,
// </link>; tag names ignore letter case. Anything else in angle brackets is text.
struct RichTextMarkup {
  std::vector<TextSpan> spans;
  std::vector<std::string> links;  // ids, by the spans' link index

  static RichTextMarkup parse(std::string_view text);
  // The text without its tags.
  std::string plainText() const;
};

}  // namespace platform
