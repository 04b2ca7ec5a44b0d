/*
 * Builds a scene where a word is shown as a picture on a balloon and its parts are offered on
 * three clouds. A word is known by its index throughout: the names, the drawings, the parts and
 * the sound clips all follow one order, so a word added or moved must change in each of them.
 * build() creates the objects and gathers references to them in a content value, and addGame()
 * copies that value into the game component. The balloon is not made by build();
 * registerTemplates() registers its builder under the name that the content's template carries.
 */
#include "scenes/Game11Content.h"

#include <string>

#include "platform/physics/BoxCollider2D.h"
#include "platform/render/PlaceholderSprites.h"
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

// Word names in word order, as the balloon's pictures and the clouds' word children are named.
const std::array<const char*, 4> WORD_NAMES{"pisică", "căsuță", "ciupercă", "lopată"};
// Nearest to the reading point on the left, then outwards.
const std::array<Vec3, Game11Content::CLOUDS> CLOUD_PLACES{Vec3{-4.5f, -2.3f, 0}, Vec3{0, -2.3f, 0},
                                                           Vec3{4.5f, -2.3f, 0}};
const Color INK{0.20f, 0.20f, 0.45f, 1};

// One picture per word, drawn from shapes.
void drawWord(SceneObject& picture, size_t word) {
  // The number is the index in WORD_NAMES. Index 3 and anything above it falls to the default, so
  // a fifth word needs a case of its own to get its own picture.
  switch (word) {
    case 0: {  // a cat's head
      const Color fur{0.55f, 0.55f, 0.60f, 1};
      // The last argument layers the parts: the ears at 6 are partly covered by the head at 7, and
      // the eyes at 8 lie on top of it.
      part("EarL", picture, {-0.4f, 0.45f, 0}, PlaceholderSprites::triangle(50, 50, fur), 6);
      part("EarR", picture, {0.4f, 0.45f, 0}, PlaceholderSprites::triangle(50, 50, fur), 6);
      part("Head", picture, {0, 0, 0}, PlaceholderSprites::circle(120, fur), 7);
      part("EyeL", picture, {-0.22f, 0.1f, 0}, PlaceholderSprites::circle(18, {0.3f, 0.8f, 0.3f, 1}), 8);
      part("EyeR", picture, {0.22f, 0.1f, 0}, PlaceholderSprites::circle(18, {0.3f, 0.8f, 0.3f, 1}), 8);
      break;
    }
    case 1:  // a little house
      part("Roof", picture, {0, 0.45f, 0}, PlaceholderSprites::triangle(150, 70, {0.80f, 0.20f, 0.15f, 1}), 7);
      part("Walls", picture, {0, -0.15f, 0}, PlaceholderSprites::rectangle(120, 90, {0.95f, 0.85f, 0.60f, 1}), 6);
      part("Door", picture, {0, -0.3f, 0}, PlaceholderSprites::rectangle(30, 50, {0.45f, 0.30f, 0.15f, 1}), 7);
      break;
    case 2:  // a mushroom
      part("Stem", picture, {0, -0.35f, 0}, PlaceholderSprites::rectangle(40, 70, {0.98f, 0.95f, 0.85f, 1}), 6);
      part("Cap", picture, {0, 0.15f, 0}, PlaceholderSprites::circle(130, {0.85f, 0.15f, 0.15f, 1}), 7);
      part("Dot", picture, {-0.25f, 0.3f, 0}, PlaceholderSprites::circle(22, Color::white()), 8);
      part("Dot2", picture, {0.2f, 0.1f, 0}, PlaceholderSprites::circle(18, Color::white()), 8);
      break;
    default:  // a shovel
      part("Handle", picture, {0, 0.25f, 0}, PlaceholderSprites::rectangle(16, 110, {0.55f, 0.35f, 0.15f, 1}), 6);
      part("Blade", picture, {0, -0.45f, 0}, PlaceholderSprites::roundedRectangle(70, 70, 20, {0.6f, 0.6f, 0.65f, 1}),
           7);
      break;
  }
}

