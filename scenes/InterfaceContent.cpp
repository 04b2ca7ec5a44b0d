/*
 * Lays out the main menu from top to bottom: title, chapter buttons, rows of game buttons, links
 * and a close button. Game and notebook buttons depend on findScene(), so the menu follows the set
 * of scenes in the app, while the intro button is added unconditionally. After the buttons come
 * the manager with the menu's sounds and then the dialogs, which need the camera made at the
 * start. Reporting the scene as initialised is the last step, when everything else has been
 * created.
 */
#include "scenes/InterfaceContent.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/PlaceholderSprites.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/InterfaceDialogsContent.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"
#include "src/chapters/CapButton.h"
#include "src/shell/SceneInitMonitor.h"
#include "src/shell/buttons/ClickableButton.h"
#include "src/shell/buttons/FolderButton.h"
#include "src/shell/buttons/GameButton.h"
#include "src/shell/buttons/InterfaceClickableButton.h"
#include "src/shell/buttons/InterfaceClickableObjectsManager.h"
#include "src/shell/buttons/InterfaceCloseButton.h"
#include "src/shell/buttons/PlayStoreButton.h"
#include "src/shell/buttons/SceneLoaderButton.h"
#include "src/shell/buttons/SiteButton.h"

namespace scenes {

using platform::Color;
using platform::PlaceholderSprites;
using platform::SceneObject;
using platform::Vec3;

namespace {

const Color CREAM{0.98f, 0.93f, 0.80f, 1};

// The hover highlight comes first among the children, as the game buttons expect.
SceneObject& gameButton(const std::string& name, Vec3 at, const std::string& text) {
  auto& o = SceneObject::create(name);
  o.transform().setPosition(at);
  // This part has to be created before the label below, or it would no longer be the first child.
  auto& highlight = kit::part("Highlight", o, {0, 0, 0}, PlaceholderSprites::circle(170, {1, 0.85f, 0.3f, 1}));
  // The highlight is on "background1" and the plate on "foreground", a later layer, so the
  // 170-wide circle shows only as a ring around the 140-wide plate.
  highlight.getComponent<platform::SpriteRenderer>()->setSortingLayerName("background1");
  // It starts hidden, as no pointer is over the button yet.
  highlight.setActive(false);
  kit::sprite(o, PlaceholderSprites::circle(140, {0.35f, 0.6f, 0.35f, 1})).setSortingLayerName("foreground");
  o.addComponent<platform::BoxCollider2D>();
  kit::label(o, text, 3);
  o.addComponent<shell::GameButton>();
  o.addComponent<shell::InterfaceClickableButton>();
  return o;
}

}  // namespace

void InterfaceContent::build() {
  auto& camera = kit::mainCamera(CREAM);

  auto& title = kit::title("Caiet", {0, 3.6f, 0}, 14);
  // The title gets a collider of its own because it is clickable as well as being a heading.
  title.addComponent<platform::BoxCollider2D>().setSize({4, 1.4f});
  title.addComponent<shell::ClickableButton>();

  const Color chapterBlue{0.2f, 0.45f, 0.75f, 1};
  const struct {
    const char* name;
    const char* text;
    float x;
  } chapterButtons[] = {{"intro", "Introducere", -4.5f}, {"cap1", "Capitolul 1", 0}, {"cap2", "Capitolul 2", 4.5f}};
  for (const auto& b : chapterButtons) {
    // The object's name is the chapter's key, such as "cap1", and the visible caption is separate.
    // The contents dialog gives its chapter buttons names of the same form, with the same
    // CapButton component.
    auto& o = kit::plateButton(b.name, {b.x, 1.2f, 0}, PlaceholderSprites::roundedRectangle(360, 140, 30, chapterBlue),
                               b.text);
    o.addComponent<chapters::CapButton>();
    o.addComponent<shell::InterfaceClickableButton>();
  }

  // The games rows: the intro, then each game whose scene the app has, ten to a row, so all
  // eighteen fit in two rows above the links.
  kit::title("Jocuri", {0, -0.15f, 0}, 6).setName("GamesTitle");
  // Each pair is an object name and a caption. The names are built from GameButton's own
  // constants, so they stay in step with what that class defines.
  std::vector<std::pair<std::string, std::string>> games{{shell::GameButton::INTRO, "Intro"}};
  // Numbers without a scene are skipped and leave no gap: if game 2 were absent, game 3 would take
  // the place right after game 1.
  for (int n = 1; n <= LAST_GAME; ++n)
    if (findScene(shell::GameButton::GAME_SCENE_PREFIX + std::to_string(n)))
      games.emplace_back(shell::GameButton::GAME_PREFIX + std::to_string(n), "Jocul " + std::to_string(n));
  constexpr int PER_ROW = 10;
  constexpr float SPACING = 1.6f;
  for (size_t i = 0; i < games.size(); ++i) {
    const size_t row = i / PER_ROW, column = i % PER_ROW;
    // A short last row is centred by its own count. With all 19 entries, row 0 holds ten from x =
    // -7.2 to 7.2, and row 1 holds nine from -6.4 to 6.4 at y = -2.8. The unsigned subtraction
    // can't wrap, since row * PER_ROW is at most i, which is below games.size(); a row therefore
    // has at least one entry.
    const size_t inRow = std::min<size_t>(PER_ROW, games.size() - row * PER_ROW);
    const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * SPACING;
    gameButton(games[i].first, {x, -1.35f - 1.45f * static_cast<float>(row), 0}, games[i].second);
  }

  const Color linkGray{0.45f, 0.45f, 0.5f, 1};
  kit::plateButton("Site", {-6.5f, -4.2f, 0}, PlaceholderSprites::roundedRectangle(220, 90, 20, linkGray), "Site", 4)
      .addComponent<shell::SiteButton>();
  kit::plateButton("PlayStore", {-4, -4.2f, 0}, PlaceholderSprites::roundedRectangle(220, 90, 20, linkGray), "Magazin",
                   4)
      .addComponent<shell::PlayStoreButton>();
  kit::plateButton("Folder", {-1.5f, -4.2f, 0}, PlaceholderSprites::roundedRectangle(220, 90, 20, linkGray), "Resurse",
                   4)
      .addComponent<shell::FolderButton>();
  // The scene name doubles as the button's object name, so the two can't drift apart.
  if (findScene(NOTEBOOK_SCENE))
    kit::plateButton(NOTEBOOK_SCENE, {6, -4.2f, 0}, PlaceholderSprites::roundedRectangle(260, 100, 20, chapterBlue),
                     "Revista")
        .addComponent<shell::SceneLoaderButton>();
  kit::plateButton("Close", {8.1f, 4.3f, 0}, PlaceholderSprites::circle(90, {0.85f, 0.25f, 0.25f, 1}), "X")
      .addComponent<shell::InterfaceCloseButton>();

  // This local shares its name with the namespace kit. A later kit:: would still find the
  // namespace, because lookup before :: ignores variables.
  auto& kit =
      SceneObject::create("InterfaceClickableObjectsManager").addComponent<shell::InterfaceClickableObjectsManager>();
  kit.occurrenceType = shell::InterfaceClickableObjectsManager::OccurrenceType::FADE;
  kit.enterFXClip = platform::AudioClip::load(ENTER_FX);
  kit.clickFXClip = platform::AudioClip::load(CLICK_FX);
  kit.backgroundClip = platform::AudioClip::load(BACKGROUND);
  kit.onLoadClip = platform::AudioClip::load(ON_LOAD);
  kit.backgroundVolume = 0.3f;
  kit.buttonMouseEnterVolume = 0.6f;
  kit.onLoadSoundclipVolume = 0.8f;

  // The dialogs' canvases are attached to this scene's camera. The returned MainInterface isn't
  // needed here.
  InterfaceDialogsContent::build(camera);

  // Keep this last: anything built after it would be created once the scene had already been
  // reported as ready.
  SceneObject::create("SceneInit").addComponent<shell::SceneInitMonitor>().InitDone();
}

}  // namespace scenes
