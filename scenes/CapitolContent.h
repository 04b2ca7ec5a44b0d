#pragma once

namespace scenes {

// The chapter screen "Interface_Capitol": one object per chapter with its lessons and games, the
// selection marker, and the back and play buttons.
struct CapitolContent {
  static constexpr const char* SCENE = "Interface_Capitol";
  // Chapter 1's song; its button appears once the scene is part of the app.
  static constexpr const char* SONG_SCENE = "AudioPlayer";

  static void build();
};

}  // namespace scenes
