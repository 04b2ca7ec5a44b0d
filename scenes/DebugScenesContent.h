#pragma once

namespace scenes {

// A developer's jump list: a button for every scene of the app but the first, and the sprite that
// shows how the last game ended.
struct DebugScenesContent {
  static constexpr const char* SCENE = "DebugScenes";
  static constexpr int COLUMNS = 4;

  static void build();
};

}  // namespace scenes
