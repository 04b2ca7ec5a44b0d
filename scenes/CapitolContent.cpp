#include "scenes/CapitolContent.h"

#include <string>

#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/PlaceholderSprites.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "src/chapters/CapButtonResolver.h"
#include "src/chapters/CapitolInterface.h"
#include "src/chapters/Element.h"
#include "src/chapters/InterfaceIndicator.h"
#include "src/common/camera/VYRCam.h"
#include "src/shell/SceneInitMonitor.h"
#include "src/shell/buttons/SceneLoaderButton.h"

namespace scenes {

using platform::Color;
using platform::PlaceholderSprites;
using platform::SceneObject;
using platform::Vec3;

namespace {

const Color LESSON{0.2f, 0.45f, 0.75f, 1};
const Color GAME{0.35f, 0.6f, 0.35f, 1};
const Color INK{0.15f, 0.2f, 0.35f, 1};

void mainCamera(Color background) {
  auto& cameraObject = SceneObject::create("Main Camera");
  cameraObject.setTag(platform::Camera::MAIN_CAMERA_TAG);
  cameraObject.transform().setLocalPosition({0, 0, -10});
  auto& camera = cameraObject.addComponent<platform::Camera>();
  camera.setOrthographicSize(5);
  camera.setBackgroundColor(background);
  cameraObject.addComponent<common::VYRCam>().attachedCamera = &camera;
}

void label(SceneObject& parent, const std::string& text, int size, Color color) {
  auto& mesh = SceneObject::create("Label", &parent).addComponent<platform::TextMesh>();
  mesh.setText(text);
  mesh.setFontSize(size);
  mesh.setColor(color);
  mesh.setAnchor(platform::TextAnchor::MIDDLE_CENTER);
  mesh.setSortingLayerName("foreground1");
}

SceneObject& sprite(const std::string& name, SceneObject* parent, Vec3 at, std::shared_ptr<platform::Sprite> picture,
                    const char* layer = "foreground") {
  auto& o = SceneObject::create(name, parent);
  o.transform().setLocalPosition(at);
  auto& renderer = o.addComponent<platform::SpriteRenderer>();
  renderer.setSprite(std::move(picture));
  renderer.setSortingLayerName(layer);
  return o;
}

// A chapter's object, hidden until the screen shows it, with its title.
SceneObject& capitol(const char* name, const char* title) {
  auto& o = SceneObject::create(name);
  auto& heading = SceneObject::create("Titlu", &o);
  heading.transform().setLocalPosition({0, 3.4f, 0});
  label(heading, title, 10, INK);
  o.setActive(false);
  return o;
}

std::shared_ptr<platform::Sprite> lessonPicture() { return PlaceholderSprites::roundedRectangle(260, 180, 30, LESSON); }
std::shared_ptr<platform::Sprite> gamePicture() { return PlaceholderSprites::circle(180, GAME); }

}  // namespace

void CapitolContent::build() {
  mainCamera({0.85f, 0.92f, 0.98f, 1});
  auto& screen = SceneObject::create("CapitolInterface").addComponent<chapters::CapitolInterface>();
  screen.skipNoneVisual = true;

  // Chapter 1: numbered by the resolver into lesson 1, game 1 and lesson 2.
  auto& first = capitol("Capitol1", "Capitolul 1");
  const struct {
    const char* name;
    const char* text;
    float x;
    bool game;
  } firstElements[] = {{"1", "Lecția 1", -4.5f, false}, {"2", "Jocul 1", 0, true}, {"3", "Lecția 2", 4.5f, false}};
  for (const auto& e : firstElements)
    label(sprite(e.name, &first, {e.x, 0.5f, 0}, e.game ? gamePicture() : lessonPicture()), e.text, 5, Color::white());
  if (platform::SceneManager::isRegistered(SONG_SCENE)) {
    auto& song =
        sprite("Cantec", &first, {0, -2, 0}, PlaceholderSprites::roundedRectangle(260, 100, 20, {0.6f, 0.4f, 0.2f, 1}));
    song.addComponent<platform::BoxCollider2D>();
    label(song, "Cântec", 5, Color::white());
    song.addComponent<shell::SceneLoaderButton>().sceneToLoad = SONG_SCENE;
  }
  first.addComponent<chapters::CapButtonResolver>();

  // Chapter 2: a lesson set by hand and a game that reads its identity from its name.
  auto& second = capitol("Capitol2", "Capitolul 2");
  auto& part = sprite("Partea1", &second, {-2.5f, 0.5f, 0}, lessonPicture());
  label(part, "Lecția 1", 5, Color::white());
  auto& lesson = part.addComponent<chapters::Element>();
  lesson.type = chapters::CapElementType::LESSON;
  lesson.ElementID = 1;
  part.addComponent<platform::BoxCollider2D>();
  auto& joc = sprite("Joc1", &second, {2.5f, 0.5f, 0}, gamePicture());
  label(joc, "Jocul 1", 5, Color::white());
  joc.addComponent<chapters::Element>().tryToResolve = true;

  auto& marker = SceneObject::create("Indicator");
  auto& lessonMarker = sprite("LessonMarker", &marker, {0, 0, 0},
                              PlaceholderSprites::roundedRectangle(300, 220, 40, {1, 0.8f, 0.2f, 1}), "background1");
  auto& gameMarker =
      sprite("GameMarker", &marker, {0, 0, 0}, PlaceholderSprites::star(260, {1, 0.8f, 0.2f, 1}), "background1");
  lessonMarker.setActive(false);
  gameMarker.setActive(false);
  auto& indicator = marker.addComponent<chapters::InterfaceIndicator>();
  indicator.indicators = {&lessonMarker, &gameMarker};

  auto& back = sprite("Back", nullptr, {-7.6f, 4.1f, 0}, PlaceholderSprites::circle(110, {0.85f, 0.3f, 0.3f, 1}));
  back.addComponent<platform::BoxCollider2D>();
  label(back, "Înapoi", 3, Color::white());
  auto& play =
      sprite("Play", nullptr, {0, -3.5f, 0}, PlaceholderSprites::roundedRectangle(300, 120, 30, {0.3f, 0.7f, 0.4f, 1}));
  play.addComponent<platform::BoxCollider2D>();
  label(play, "Pornește", 6, Color::white());

  screen.capitols = {&first, &second};
  screen.indicator = &indicator;
  screen.backButton = &back;
  screen.playButton = &play;
  SceneObject::create("SceneInit").addComponent<shell::SceneInitMonitor>().InitDone();
}

}  // namespace scenes
