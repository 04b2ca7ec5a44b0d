#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "src/notebook/PageDefinition.h"

namespace scenes {

// The notebook scene: the printed workbook's double pages 0-1 to 38-39 and the single page 40,
// turned with buttons, typed page numbers, chapter jumps and the contents panel, with previews,
// detail views and the page areas of the metadata files.
struct NotebookContent {
  static constexpr const char* SCENE = "Revista";
  static constexpr int32_t LAST_PAGE = 40;
  static constexpr std::array<int32_t, 4> CHAPTER_STARTS{2, 10, 19, 28};
  static constexpr const char* AREAS_PATH = "revista/areas";
  static constexpr float READY_TIMEOUT = 10;
  static constexpr const char* PAGES_PREFIX = "revista/pages/";
  static constexpr const char* DETAILS_PREFIX = "revista/details/";

  // Where the parts are, in world units.
  static constexpr platform::Vec3 PAGE_AT{0, -0.4f, 0};
  static constexpr platform::Vec2 PAGE_SIZE{11.2f, 7.92f};
  static constexpr platform::Vec3 PREV_AT{-7.2f, -0.4f, 0};
  static constexpr platform::Vec3 NEXT_AT{7.2f, -0.4f, 0};
  static constexpr platform::Vec3 PREV_CHAPTER_AT{-7.2f, -2.3f, 0};
  static constexpr platform::Vec3 NEXT_CHAPTER_AT{7.2f, -2.3f, 0};
  static constexpr platform::Vec3 CONTENTS_AT{-7.2f, 3.6f, 0};
  static constexpr platform::Vec3 CLOSE_AT{7.6f, 4.3f, 0};
  static constexpr platform::Vec3 BACK_AT{7.2f, 3.0f, 0};
  static constexpr platform::Vec3 PREVIEW_AT{7.2f, 1.3f, 0};

  // The centre of quarter zone i: left top, left bottom, right top, right bottom.
  static platform::Vec3 zoneCentre(int zone);

  // The double pages in reading order, pictures not loaded yet.
  static std::vector<VyrUtils::Interface::VirtualRevista::PageDefinition> pageDefinitions();

  static void build();
};

}  // namespace scenes
