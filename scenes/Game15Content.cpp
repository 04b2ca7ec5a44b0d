/*
 * Lays out ten letter papers, a mouse head, a replay button and the hearts, then hands them to a
 * new LetterPaperGame. build fills a Game15Content and addGame copies it into the component, so
 * build's result is what addGame expects. The stars template is registered separately and has to
 * be in place before build asks for the stars by that name. Papers, their letter sequences and
 * their found looks are parallel lists that share one index.
 */
#include "scenes/Game15Content.h"

#include <array>
#include <string>

#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/PlaceholderSprites.h"
#include "scenes/Mascots.h"
#include "scenes/SceneKit.h"

namespace scenes {

using kit::part;
using platform::Color;
using platform::PlaceholderSprites;
using platform::SceneObject;
using platform::Vec3;
using VyrUtils::Visual::ObjectSequence;

namespace {

// Two rows of five hold the ten PAPERS. The row test in build knows only two heights, so an
// eleventh paper would cover the sixth.
constexpr int PER_ROW = 5;

}  // namespace

void Game15Content::registerTemplates() { platform::Templates::registerTemplate(STARS_TEMPLATE, kit::buildStars); }

Game15Content Game15Content::build() {
  kit::mainCamera({0.90f, 0.94f, 0.98f, 1});
  Game15Content content;
  // Loaded directly, as this content has a clip for wrong answers but none for right ones.
  content.badFXClip = platform::AudioClip::load(BAD_FX);
  content.LetterClips = kit::clips(LETTER_CLIPS);
  content.starsFX = kit::starsFX(STARS_TEMPLATE);

  // Each picture drawn once and shared by all the papers showing it.
  const auto blank = PlaceholderSprites::roundedRectangle(170, 210, 16, {0.99f, 0.97f, 0.88f, 1});
  const auto foundLook = PlaceholderSprites::roundedRectangle(170, 210, 16, {0.65f, 0.90f, 0.60f, 1});
  // Sized from LETTERS, so a letter added there gets its picture without a change here;
  // LETTER_CLIPS needs the matching entry at the same index.
  std::array<std::shared_ptr<platform::Sprite>, std::size(LETTERS)> capitals;
  for (size_t l = 0; l < capitals.size(); ++l)
    capitals[l] = PlaceholderSprites::text(LETTERS[l], 120, {0.15f, 0.2f, 0.5f, 1});

  for (int i = 0; i < PAPERS; ++i) {
    // Paper index 7, for example, is column 2 of the lower row: x = -6.6 + 2.3 * 2 = -2.0, y =
    // -1.2.
    auto& paper =
        kit::spriteObject("Paper" + std::to_string(i + 1),
                          {-6.6f + 2.3f * static_cast<float>(i % PER_ROW), i < PER_ROW ? 1.5f : -1.2f, 0}, blank, 5);
    paper.addComponent<platform::BoxCollider2D>();
    auto& lettersObject = SceneObject::create("Letters", &paper);
    auto& sequence = lettersObject.addComponent<ObjectSequence>();
    // Every paper carries all the capitals in LETTERS order, so a letter's index means the same on
    // each paper and in LetterClips.
    for (size_t l = 0; l < capitals.size(); ++l)
      sequence.children.emplace_back(&part(LETTERS[l], lettersObject, {0, 0, 0}, capitals[l], 6));
    // These three lists must grow together, so that index i names the same paper in each. The
    // found look is one shared sprite entered once per paper.
    content.papers.emplace_back(&paper);
    content.letters.emplace_back(&sequence);
    content.paperSprites.push_back(foundLook);
  }
  content.mouseMouth = &kit::mouseHead({6.1f, 0.8f, 0}, {.head = 200,
                                                         .ear = 100,
                                                         .earAt = {0.8f, 0.85f},
                                                         .eye = 22,
                                                         .eyeAt = {0.35f, 0.3f},
                                                         .nose = 28,
                                                         .mouthY = -0.45f,
                                                         .mouthWidth = 64,
                                                         .smileWidth = 74,
                                                         .smileHeight = 34,
                                                         .smileRadius = 16,
                                                         .sadHeight = 28});
  content.relistenButton = &kit::outlinedButton("RelistenButton", {6.1f, -2.8f, 0}, {0.25f, 0.45f, 0.85f, 1}, "♪");
  content.lifeHUD = &kit::hearts(LIVES);
  return content;
}

Games::Game15::LetterPaperGame& Game15Content::addGame(const Game15Content& content) {
  auto& game = SceneObject::create("LetterPaperGame").addComponent<Games::Game15::LetterPaperGame>();
  game.badFXClip = content.badFXClip;
  game.starsFX = content.starsFX;
  game.paperSprites = content.paperSprites;
  game.LetterClips = content.LetterClips;
  game.papers = content.papers;
  game.letters = content.letters;
  game.mouseMouth = content.mouseMouth;
  game.relistenButton = content.relistenButton;
  game.lifeHUD = content.lifeHUD;
  game.toAsk = content.toAsk;
  return game;
}

}  // namespace scenes
