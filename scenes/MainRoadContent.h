#pragma once

namespace shell {
class ProductConfig;
}

namespace scenes {

// The road from launch to the main menu: the first scene with the product's configuration and
// start-up, the loading screen and the movie scene.
struct MainRoadContent {
  static constexpr const char* START = "Start";
  static constexpr const char* LOADING_SCREEN = "LoadingScreen";
  static constexpr const char* VIDEO_PLAYER = "VideoPlayer";
  static constexpr const char* INTERFACE = "Interface";
  // Seconds the loading screen waits for a movie to be ready.
  static constexpr float MOVIE_READY_TIMEOUT = 10;

  static void registerSortingLayers();
  static void registerTemplates();
  // The product's configuration, kept for the whole run, as the first scene sets it.
  static shell::ProductConfig& addProductConfig();
  static void buildStart();
  static void buildVideoPlayer();
};

}  // namespace scenes
