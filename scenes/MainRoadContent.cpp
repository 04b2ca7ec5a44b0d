/*
 * Sets up what the app needs before and between its scenes: the sorting layers, the loading screen
 * template, the product configuration, the start scene and the movie scene. The layers and the
 * template are registered by name, and the start scene passes the template's name to GlobalInit,
 * which makes registration a step to do first. The movie scene is built from a canvas with a
 * sliding control strip, a player object carrying the playback components, and a monitor that
 * limits how long getting ready may take. Its last step links all of these through the player's
 * fields.
 */
#include "scenes/MainRoadContent.h"

#include "platform/app/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/render/PlaceholderSprites.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Slider.h"
#include "platform/video/VideoPlayer.h"
#include "scenes/ChaptersContent.h"
#include "scenes/SceneKit.h"
#include "src/shell/LoadingScreen.h"
#include "src/shell/SceneInitMonitor.h"
#include "src/shell/config/ProductConfig.h"
#include "src/shell/startup/GlobalInit.h"
#include "src/video/DazezeVideoPlayerNavigator.h"
#include "src/video/FullscreenPlayer.h"
#include "src/video/VideoControlElement.h"
#include "src/video/VideoControlsManager.h"

namespace scenes {

using platform::Color;
using platform::Rect;
using platform::SceneObject;

using kit::box;
using kit::control;
using kit::mainCamera;
using kit::spriteButton;

void MainRoadContent::registerSortingLayers() {
  // Drawn in this order, after "Default": the curtain on "foreground9" covers the games and the
  // loading screen on "ui9" covers everything.
  for (const char* layer : {"background1", "foreground", "foreground1", "foreground2", "foreground9", "ui9"})
    platform::SortingLayer::add(layer);
}

void MainRoadContent::registerTemplates() {
  // The function receives the root and fills it, so the pieces are described here but built when
  // the template is.
  platform::Templates::registerTemplate(LOADING_SCREEN, [](SceneObject& root) {
    auto& screen = root.addComponent<shell::LoadingScreen>();
    auto& bg = SceneObject::create("Background", &root);
    // The sprite is only 8 by 8 pixels; the scale of 40 by 24 stretches it into a backdrop.
    bg.transform().setLocalScale({40, 24, 1});
    auto& sprite = bg.addComponent<platform::SpriteRenderer>();
    sprite.setSprite(platform::PlaceholderSprites::rectangle(8, 8));
    sprite.setSortingLayerName("ui9");
    screen.bg = &sprite;
    auto& figure = SceneObject::create("Figure", &root);
    auto& star = figure.addComponent<platform::SpriteRenderer>();
    star.setSprite(platform::PlaceholderSprites::star(128));
    star.setSortingLayerName("ui9");
    // Both sprites share a layer, so the order of 1 is what keeps the star in front of the
    // background.
    star.setSortingOrder(1);
    // The list may hold several figures; here it has just one. It points to renderers under the
    // same root, so they share the screen's lifetime.
    screen.characters = {&star};
  });
}

shell::ProductConfig& MainRoadContent::addProductConfig() {
  auto& configObject = SceneObject::create("ProductConfig");
  auto& config = configObject.addComponent<shell::ProductConfig>();
  config.PRODUCT_NAME = "Caiet";
  // Package name and version are taken from the application, so they are maintained in one place.
  config.PACKAGE_NAME = platform::app::Application::packageName();
  config.PRODUCT_ID = "workbook";
  config.VERSION_STRING = platform::app::Application::version();
  config.SAVEFILE_FOLDER_NAME = "Workbook";
  config.SETTINGS_FILE_NAME = "settings";
  // The contents dialog reads its chapters from the same function, so the configuration and the
  // displayed list agree.
  config.chapters = ChaptersContent::chapters();
  // Nothing in the app streams or downloads movies; the addresses stay on the maker's example host.
  config.STREAMING_URL_BASE = "https://videos.vyr.example/stream/";
  config.DOWNLOAD_URL_BASE = "https://videos.vyr.example/download/";
  config.CRASH_REPORTING_UUID = "3f6c2a9e-8d41-4b7a-9c15-2e0d7b5a1f84";
  config.UPDATER_PACKAGE_SUFFIX = "linux-x86_64";
  return config;
}

// The configuration is added before GlobalInit, so that it is already in the scene when that
// component is created.
void MainRoadContent::buildStart() {
  mainCamera(Color::black());
  addProductConfig();
  auto& init = SceneObject::create("GlobalInit").addComponent<shell::GlobalInit>();
  init.loadingScreenTemplate = platform::Template{LOADING_SCREEN};
}

// The canvas is made first and the player last, because the player's fields point to controls that
// must exist by then. Positions on the canvas are in units of a 1280 by 720 screen.
void MainRoadContent::buildVideoPlayer() {
  mainCamera(Color::black());
  auto& canvasObject = SceneObject::create("Canvas");
  canvasObject.addComponent<platform::Canvas>();
  auto& scaler = canvasObject.addComponent<platform::CanvasScaler>();
  scaler.setScaleMode(platform::CanvasScaler::ScaleMode::SCALE_WITH_SCREEN_SIZE);
  scaler.setReferenceResolution({1280, 720});
  // The picture covers the whole canvas, so it must not take pointer events meant for the
  // controls.
  auto& display = box(canvasObject, "Display", {0, 0, 1280, 720}).sceneObject().addComponent<platform::RawImage>();
  display.setRaycastTarget(false);
  auto& frame = box(canvasObject, "ButtonFrame", {0, 0, 1280, 90}).sceneObject();
  auto& frameImage = frame.addComponent<platform::Image>();
  frameImage.setColor({0, 0, 0, 0.5f});
  frameImage.setRaycastTarget(false);
  // The controls slide just below the bottom edge while the pointer rests.
  auto& slide = frame.addComponent<video::VideoControlElement>();
  // The hidden offset of -90 equals the strip's height. If the strip became 120 high and this
  // stayed the same, 30 units would remain in view.
  slide.visiblePosition = {0, 0, 0};
  slide.hiddenPosition = {0, -90, 0};
  SceneObject::create("VideoControls").addComponent<video::VideoControlsManager>().elements = {&slide};

  auto& playerObject = SceneObject::create("Player");
  playerObject.addComponent<platform::VideoPlayer>();
  // Unlike in the menu, InitDone() isn't called here: the movie is not ready yet, so the monitor
  // is handed to the player below.
  auto& monitor = SceneObject::create("SceneInit").addComponent<shell::SceneInitMonitor>();
  // A movie that cannot be made ready in this time is skipped rather than leaving the loading
  // screen up for ever.
  monitor.Timeout = MOVIE_READY_TIMEOUT;
  // The navigator and the full-screen player share one object with the VideoPlayer, which is added
  // before them.
  auto& navigator = playerObject.addComponent<video::DazezeVideoPlayerNavigator>();
  auto& player = playerObject.addComponent<video::FullscreenPlayer>();
  const Color light{0.9f, 0.9f, 0.9f, 1};
  player.display = &display;
  player.buttonFrame = &frameImage;
  // These controls are children of the strip, so they slide with it, and their coordinates start
  // at its lower left corner. The buttons are 50 wide with gaps of 10, the seek bar runs from 220
  // to 1040 and the volume from 1080 to 1240.
  player.playButton = &control<platform::Button>(frame, "Play", {20, 20, 50, 50}, light);
  player.pauseButton = &control<platform::Button>(frame, "Pause", {80, 20, 50, 50}, light);
  player.stopButton = &control<platform::Button>(frame, "Stop", {140, 20, 50, 50}, light);
  player.seekBar = &control<platform::Slider>(frame, "SeekBar", {220, 35, 820, 20}, light);
  player.volumeSlider = &control<platform::Slider>(frame, "Volume", {1080, 35, 160, 20}, light);
  // This pair belongs to the canvas and not the strip, so it stays in place when the strip slides
  // away. Spans of 500 to 620 and 660 to 780 are centred on 640, the middle of the screen.
  player.continueButton =
      &control<platform::Button>(canvasObject, "Continue", {500, 320, 120, 60}, {0.3f, 0.7f, 0.4f, 1});
  player.restartButton =
      &control<platform::Button>(canvasObject, "Restart", {660, 320, 120, 60}, {0.9f, 0.6f, 0.2f, 1});
  // Back and skip are placed in scene coordinates, outside the canvas, so neither its scaling nor
  // the sliding strip moves them.
  player.backButton = &spriteButton("Back", {-8.2f, 4.2f, 0}, {0.9f, 0.3f, 0.3f, 1});
  player.skipButton = &spriteButton("Skip", {8.2f, 4.2f, 0}, {0.3f, 0.5f, 0.9f, 1});
  player.SceneInitMonitor = &monitor;
  player.navigator = &navigator;
}

}  // namespace scenes
