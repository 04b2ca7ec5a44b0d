/*
 * Assembles the seasons scene: one grid of cells per level with a marked path, a walker, season
 * cards, a direction arrow and a replay button. The tables at the top drive it, with PATHS
 * deciding which cells belong to a level's way and SEASONS giving walker and cards the same order.
 * registerTemplates has to come before build, which fetches the arrow prototype by name. build
 * returns a Game18Content of references, and addGame copies that into a new SeasonsGame.
 */
#include "scenes/Game18Content.h"

#include <array>
#include <string>
#include <utility>

#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/PlaceholderSprites.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/SceneKit.h"
#include "src/games/game18/ArrowType.h"
#include "src/games/game18/WayCell.h"

namespace scenes {

using Games::Game18::ArrowType;
using Games::Game18::GridWay;
using Games::Game18::WayCell;
using kit::part;
using kit::sprite;
using platform::Color;
using platform::PlaceholderSprites;
using platform::SceneObject;
using platform::Vec3;
using VyrUtils::Visual::ObjectSequence;

namespace {

// In the order of ArrowType.
constexpr std::array<const char*, Games::Game18::ARROW_TYPES> ARROWS{"→", "←", "↑", "↓"};

// The name is used for the objects and is also the text written under the card.
struct Season {
  const char* name;
  Color color;
};
// walker() and seasons() both loop over this table, so index i is the same season in the walker's
// looks and in the cards.
const std::array<Season, Game18Content::SEASONS> SEASONS{{
    {"Primăvara", {0.55f, 0.85f, 0.45f, 1}},
    {"Vara", {1.00f, 0.80f, 0.20f, 1}},
    {"Toamna", {0.85f, 0.45f, 0.15f, 1}},
    {"Iarna", {0.75f, 0.88f, 1.00f, 1}},
}};

// A level's path as (row, column) with the direction that enters each cell, the start first.
struct Step {
  int row;
  int col;
  // The move from the previous step to this one: in the second path, (0, 1) to (1, 1) goes one row
  // down, hence DOWN. The first step is entered from the left, where the character stands.
  ArrowType enters;
};
using ArrowType::DOWN;
using ArrowType::RIGHT;
using ArrowType::UP;
// Each path starts in column 0 and ends in column 4. Rows and columns are used directly as indexes
// into the grid, so they must stay below ROWS and COLS. A cell may appear just once in a path,
// because it stores a single direction and a second visit would overwrite the first.
const std::array<std::vector<Step>, Game18Content::LEVELS> PATHS{{
    {{1, 0, RIGHT}, {1, 1, RIGHT}, {1, 2, RIGHT}, {1, 3, RIGHT}, {1, 4, RIGHT}},
    {{0, 0, RIGHT}, {0, 1, RIGHT}, {1, 1, DOWN}, {2, 1, DOWN}, {2, 2, RIGHT}, {2, 3, RIGHT}, {2, 4, RIGHT}},
    {{3, 0, RIGHT}, {3, 1, RIGHT}, {2, 1, UP}, {1, 1, UP}, {1, 2, RIGHT}, {1, 3, RIGHT}, {0, 3, UP}, {0, 4, RIGHT}},
    {{2, 0, RIGHT}, {1, 0, UP}, {1, 1, RIGHT}, {1, 2, RIGHT}, {2, 2, DOWN}, {3, 2, DOWN}, {3, 3, RIGHT}, {3, 4, RIGHT}},
}};

// The grid's top-left cell; the character stands left of column 0, the season right of column 4.
constexpr Vec3 GRID_ORIGIN{-2.6f, 1.6f, 0};

// The two looks of a cell, drawn once for the whole scene and scaled up.
struct CellArt {
  std::shared_ptr<platform::Sprite> plain = PlaceholderSprites::roundedRectangle(60, 60, 10, {0.95f, 0.95f, 0.90f, 1});
  std::shared_ptr<platform::Sprite> visited =
      PlaceholderSprites::roundedRectangle(60, 60, 10, {0.98f, 0.85f, 0.35f, 1});
};

// The row object already carries the height, so only k moves the cell; r serves the name alone.
WayCell& cell(const CellArt& art, SceneObject& row, int r, int k) {
  auto& o = SceneObject::create("cell_" + std::to_string(r) + "_" + std::to_string(k), &row);
  o.transform().setLocalPosition({Game18Content::CELL * static_cast<float>(k), 0, 0});
  // Slightly smaller than the cell's pitch, so that neighbouring colliders don't touch.
  o.addComponent<platform::BoxCollider2D>().setSize({Game18Content::CELL * 0.95f, Game18Content::CELL * 0.95f});
  auto& looks = o.addComponent<WayCell>();
  // The order fixes the indexes: child 0 is the plain look, child 1 the visited one.
  for (const auto& [name, look] : {std::pair{"Plain", art.plain}, std::pair{"Visited", art.visited}}) {
    auto& child = part(name, o, {0, 0, 0}, look, 1);
    child.transform().setLocalScale({2, 2, 1});
    looks.children.emplace_back(&child);
  }
  return looks;
}

GridWay& level(const CellArt& art, int index) {
  auto& root = SceneObject::create("Level" + std::to_string(index + 1));
  root.transform().setLocalPosition(GRID_ORIGIN);
  // Keeps every cell by row and column, so that the path can be marked once the whole grid exists.
  std::array<std::array<WayCell*, Game18Content::COLS>, Game18Content::ROWS> cells{};
  for (int r = 0; r < Game18Content::ROWS; ++r) {
    auto& row = SceneObject::create("row" + std::to_string(r), &root);
    // Rows count downwards, hence the minus sign: row 0 is the top one.
    row.transform().setLocalPosition({0, -Game18Content::CELL * static_cast<float>(r), 0});
    for (int k = 0; k < Game18Content::COLS; ++k)
      cells[static_cast<size_t>(r)][static_cast<size_t>(k)] = &cell(art, row, r, k);
  }
  auto& grid = root.addComponent<GridWay>();
  // Cells are added in walking order, so wayCells[0] is the start and the last entry the end.
  // Cells off the path keep WayCell's defaults and don't enter the list.
  for (const Step& step : PATHS[static_cast<size_t>(index)]) {
    WayCell& c = *cells[static_cast<size_t>(step.row)][static_cast<size_t>(step.col)];
    c.isWayCell = true;
    c.cellArrowType = step.enters;
    grid.wayCells.emplace_back(&c);
  }
  // All levels are built on the same spot, so each starts inactive; otherwise their grids would
  // show on top of one another.
  root.setActive(false);
  return grid;
}

// One child per direction, in the order of ArrowType.
ObjectSequence& arrows(SceneObject& root, int pixels, Color color, int order) {
  auto& sequence = root.addComponent<ObjectSequence>();
  for (size_t i = 0; i < ARROWS.size(); ++i)
    sequence.children.emplace_back(
        &part("Arrow" + std::to_string(i), root, {0, 0, 0}, PlaceholderSprites::text(ARROWS[i], pixels, color), order));
  return sequence;
}

void buildArrow(SceneObject& root) { arrows(root, 60, {0.20f, 0.30f, 0.60f, 1}, 5); }

// A walker with a body, a head and a hat in each season's colour.
ObjectSequence& walker() {
  auto& root = SceneObject::create("Character");
  auto& looks = root.addComponent<ObjectSequence>();
  auto body = PlaceholderSprites::roundedRectangle(40, 60, 14, {0.35f, 0.45f, 0.75f, 1});
  auto head = PlaceholderSprites::circle(40, {1.00f, 0.85f, 0.70f, 1});
  for (const Season& season : SEASONS) {
    auto& look = SceneObject::create(season.name, &root);
    part("Body", look, {0, -0.2f, 0}, body, 6).transform().setLocalScale({1.5f, 1.5f, 1});
    part("Head", look, {0, 0.55f, 0}, head, 7).transform().setLocalScale({1.5f, 1.5f, 1});
    part("Hat", look, {0, 0.9f, 0}, PlaceholderSprites::triangle(40, 24, season.color), 8)
        .transform()
        .setLocalScale({1.5f, 1.5f, 1});
    looks.children.emplace_back(&look);
  }
  return looks;
}

// A card of each season, its colour and its name.
ObjectSequence& seasons() {
  auto& root = SceneObject::create("Seasons");
  auto& cards = root.addComponent<ObjectSequence>();
  for (const Season& season : SEASONS) {
    auto& card = SceneObject::create(season.name, &root);
    part("Card", card, {0, 0, 0}, PlaceholderSprites::roundedRectangle(50, 60, 10, season.color), 3)
        .transform()
        .setLocalScale({3, 3, 1});
    // The name hangs beside the card and not under it, so the card's threefold scale doesn't
    // enlarge the text or its offset.
    part("Name", card, {0, -1.2f, 0}, PlaceholderSprites::text(season.name, 32, {0.2f, 0.2f, 0.3f, 1}), 4);
    cards.children.emplace_back(&card);
  }
  return cards;
}

}  // namespace

void Game18Content::registerTemplates() {
  platform::Templates::registerTemplate(ARROW_TEMPLATE, buildArrow);
  platform::Templates::registerTemplate(STARS_TEMPLATE, kit::buildStars);
}

Game18Content Game18Content::build() {
  kit::mainCamera({0.85f, 0.93f, 0.85f, 1});

  Game18Content content;
  kit::feedback(content);
  content.Clips = kit::clips(CLIPS);
  // Refers to the registered prototype, which is separate from the visible "Arrow" object created
  // next.
  content.arrowTemplate = platform::Templates::get().prototypeComponent<ObjectSequence>(ARROW_TEMPLATE);

  auto& shown = SceneObject::create("Arrow");
  shown.transform().setLocalPosition({0, 3.6f, 0});
  content.arrow = &arrows(shown, 120, {0.80f, 0.20f, 0.20f, 1}, 5);

  // One set of cell pictures serves every level, so it is created outside the loop.
  const CellArt art;
  // gridWayLevels follows PATHS: index 0 is "Level1".
  for (int i = 0; i < LEVELS; ++i) content.gridWayLevels.emplace_back(&level(art, i));
  content.character = &walker();
  content.seasonSequence = &seasons();

  auto& relisten = kit::spriteButton("RelistenButton", {-7.0f, 3.8f, 0}, {0.30f, 0.50f, 0.85f, 1}).sceneObject();
  // A loudspeaker over the button, on the button's own layer.
  for (auto* piece :
       {&part("Speaker", relisten, {-0.12f, 0, 0}, PlaceholderSprites::rectangle(16, 20, Color::white()), 11),
        &part("Cone", relisten, {0.08f, 0, 0}, PlaceholderSprites::triangle(36, 24, Color::white()), 11)})
    piece->getComponent<platform::SpriteRenderer>()->setSortingLayerName("foreground1");
  // Found by name, so this has to follow the loop that creates the cone, and no other object in
  // the scene should be called "Cone". The quarter turn points the tip left at the speaker and
  // opens the wide side to the right.
  SceneObject::find("Cone")->transform().setLocalRotation(platform::Quat::euler(0, 0, 90));
  content.relistenButton = &relisten;
  content.lifeHUD = &kit::hearts(LIVES);
  return content;
}

Games::Game18::SeasonsGame& Game18Content::addGame(const Game18Content& content) {
  auto& game = SceneObject::create("SeasonsGame").addComponent<Games::Game18::SeasonsGame>();
  game.character = content.character;
  game.seasonSequence = content.seasonSequence;
  game.Clips = content.Clips;
  game.goodFXClip = content.goodFXClip;
  game.badFXClip = content.badFXClip;
  game.starsFX = content.starsFX;
  game.arrowTemplate = content.arrowTemplate;
  game.arrow = content.arrow;
  game.relistenButton = content.relistenButton;
  game.gridWayLevels = content.gridWayLevels;
  game.toAsk = content.toAsk;
  // build sets neither mixLevels nor toAsk, so both arrive with whatever Game18Content gives them
  // by default, unless the caller changes them in between.
  game.mixLevels = content.mixLevels;
  game.lifeHUD = content.lifeHUD;
  return game;
}

}  // namespace scenes
