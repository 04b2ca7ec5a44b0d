#pragma once

#include "platform/core/Math.h"

namespace scenes {

// The authoring scene for the notebook's page areas: the notebook's double pages with their page
// field and buttons, and a surface over the double page on which rectangles are drawn, named and
// removed.
struct RevistaAreasContent {
  static constexpr const char* SCENE = "RevistaAreas";
  static constexpr const char* DRAWN_AREA_TEMPLATE = "DrawnArea";
  static constexpr platform::Vec2 CANVAS_REFERENCE{1920, 1080};
  static constexpr float OUTLINE_WIDTH = 0.04f;
  static constexpr float READY_TIMEOUT = 10;

  static void registerTemplates();
  static void build();
};

}  // namespace scenes