// The balloon: its colours are the first sequence, the word pictures the second.
void buildBalloon(SceneObject& root) {
  root.transform().setLocalPosition({0, 1.6f, 0});
  auto& colours = root.addComponent<ObjectSequence>();
  colours.startRandom = true;
  const std::array<Color, 3> looks{Color{0.95f, 0.45f, 0.45f, 1}, Color{0.45f, 0.65f, 0.95f, 1},
                                   Color{0.60f, 0.85f, 0.45f, 1}};
  // The three circles share one place and one layer, so the look is chosen by which child is
  // active, not by drawing order.
  for (size_t i = 0; i < looks.size(); ++i)
    colours.children.push_back(
        &part("Balon" + std::to_string(i + 1), root, {0, 0.5f, 0}, PlaceholderSprites::circle(260, looks[i]), 2));
  part("Rope", root, {0, -1.0f, 0}, PlaceholderSprites::rectangle(6, 60, {0.3f, 0.3f, 0.3f, 1}), 1);
  part("Basket", root, {0, -1.45f, 0}, PlaceholderSprites::roundedRectangle(90, 50, 10, {0.6f, 0.4f, 0.2f, 1}), 3);
  // The pictures hang on a child object so that their sequence stays apart from the colour
  // sequence on the root. The 0.5 offset is that of the coloured circles, which centres a picture
  // on the balloon.
  auto& picturesObject = SceneObject::create("Pictures", &root);
  picturesObject.transform().setLocalPosition({0, 0.5f, 0});
  auto& pictures = picturesObject.addComponent<ObjectSequence>();
  for (size_t w = 0; w < WORD_NAMES.size(); ++w) {
    auto& picture = SceneObject::create(WORD_NAMES[w], &picturesObject);
    drawWord(picture, w);
    // Pushed in word order, so child w of the sequence is the picture of word w.
    pictures.children.push_back(&picture);
  }
}

// A cloud: its selection mark first, then each word with its parts as text.
ObjectSequence& cloud(const std::string& name, SceneObject& parent, Vec3 at) {
  auto& o = SceneObject::create(name, &parent);
  o.transform().setLocalPosition(at);
  sprite(o, PlaceholderSprites::roundedRectangle(300, 150, 70, {0.97f, 0.98f, 1.0f, 1}), 5);
  // Matches the 300 by 150 pixel plate at 100 pixels to the unit; resize both together.
  o.addComponent<platform::BoxCollider2D>().setSize({3.0f, 1.5f});
  auto& words = o.addComponent<ObjectSequence>();
  // The mark is 40 pixels larger than the plate each way and one layer behind it, so when active
  // it shows as a 20-pixel rim. It is a child of the cloud but is not put in the `words` sequence,
  // whose indices therefore start at the first word.
  part("Mark", o, {0, 0, 0}, PlaceholderSprites::roundedRectangle(340, 190, 85, {1.0f, 0.60f, 0.10f, 1}), 4)
      .setActive(false);
  // Builds two nested sequences: the outer one selects the word, the inner one the part. Each
  // cloud gets all the parts of each word, so any cloud can show any part; word 2, part 1 is
  // "per".
  for (size_t w = 0; w < Game11Content::PARTS.size(); ++w) {
    auto& word = SceneObject::create(WORD_NAMES[w], &o);
    auto& parts = word.addComponent<ObjectSequence>();
    for (const char* text : Game11Content::PARTS[w])
      parts.children.push_back(&part(text, word, {0, 0, 0}, PlaceholderSprites::text(text, 80, INK), 7));
    words.children.push_back(&word);
  }
  return words;
}

}  // namespace

void Game11Content::registerTemplates() {
  platform::Templates::registerTemplate(BALLOON_TEMPLATE, buildBalloon);
  platform::Templates::registerTemplate(STARS_TEMPLATE, kit::buildStars);
}

Game11Content Game11Content::build() {
  kit::mainCamera({0.65f, 0.85f, 0.98f, 1});

  Game11Content content;
  kit::feedback(content);
  // Loaded in the order of WORDS, which is also the order of the pictures and of PARTS.
  content.Clips = kit::clips(WORDS);

  auto& sky = SceneObject::create("Clouds");
  // CLOUD_PLACES has exactly CLOUDS entries, so the index stays in range. The names count from 1.
  for (int i = 0; i < CLOUDS; ++i)
    content.clouds.push_back(&cloud("Cloud" + std::to_string(i + 1), sky, CLOUD_PLACES[static_cast<size_t>(i)]));

  content.checkButton = &kit::okButton({7.0f, -3.8f, 0});
  content.relistenButton = &kit::relistenButton();
  content.lifeHUD = &kit::hearts(LIVES);
  return content;
}

// Clips are shared with the content, and the object references point at what build() created, so
// this belongs to the same scene load. A field added to the content reaches the game only if it is
// copied here as well.
Games::Game11::BalloonWordGame& Game11Content::addGame(const Game11Content& content) {
  auto& game = SceneObject::create("BalloonWordGame").addComponent<Games::Game11::BalloonWordGame>();
  game.goodFXClip = content.goodFXClip;
  game.badFXClip = content.badFXClip;
  game.Clips = content.Clips;
  game.starsFX = content.starsFX;
  game.ballonTemplate = content.ballonTemplate;
  game.relistenButton = content.relistenButton;
  game.clouds = content.clouds;
  game.checkButton = content.checkButton;
  game.toAsk = content.toAsk;
  game.lifeHUD = content.lifeHUD;
  return game;
}

}  // namespace scenes
