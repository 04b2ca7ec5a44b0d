/*
 * Builds the dinosaur-eggs scene: four templates for things copied during play, and the fixed
 * objects such as the nest, buttons and hearts. An egg template carries three kinds of picture at
 * once, digits, letters and shapes, each kind a sequence of its own under the egg.
 * registerTemplates must come before build, which fetches prototypes by template name and works
 * out where the eggs go. addGame then passes the prototypes, positions, buttons and round limits
 * to a new DinoEggGame.
 */
#include "scenes/Game2Content.h"

#include <array>
#include <string>

#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/PlaceholderSprites.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/SceneKit.h"

namespace scenes {

using Games::Game2::DinoEgg;
using kit::part;
using kit::sprite;
using platform::Color;
using platform::PlaceholderSprites;
using platform::SceneObject;
using platform::Vec3;
using VyrUtils::Visual::ObjectSequence;

namespace {

const Color INK{0.25f, 0.20f, 0.45f, 1};
const Color SHELL{0.98f, 0.95f, 0.82f, 1};
const Vec3 EGG_SCALE{0.85f, 1.1f, 1};

// An oval child of `parent`: the egg's outline of circles stretched upwards.
SceneObject& oval(const std::string& name, SceneObject& parent, int diameter, Color color, int order) {
  auto& o = part(name, parent, {0, 0, 0}, PlaceholderSprites::circle(diameter, color), order);
  o.transform().setLocalScale(EGG_SCALE);
  return o;
}

// A kind child of the egg, its pictures a sequence that is also its saved component.
ObjectSequence& kindOfPictures(DinoEgg& egg, const std::string& name, int count,
                               const std::function<std::shared_ptr<platform::Sprite>(int)>& picture) {
  // Registers the kind in two lists of the egg, its object in `children` and its sequence in
  // `SavedComponents`. Both grow together, so an index means the same kind in either, and the
  // order of the calls in buildEgg fixes that index.
  auto& kind = SceneObject::create(name, &egg.sceneObject());
  auto& pictures = kind.addComponent<ObjectSequence>();
  pictures.NameOfComponentToSave = "ObjectSequence";
  // Pictures are numbered from 0, so in the digits kind "Cifre0" shows the digit 1 and "Cifre4"
  // the digit 5. Order 3 puts them over the shell at order 2.
  for (int i = 0; i < count; ++i) pictures.children.push_back(&part(name + std::to_string(i), kind, {}, picture(i), 3));
  egg.children.push_back(&kind);
  egg.SavedComponents.push_back(&pictures);
  return pictures;
}

void buildEgg(SceneObject& root) {
  auto& egg = root.addComponent<DinoEgg>();
  // The name matches the type of the components that kindOfPictures adds to SavedComponents.
  egg.NameOfComponentToSave = "ObjectSequence";
  root.addComponent<platform::BoxCollider2D>().setSize({1.3f, 1.65f});
  // The border is the same oval as the shell, but 172 pixels instead of 150 and one order lower,
  // so only a rim of it shows when active. It starts inactive, leaving a new egg unmarked.
  egg.border = &oval("Border", root, 172, {1.0f, 0.55f, 0.10f, 1}, 1);
  egg.border->setActive(false);
  oval("Shell", root, 150, SHELL, 2);

  // These arrays are static so that the lambdas below can read them without a capture. Their sizes
  // also set how many pictures each kind gets.
  static const std::array<const char*, 5> digits{"1", "2", "3", "4", "5"};
  static const std::array<const char*, 5> letters{"A", "M", "S", "E", "O"};
  // Digits, letters, shapes: this order has to stay in step with CLIPS, which lists the spoken
  // requests by kind.
  egg.Number = &kindOfPictures(egg, "Cifre", static_cast<int>(digits.size()),
                               [](int i) { return PlaceholderSprites::text(digits[static_cast<size_t>(i)], 70, INK); });
  egg.Letter = &kindOfPictures(egg, "Litere", static_cast<int>(letters.size()), [](int i) {
    return PlaceholderSprites::text(letters[static_cast<size_t>(i)], 70, {0.10f, 0.45f, 0.25f, 1});
  });
  egg.Shape = &kindOfPictures(egg, "Forme", 4, [](int i) -> std::shared_ptr<platform::Sprite> {
    const Color c{0.85f, 0.25f, 0.30f, 1};
    switch (i) {
      case 0: return PlaceholderSprites::circle(56, c);
      case 1: return PlaceholderSprites::triangle(64, 56, c);
      case 2: return PlaceholderSprites::star(64, c);
      default: return PlaceholderSprites::rectangle(54, 54, c);
    }
  });
}

// Two halves of a shell and the little dinosaur between them.
void buildOpenEgg(SceneObject& root) {
  // The sequence has a single child that groups the parts, so they show or hide as one picture.
  // Draw order gives the depth: the upper shell (2) lies behind the dinosaur (3), the lower shell
  // (5) in front of it and its eye.
  auto& open = root.addComponent<ObjectSequence>();
  auto& hatched = SceneObject::create("Hatched", &root);
  part("Dino", hatched, {0, 0.15f, 0}, PlaceholderSprites::circle(80, {0.35f, 0.70f, 0.30f, 1}), 3);
  part("Eye", hatched, {0.12f, 0.28f, 0}, PlaceholderSprites::circle(14, Color::black()), 4);
  part("LowerShell", hatched, {0, -0.35f, 0}, PlaceholderSprites::roundedRectangle(130, 70, 30, SHELL), 5);
  part("UpperShell", hatched, {-0.45f, 0.75f, 0}, PlaceholderSprites::triangle(90, 60, SHELL), 2)
      .transform()
      .setLocalRotation(platform::Quat::euler(0, 0, 25));
  open.children.push_back(&hatched);
}

void buildPoof(SceneObject& root) {
  kit::buildBurst(root, PlaceholderSprites::circle(64, {0.75f, 0.75f, 0.75f, 0.8f}),
                  {.duration = 0.2f, .lifetime = 0.5f, .speed = 1.5f, .size = 0.6f, .count = 12});
}

}  // namespace

void Game2Content::registerTemplates() {
  platform::Templates::registerTemplate(EGG_TEMPLATE, buildEgg);
  platform::Templates::registerTemplate(OPEN_EGG_TEMPLATE, buildOpenEgg);
  platform::Templates::registerTemplate(STARS_TEMPLATE, kit::buildStars);
  platform::Templates::registerTemplate(POOF_TEMPLATE, buildPoof);
}

Game2Content Game2Content::build() {
  kit::mainCamera({0.85f, 0.93f, 0.80f, 1});

  // The nest is 13.6 by 5.2 units. The eggs placed below have their centres at x -4.8, -1.6, 1.6
  // and 4.8 and at y 1.1 and -1.3, so they lie inside it, borders included. A change to their
  // spacing or to PLACES needs a matching change here.
  kit::spriteObject("Nest", {0, -0.1f, 0},
                    PlaceholderSprites::roundedRectangle(1360, 520, 120, {0.72f, 0.55f, 0.35f, 1}), -10);

  Game2Content content;
  kit::feedback(content);
  content.Clips = kit::clips(CLIPS);
  auto& templates = platform::Templates::get();
  // These three are prototypes to copy from, not objects placed in the scene, and each lookup
  // needs its template registered already.
  content.poofFX = templates.prototypeComponent<VyrUtils::Visual::ParticleSystemCleaner>(POOF_TEMPLATE);
  content.openEggTemplate = templates.prototypeComponent<ObjectSequence>(OPEN_EGG_TEMPLATE);
  content.eggTemplate = templates.prototypeComponent<DinoEgg>(EGG_TEMPLATE);

  // Two rows of four in the nest, far enough apart that the borders never touch.
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < PLACES / 2; ++column)
      content.eggsOPositions.push_back(
          {-4.8f + 3.2f * static_cast<float>(column), 1.1f - 2.4f * static_cast<float>(row), 0});

  content.checkButton = &kit::okButton({7.0f, -3.6f, 0});
  content.relistenButton = &kit::relistenButton();
  content.lifeHUD = &kit::hearts(LIVES);
  return content;
}

Games::Game2::DinoEggGame& Game2Content::addGame(const Game2Content& content) {
  auto& game = SceneObject::create("DinoEggGame").addComponent<Games::Game2::DinoEggGame>();
  game.goodFXClip = content.goodFXClip;
  game.badFXClip = content.badFXClip;
  game.Clips = content.Clips;
  game.starsFX = content.starsFX;
  game.poofFX = content.poofFX;
  game.eggsOPositions = content.eggsOPositions;
  game.checkButton = content.checkButton;
  game.openEggTemplate = content.openEggTemplate;
  game.eggTemplate = content.eggTemplate;
  game.relistenButton = content.relistenButton;
  game.rounds = content.rounds;
  game.goodEggsMin = content.goodEggsMin;
  game.goodEggsMax = content.goodEggsMax;
  game.lifeHUD = content.lifeHUD;
  return game;
}

}  // namespace scenes
