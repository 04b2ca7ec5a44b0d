#pragma once

namespace scenes {

// The chapter song screen "AudioPlayer": the song's controls on a canvas, the chapters' pictures and
// the round back button to the chapter screen.
struct AudioPlayerContent {
  static constexpr const char* SCENE = "AudioPlayer";

  static void build();
};

}  // namespace scenes
