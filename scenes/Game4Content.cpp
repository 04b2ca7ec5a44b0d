/*
 * Builds the castle scene: the castle, a flag on each tower, the characters, two digit cards and
 * the sign buttons, with crown and shield designs registered as templates. Flags and design pieces
 * get their symbols from symbolSequence, so a symbol index means the same picture on both. Much of
 * the drawing goes through block and halfDrawn, which enlarge small sprites by scaling their
 * objects. build collects references in a Game4Content, and addGame copies them into a new
 * CastleMathGame.
 */
#include "scenes/Game4Content.h"

#include <array>
#include <string>
#include <utility>

#include "platform/physics/BoxCollider2D.h"
#include "platform/render/PlaceholderSprites.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/SceneKit.h"

namespace scenes {

using kit::part;
using kit::sprite;
using platform::Color;
using platform::PlaceholderSprites;
using platform::SceneObject;
using platform::Vec3;
using VyrUtils::Visual::ObjectSequence;

namespace {

const Color STONE{0.62f, 0.62f, 0.66f, 1};
const Color DARK_STONE{0.45f, 0.45f, 0.50f, 1};
const Color GOLD{0.96f, 0.80f, 0.22f, 1};
const Color STEEL{0.30f, 0.45f, 0.75f, 1};

// A plain block `size` units across: a few pixels stretched, since a big sprite costs its every pixel.
SceneObject& block(const std::string& name, SceneObject& parent, Vec3 at, platform::Vec2 size, Color color, int order) {
  constexpr int PIXELS = 8;
  auto& o = part(name, parent, at, PlaceholderSprites::rectangle(PIXELS, PIXELS, color), order);
  // At 100 pixels to a unit, a wall 15 units wide is 1500 pixels, so its 8-pixel sprite is scaled
  // by 187.5. Children would inherit that stretch, so whatever belongs on a block is added beside
  // it, as the flag symbols are.
  o.transform().setLocalScale({size.x * 100 / PIXELS, size.y * 100 / PIXELS, 1});
  return o;
}

// Drawn at half size and shown at full size: placeholder edges need no more.
SceneObject& halfDrawn(const std::string& name, SceneObject& parent, Vec3 at, std::shared_ptr<platform::Sprite> s,
                       int order) {
  auto& o = part(name, parent, at, std::move(s), order);
  // The doubling lives in the object's scale: a caller may still rotate the result, but setting
  // its scale anew would undo it.
  o.transform().setLocalScale({2, 2, 1});
  return o;
}

// Star, heart, circle and diamond, `size` pixels across, each in a colour of its own.
SceneObject& buildSymbol(SceneObject& parent, int symbol, int size, int order) {
  static const std::array<const char*, Game4Content::SYMBOLS> NAMES{"Star", "Heart", "Circle", "Diamond"};
  // The circle and the diamond are drawn smaller than the star and the heart. For size 52, half is
  // 26, the circle gets 20 pixels and the square 15, shown at 40 and 30; turned by 45 degrees, the
  // square is about 42 across.
  const int half = size / 2;
  std::shared_ptr<platform::Sprite> drawn;
  switch (symbol) {
    case 0: drawn = PlaceholderSprites::star(half, {0.85f, 0.30f, 0.05f, 1}); break;
    case 1: drawn = PlaceholderSprites::heart(half, {0.85f, 0.10f, 0.20f, 1}); break;
    case 2: drawn = PlaceholderSprites::circle(half * 4 / 5, {0.15f, 0.55f, 0.20f, 1}); break;
    default: drawn = PlaceholderSprites::rectangle(half * 3 / 5, half * 3 / 5, {0.55f, 0.20f, 0.70f, 1}); break;
  }
  auto& o = halfDrawn(NAMES[static_cast<size_t>(symbol)], parent, {0, 0, 0}, std::move(drawn), order);
  if (symbol == 3) o.transform().setLocalRotation(platform::Quat::euler(0, 0, 45));
  return o;
}

ObjectSequence& symbolSequence(SceneObject& o, int size, int order) {
  auto& sequence = o.addComponent<ObjectSequence>();
  // Children are added in symbol order, matching both the switch and NAMES in buildSymbol, and
  // none is hidden here.
  for (int symbol = 0; symbol < Game4Content::SYMBOLS; ++symbol) {
    sequence.children.emplace_back(&buildSymbol(o, symbol, size, order));
  }
  return sequence;
}

// Nine pieces in three rows on the design's face; the root holds no sequence of its own.
void addPieces(SceneObject& root, Vec3 centre) {
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      // Names run from 1, left to right and top to bottom: row 1, column 1 is "Piece5", exactly on
      // `centre`, while "Piece1" lies 0.75 to its left and 0.62 above. At 52 pixels a symbol fits
      // within that spacing.
      auto& piece = SceneObject::create("Piece" + std::to_string(row * 3 + column + 1), &root);
      piece.transform().setLocalPosition(
          centre + Vec3{0.75f * static_cast<float>(column - 1), 0.62f * static_cast<float>(1 - row), 0});
      symbolSequence(piece, 52, 6);
    }
}

void buildCrown(SceneObject& root) {
  // The band is 3 by 2 units and reaches up to y 0.75. The spikes start at 0.65, so they overlap
  // it without a gap, and the outer two end flush with its sides.
  halfDrawn("Band", root, {0, -0.25f, 0}, PlaceholderSprites::roundedRectangle(150, 100, 10, GOLD), 2);
  for (int spike = -1; spike <= 1; ++spike)
    halfDrawn("Spike", root, {1.05f * static_cast<float>(spike), 1.05f, 0}, PlaceholderSprites::triangle(45, 40, GOLD),
              2);
  addPieces(root, {0, -0.25f, 0});
}

void buildShield(SceneObject& root) {
  halfDrawn("Face", root, {0, 0.1f, 0}, PlaceholderSprites::roundedRectangle(145, 110, 15, STEEL), 2);
  // The triangle is turned upside down to point downwards. It has the width of the face and
  // overlaps its lower edge, so the two read as one shape.
  halfDrawn("Point", root, {0, -1.25f, 0}, PlaceholderSprites::triangle(145, 40, STEEL), 2)
      .transform()
      .setLocalRotation(platform::Quat::euler(0, 0, 180));
  // The pieces are centred on the face, not on the root, so a change to the height of the face has
  // to be made here too.
  addPieces(root, {0, 0.1f, 0});
}

// A body, a head and something that tells the four apart: a crown, a helmet, a veil, a wizard's hat.
void buildCharacter(SceneObject& o, int who) {
  // Indexed by character. The veil and the hat reuse entries 1 and 3, so recolouring those clothes
  // recolours the headgear as well.
  static const std::array<Color, Game4Content::CHARACTERS> CLOTHES{
      {{0.80f, 0.15f, 0.20f, 1}, {0.95f, 0.55f, 0.75f, 1}, {0.40f, 0.45f, 0.55f, 1}, {0.35f, 0.25f, 0.70f, 1}}};
  const Color skin{0.98f, 0.82f, 0.68f, 1};
  halfDrawn("Body", o, {0, -0.7f, 0},
            PlaceholderSprites::roundedRectangle(65, 90, 20, CLOTHES[static_cast<size_t>(who)]), 3);
  halfDrawn("Head", o, {0, 0.55f, 0}, PlaceholderSprites::circle(50, skin), 4);
  part("Eyes", o, {0, 0.6f, 0}, PlaceholderSprites::text("• •", 30, Color::black()), 5);
  switch (who) {
    case 0: halfDrawn("Crown", o, {0, 1.15f, 0}, PlaceholderSprites::triangle(45, 25, GOLD), 5); break;
    case 1: halfDrawn("Veil", o, {0, 1.25f, 0}, PlaceholderSprites::triangle(35, 55, CLOTHES[1]), 5); break;
    case 2: block("Helmet", o, {0, 1.0f, 0}, {1.1f, 0.4f}, DARK_STONE, 5); break;
    default: halfDrawn("Hat", o, {0, 1.3f, 0}, PlaceholderSprites::triangle(50, 65, CLOTHES[3]), 5); break;
  }
}

ObjectSequence& digits(const std::string& name, Vec3 at) {
  auto& o = SceneObject::create(name);
  o.transform().setPosition(at);
  block("Card", o, {0, 0, 0}, {1.5f, 1.7f}, Color::white(), 8);
  auto& sequence = o.addComponent<ObjectSequence>();
  // Number n sits at index n - 1, so 7 is children[6], and there is no zero. The white card is a
  // child of the object but not of the sequence, which keeps it out of the choice of digit.
  for (int number = 1; number <= 9; ++number)
    sequence.children.emplace_back(&part(std::to_string(number), o, {0, 0, 0},
                                         PlaceholderSprites::text(std::to_string(number), 120, {0.2f, 0.2f, 0.4f, 1}),
                                         9));
  return sequence;
}

// A coloured button with its sign and a collider; the game makes it clickable.
SceneObject& signButton(const std::string& name, const std::string& sign, Vec3 at, Color color) {
  auto& o = SceneObject::create(name);
  o.transform().setPosition(at);
  sprite(o, PlaceholderSprites::roundedRectangle(55, 55, 15, color), 10);
  // The scale is on the button itself, so the sign added below is doubled with it, and the
  // 55-pixel square shows 1.1 units wide.
  o.transform().setLocalScale({2, 2, 1});
  o.addComponent<platform::BoxCollider2D>();
  part("Sign", o, {0, 0, 0}, PlaceholderSprites::text(sign, 45, Color::white()), 11);
  return o;
}

void buildCastle() {
  auto& castle = SceneObject::create("Castle");
  block("Wall", castle, {0, -0.6f, 0}, {15, 6.4f}, STONE, -10);
  // The roofs start a little below the tops of the towers, so no gap shows between them. build
  // hangs its flags at the same two x values; move both together.
  for (float x : {-6.9f, 6.9f}) {
    block("Tower", castle, {x, -0.9f, 0}, {2.2f, 7.0f}, DARK_STONE, -9);
    halfDrawn("Roof", castle, {x, 2.87f, 0}, PlaceholderSprites::triangle(130, 55, {0.65f, 0.2f, 0.2f, 1}), -9);
  }
  // Drawn at -8, in front of the towers at -9, so the grass covers their feet.
  block("Grass", castle, {0, -4.6f, 0}, {18, 0.9f}, {0.45f, 0.75f, 0.35f, 1}, -8);
}

}  // namespace

