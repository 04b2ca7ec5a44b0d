/*
 * Builds the chapter selection screen: two chapter objects with their elements, an indicator with
 * two markers, and the back and play buttons. The helpers make the pictures and names, while
 * build() adds the components that give elements their identity and finally hands everything to
 * CapitolInterface. Both chapters and both markers are left inactive, so showing them is up to the
 * components.
 */
#include "scenes/CapitolContent.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/PlaceholderSprites.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"
#include "src/chapters/CapButtonResolver.h"
#include "src/chapters/CapitolInterface.h"
#include "src/chapters/Element.h"
#include "src/chapters/InterfaceIndicator.h"
#include "src/shell/SceneInitMonitor.h"
#include "src/shell/buttons/SceneLoaderButton.h"

namespace scenes {

using platform::Color;
using platform::PlaceholderSprites;
using platform::SceneObject;

namespace {

const Color LESSON{0.2f, 0.45f, 0.75f, 1};
const Color GAME{0.35f, 0.6f, 0.35f, 1};
const Color MARKER{1, 0.8f, 0.2f, 1};

// A chapter's object, hidden until the screen shows it, with its title.
SceneObject& capitol(const char* name, const char* title) {
  auto& o = SceneObject::create(name);
  kit::title(title, {0, 3.4f, 0}, 10).transform().setParent(&o.transform());
  o.setActive(false);
  return o;
}

// An element's picture and name; its identity and collider come from the element's own rules.
SceneObject& element(const char* name, SceneObject& capitol, float x, bool game, const char* text) {
  // `game` decides only the picture, a circle or a rounded card. It is not stored, so the
  // element's type has to be set or resolved separately and must agree with it.
  auto picture =
      game ? PlaceholderSprites::circle(180, GAME) : PlaceholderSprites::roundedRectangle(260, 180, 30, LESSON);
  auto& o = kit::part(name, capitol, {x, 0.5f, 0}, std::move(picture));
  o.getComponent<platform::SpriteRenderer>()->setSortingLayerName("foreground");
  kit::label(o, text, 5);
  return o;
}

// Markers are larger than what they mark: 300 by 220 against a lesson's 260 by 180 leaves 20 on
// each side. They sit on another sorting layer than the elements and start hidden.
SceneObject& marker(const char* name, SceneObject& indicator, std::shared_ptr<platform::Sprite> picture) {
  auto& o = kit::part(name, indicator, {0, 0, 0}, std::move(picture));
  o.getComponent<platform::SpriteRenderer>()->setSortingLayerName("background1");
  o.setActive(false);
  return o;
}

}  // namespace

void CapitolContent::build() {
  kit::mainCamera({0.85f, 0.92f, 0.98f, 1});
  auto& screen = SceneObject::create("CapitolInterface").addComponent<chapters::CapitolInterface>();
  screen.skipNoneVisual = true;

  // Chapter 1: numbered by the resolver into lesson 1, game 1 and lesson 2.
  auto& first = capitol("Capitol1", "Capitolul 1");
  // These match chapter 1 in ChaptersContent, which holds a lesson, a game with its intro, and
  // another lesson. The intro movie has no element, so four actions give three elements. A change
  // to one side needs the same change to the other.
  element("1", first, -4.5f, false, "Lecția 1");
  element("2", first, 0, true, "Jocul 1");
  element("3", first, 4.5f, false, "Lecția 2");
  if (findScene(SONG_SCENE))
    kit::plateButton("Cantec", {0, -2, 0}, PlaceholderSprites::roundedRectangle(260, 100, 20, {0.6f, 0.4f, 0.2f, 1}),
                     "Cântec", 5, &first)
        .addComponent<shell::SceneLoaderButton>()
        .sceneToLoad = SONG_SCENE;
  // Added after the elements, so they are already children of the chapter when the resolver
  // arrives.
  first.addComponent<chapters::CapButtonResolver>();

  // Chapter 2: a lesson set by hand and a game that reads its identity from its name.
  auto& second = capitol("Capitol2", "Capitolul 2");
  auto& part = element("Partea1", second, -2.5f, false, "Lecția 1");
  auto& lesson = part.addComponent<chapters::Element>();
  lesson.type = chapters::CapElementType::LESSON;
  lesson.ElementID = 1;
  // Added by hand here, as this lesson goes through neither the resolver nor tryToResolve.
  part.addComponent<platform::BoxCollider2D>();
  element("Joc1", second, 2.5f, true, "Jocul 1").addComponent<chapters::Element>().tryToResolve = true;

  auto& indicatorObject = SceneObject::create("Indicator");
  auto& lessonMarker =
      marker("LessonMarker", indicatorObject, PlaceholderSprites::roundedRectangle(300, 220, 40, MARKER));
  auto& gameMarker = marker("GameMarker", indicatorObject, PlaceholderSprites::star(260, MARKER));
  auto& indicator = indicatorObject.addComponent<chapters::InterfaceIndicator>();
  // Lesson marker at index 0, game marker at index 1; the indicator receives them by position, so
  // keep this order.
  indicator.indicators = {&lessonMarker, &gameMarker};

  auto& back =
      kit::plateButton("Back", {-7.6f, 4.1f, 0}, PlaceholderSprites::circle(110, {0.85f, 0.3f, 0.3f, 1}), "Înapoi", 3);
  auto& play = kit::plateButton(
      "Play", {0, -3.5f, 0}, PlaceholderSprites::roundedRectangle(300, 120, 30, {0.3f, 0.7f, 0.4f, 1}), "Pornește", 6);

  // Position in this list is the chapter's index, counted from 0. The screen component was added
  // at the start of build() and has had no chapters until now.
  screen.capitols = {&first, &second};
  screen.indicator = &indicator;
  screen.backButton = &back;
  screen.playButton = &play;
  SceneObject::create("SceneInit").addComponent<shell::SceneInitMonitor>().InitDone();
}

}  // namespace scenes
