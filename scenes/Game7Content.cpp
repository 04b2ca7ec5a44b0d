/*
 * Builds the picture-letter scene: a place for the picture in question, a button to hear the word
 * again, circles carrying letters, a friend with three faces and the lives. The pictures are a
 * template that questions copy, while the other objects are built straight into the scene.
 * Pictures, card texts and spoken clips all follow the order of WORDS, so one index ties them
 * together. registerTemplates comes first, then build, which looks the pictures up, then addGame
 * with the result.
 */
#include "scenes/Game7Content.h"

#include <string>

#include "platform/core/Templates.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/PlaceholderSprites.h"
#include "platform/render/Sprite.h"
#include "platform/text/Utf8.h"
#include "scenes/Mascots.h"
#include "scenes/SceneKit.h"
#include "src/gamekit/ObjectResetter.h"

namespace scenes {

using Games::Game7::MipoImageLetterGame;
using kit::part;
using kit::sprite;
using platform::Color;
using platform::PlaceholderSprites;
using platform::SceneObject;
using platform::Sprite;
using platform::Vec3;
using VyrUtils::Visual::ObjectSequence;

namespace {

constexpr Color INK{0.15f, 0.15f, 0.35f, 1};
// Paired by index with the names in COLOURS, whose size it takes, so a colour moved in one list
// has to move in the other.
constexpr std::array<Color, Game7Content::COLOURS.size()> COLOUR_VALUES{{
    {0.90f, 0.25f, 0.25f, 1},
    {0.25f, 0.50f, 0.90f, 1},
    {0.30f, 0.75f, 0.35f, 1},
    {0.98f, 0.60f, 0.15f, 1},
    {0.65f, 0.40f, 0.85f, 1},
}};

// The word with its answer left out, one "_" a letter: the child hears the word and finds what
// is missing.
std::string cardText(const std::string& word, int index) {
  // Lengths count characters, not bytes: "Șarpe" becomes "_arpe", though its first letter takes
  // two bytes in UTF-8. A two-letter answer, as for "Ceas" at index 15, gives "__as". The answer
  // has to open the word and be no longer than it, or substr throws.
  const size_t hidden = platform::text::decodeUtf8(MipoImageLetterGame::answerOf(word, index)).size();
  const std::u32string characters = platform::text::decodeUtf8(word);
  return std::string(hidden, '_') + platform::text::encodeUtf8(std::u32string_view(characters).substr(hidden));
}

// Drawing takes long next to building a scene, and the pictures never change: each is drawn
// once and shared by every copy, since a question copies the whole picture template.
struct Drawn {
  std::shared_ptr<Sprite> card;
  // The three lists run parallel to WORDS, COLOURS and LETTERS, and the builders index both sides
  // with the same i.
  std::vector<std::shared_ptr<Sprite>> words;
  std::vector<std::shared_ptr<Sprite>> colours;
  std::vector<std::shared_ptr<Sprite>> letters;
};
const Drawn& drawn() {
  // One card, 35 words, 5 colours and 28 letters make 69 sprites, drawn when a picture or a circle
  // is first built.
  static const Drawn sprites = [] {
    Drawn d;
    d.card = PlaceholderSprites::roundedRectangle(420, 240, 36, {1, 0.98f, 0.90f, 1});
    for (size_t i = 0; i < Game7Content::WORDS.size(); ++i)
      d.words.push_back(PlaceholderSprites::text(cardText(Game7Content::WORDS[i], static_cast<int>(i)), 80, INK));
    for (Color c : COLOUR_VALUES) d.colours.push_back(PlaceholderSprites::circle(170, c));
    for (const char* letter : Game7Content::LETTERS) d.letters.push_back(PlaceholderSprites::text(letter, 90, INK));
    return d;
  }();
  return sprites;
}

// Fills the root that the template hands in. The sequence sits on the root itself, as build asks
// the prototype for its ObjectSequence.
void buildPictures(SceneObject& root) {
  auto& pictures = root.addComponent<ObjectSequence>();
  for (size_t i = 0; i < Game7Content::WORDS.size(); ++i) {
    auto& picture = SceneObject::create(Game7Content::WORDS[i], &root);
    sprite(picture, drawn().card, 5);
    part("Word", picture, {0, 0, 0}, drawn().words[i], 6);
    pictures.children.emplace_back(&picture);
  }
}

// A circle in every colour, with every letter on a child, put back where it stood after a drop.
SceneObject& buildCircle(int number, Vec3 at) {
  auto& circle = SceneObject::create("Circle" + std::to_string(number));
  circle.transform().setLocalPosition(at);
  auto& colours = circle.addComponent<ObjectSequence>();
  for (size_t i = 0; i < Game7Content::COLOURS.size(); ++i)
    colours.children.emplace_back(&part(Game7Content::COLOURS[i], circle, {0, 0, 0}, drawn().colours[i], 10));
  // Colour and letter vary independently, so the letters get a sequence on a child object, and the
  // circle's own ObjectSequence is the one for colours.
  auto& letterObject = SceneObject::create("Letters", &circle);
  auto& letters = letterObject.addComponent<ObjectSequence>();
  for (size_t i = 0; i < Game7Content::LETTERS.size(); ++i)
    letters.children.emplace_back(&part(Game7Content::LETTERS[i], letterObject, {0, 0, 0}, drawn().letters[i], 11));
  // Fits the 170-pixel circle: 1.7 units across, so a radius of 0.85. Neighbours stand 2.2 apart,
  // which leaves 0.5 between their colliders.
  circle.addComponent<platform::CircleCollider2D>().setRadius(0.85f);
  circle.addComponent<VyrUtils::GameUtil::ObjectResetter>();
  return circle;
}

// A round purple friend whose three faces differ in mouth and eyes: neutral, happy, sad.
ObjectSequence& buildMipo(Vec3 at) {
  auto& mipo = SceneObject::create("Mipo");
  mipo.transform().setLocalPosition(at);
  part("Body", mipo, {0, 0, 0}, PlaceholderSprites::circle(230, {0.62f, 0.45f, 0.85f, 1}), 2);
  part("LeftEar", mipo, {-0.75f, 0.95f, 0}, PlaceholderSprites::circle(70, {0.62f, 0.45f, 0.85f, 1}), 1);
  part("RightEar", mipo, {0.75f, 0.95f, 0}, PlaceholderSprites::circle(70, {0.62f, 0.45f, 0.85f, 1}), 1);
  return kit::faces(mipo,
                    {{
                        {"Neutral", {0.1f, 0.1f, 0.2f, 1}, "—"},
                        {"Happy", {0.1f, 0.5f, 0.2f, 1}, "◡"},
                        {"Sad", {0.2f, 0.3f, 0.8f, 1}, "◠"},
                    }},
                    {.eyeX = 0.4f, .eyePixels = 44, .mouthY = -0.45f, .mouthPixels = 80, .ink = INK});
}

// Clickable once the game gives it its pointer events.
SceneObject& buildRelisten(Vec3 at) {
  auto& button = SceneObject::create("RelistenButton");
  button.transform().setLocalPosition(at);
  sprite(button, PlaceholderSprites::circle(110, {0.98f, 0.85f, 0.30f, 1}), 10);
  part("Note", button, {0, 0, 0}, PlaceholderSprites::text("♪", 70, INK), 11);
  button.addComponent<platform::CircleCollider2D>().setRadius(0.55f);
  return button;
}

}  // namespace

// Clip i speaks word i; index 0 gives "Sounds/Game7/Words/Arici". The words keep their diacritics
// in the path, so the resources must be spelt the same way.
std::vector<std::string> Game7Content::spokenClips() {
  std::vector<std::string> paths;
  for (const char* word : WORDS) paths.push_back(std::string(VOICE_FOLDER) + word);
  return paths;
}

void Game7Content::registerTemplates() {
  platform::Templates::registerTemplate(STARS_TEMPLATE, kit::buildStars);
  platform::Templates::registerTemplate(IMAGE_TEMPLATE, buildPictures);
}

Game7Content Game7Content::build() {
  kit::mainCamera({0.85f, 0.93f, 0.85f, 1});

  Game7Content content;
  content.Clips = kit::clips(spokenClips());
  kit::feedback(content);
  // Found by template name, so registerTemplates has to run before build. The result is the
  // prototype for the questions' copies, not a picture to show as it is.
  content.imageTemplate = platform::Templates::get().prototypeComponent<ObjectSequence>(IMAGE_TEMPLATE);

  auto& spawn = SceneObject::create("SpawnPosition");
  spawn.transform().setLocalPosition({0, 1.7f, 0});
  content.spawnPosition = &spawn;
  content.relistenButton = &buildRelisten({3.2f, 1.7f, 0});
  // Gives x = -3.3, -1.1, 1.1 and 3.3, centred for four circles. Their drawing orders 10 and 11
  // keep them above the picture's 5 and 6 when one is moved over it.
  for (int i = 0; i < CIRCLES; ++i)
    content.answerCircle.emplace_back(&buildCircle(i + 1, {-3.3f + 2.2f * static_cast<float>(i), -2.0f, 0}));
  content.mipo = &buildMipo({-5.8f, 1.4f, 0});
  content.lifeHUD = &kit::hearts(LIVES);
  return content;
}

// Takes over the clips and the picture prototype together, as an index into one is meant for the
// other too.
MipoImageLetterGame& Game7Content::addGame(const Game7Content& content) {
  auto& game = SceneObject::create("MipoImageLetterGame").addComponent<MipoImageLetterGame>();
  game.Clips = content.Clips;
  game.goodFXClip = content.goodFXClip;
  game.badFXClip = content.badFXClip;
  game.starsFX = content.starsFX;
  game.spawnPosition = content.spawnPosition;
  game.relistenButton = content.relistenButton;
  game.answerCircle = content.answerCircle;
  game.imageTemplate = content.imageTemplate;
  game.mipo = content.mipo;
  game.lifeHUD = content.lifeHUD;
  game.toAsk = content.toAsk;
  return game;
}

}  // namespace scenes