void Game4Content::registerTemplates() {
  platform::Templates::registerTemplate(CROWN_TEMPLATE, buildCrown);
  platform::Templates::registerTemplate(SHIELD_TEMPLATE, buildShield);
  platform::Templates::registerTemplate(STARS_TEMPLATE, kit::buildStars);
}

Game4Content Game4Content::build() {
  kit::mainCamera({0.78f, 0.90f, 0.98f, 1});
  buildCastle();

  Game4Content content;
  kit::feedback(content);

  // A flag on each tower.
  for (float x : {-6.9f, 6.9f}) {
    // The sign of x gives the name, and the left flag comes first in `simbols`. Cloth at -7 and
    // symbol at -6 continue the castle's draw order, which ends at -8.
    auto& flag = SceneObject::create(x < 0 ? "FlagLeft" : "FlagRight");
    flag.transform().setPosition({x, 1.6f, 0});
    block("Cloth", flag, {0, 0, 0}, {1.1f, 0.8f}, Color::white(), -7);
    content.simbols.emplace_back(&symbolSequence(flag, 60, -6));
  }

  auto& characterObject = SceneObject::create("Character");
  characterObject.transform().setPosition({-5.6f, -2.2f, 0});
  auto& characters = characterObject.addComponent<ObjectSequence>();
  // The index passed to buildCharacter is also the child's place in the sequence; only the object
  // names count from 1.
  for (int who = 0; who < CHARACTERS; ++who) {
    auto& child = SceneObject::create("Character" + std::to_string(who + 1), &characterObject);
    buildCharacter(child, who);
    characters.children.emplace_back(&child);
  }
  content.character = &characters;

  // The heights are read from the content, which also hands elementPosition1 and elementPosition2
  // to the game, so each digit card stays level with its element if those change.
  content.topNumber = &digits("TopNumber", {-2.9f, content.elementPosition1.y, 0});
  content.bottomNumber = &digits("BottomNumber", {-2.9f, content.elementPosition2.y, 0});
  content.buttons = {&signButton(PLUS, "+", {2.8f, -1.75f, 0}, {0.20f, 0.65f, 0.30f, 1}),
                     &signButton(MINUS, "−", {2.8f, -3.05f, 0}, {0.85f, 0.35f, 0.20f, 1})};
  // Placed at y -2.4, halfway between plus and minus.
  auto& check = signButton(CHECK, "✓", {4.5f, -2.4f, 0}, {0.20f, 0.45f, 0.85f, 1});
  // signButton leaves a button active, so this one is hidden explicitly; the game gets a reference
  // to it and can still show it.
  check.setActive(false);
  content.checkButton = &check;
  content.lifeHUD = &kit::hearts(LIVES);
  return content;
}

// Crown, shield and the two element positions pass through as the content holds them, since build
// assigns none of them. A caller can still adjust fields such as toAsk before this call.
Games::Game4::CastleMathGame& Game4Content::addGame(const Game4Content& content) {
  auto& game = SceneObject::create("CastleMathGame").addComponent<Games::Game4::CastleMathGame>();
  game.goodFXClip = content.goodFXClip;
  game.badFXClip = content.badFXClip;
  game.starsFX = content.starsFX;
  game.elementPosition1 = content.elementPosition1;
  game.elementPosition2 = content.elementPosition2;
  game.crown = content.crown;
  game.shield = content.shield;
  game.simbols = content.simbols;
  game.character = content.character;
  game.topNumber = content.topNumber;
  game.bottomNumber = content.bottomNumber;
  game.checkButton = content.checkButton;
  game.buttons = content.buttons;
  game.lifeHUD = content.lifeHUD;
  game.toAsk = content.toAsk;
  return game;
}

}  // namespace scenes
