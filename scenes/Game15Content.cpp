#include "scenes/Game15Content.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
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

constexpr int PER_ROW = 5;

// The mouse's head; its mouth is neutral, happy or sad.
ObjectSequence& buildMouse(Vec3 at) {
  const Color fur{0.62f, 0.62f, 0.66f, 1};
  auto& head = SceneObject::create("Mouse");
  head.transform().setLocalPosition(at);
  sprite(head, PlaceholderSprites::circle(200, fur), 1);
  part("LeftEar", head, {-0.8f, 0.85f, 0}, PlaceholderSprites::circle(100, fur), 0);
  part("RightEar", head, {0.8f, 0.85f, 0}, PlaceholderSprites::circle(100, fur), 0);
  part("LeftEye", head, {-0.35f, 0.3f, 0}, PlaceholderSprites::circle(22, Color::black()), 2);
  part("RightEye", head, {0.35f, 0.3f, 0}, PlaceholderSprites::circle(22, Color::black()), 2);
  part("Nose", head, {0, -0.05f, 0}, PlaceholderSprites::circle(28, {0.95f, 0.55f, 0.65f, 1}), 2);
  auto& mouthObject = SceneObject::create("Mouth", &head);
  mouthObject.transform().setLocalPosition({0, -0.45f, 0});
  auto& mouth = mouthObject.addComponent<ObjectSequence>();
  const Color lips{0.45f, 0.10f, 0.15f, 1};
  mouth.children.emplace_back(&part("Neutral", mouthObject, {0, 0, 0}, PlaceholderSprites::rectangle(64, 10, lips), 3));
  mouth.children.emplace_back(
      &part("Happy", mouthObject, {0, 0, 0}, PlaceholderSprites::roundedRectangle(74, 34, 16, lips), 3));
  mouth.children.emplace_back(&part("Sad", mouthObject, {0, 0, 0}, PlaceholderSprites::triangle(64, 28, lips), 3));
  return mouth;
}

}  // namespace

void Game15Content::registerTemplates() { platform::Templates::registerTemplate(STARS_TEMPLATE, kit::buildStars); }

Game15Content Game15Content::build() {
  kit::mainCamera({0.90f, 0.94f, 0.98f, 1});
  Game15Content content;
  content.badFXClip = platform::AudioClip::load(BAD_FX);
  for (const char* clip : LETTER_CLIPS) content.LetterClips.push_back(platform::AudioClip::load(clip));
  content.starsFX =
      platform::Templates::get().prototypeComponent<VyrUtils::Visual::ParticleSystemCleaner>(STARS_TEMPLATE);

  // Each picture drawn once and shared by all the papers showing it.
  const auto blank = PlaceholderSprites::roundedRectangle(170, 210, 16, {0.99f, 0.97f, 0.88f, 1});
  const auto foundLook = PlaceholderSprites::roundedRectangle(170, 210, 16, {0.65f, 0.90f, 0.60f, 1});
  std::array<std::shared_ptr<platform::Sprite>, std::size(LETTERS)> capitals;
  for (size_t l = 0; l < capitals.size(); ++l)
    capitals[l] = PlaceholderSprites::text(LETTERS[l], 120, {0.15f, 0.2f, 0.5f, 1});

  for (int i = 0; i < PAPERS; ++i) {
    auto& paper = SceneObject::create("Paper" + std::to_string(i + 1));
    paper.transform().setLocalPosition({-6.6f + 2.3f * static_cast<float>(i % PER_ROW), i < PER_ROW ? 1.5f : -1.2f, 0});
    sprite(paper, blank, 5);
    paper.addComponent<platform::BoxCollider2D>();
    auto& lettersObject = SceneObject::create("Letters", &paper);
    auto& sequence = lettersObject.addComponent<ObjectSequence>();
    for (size_t l = 0; l < capitals.size(); ++l)
      sequence.children.emplace_back(&part(LETTERS[l], lettersObject, {0, 0, 0}, capitals[l], 6));
    content.papers.emplace_back(&paper);
    content.letters.emplace_back(&sequence);
    content.paperSprites.push_back(foundLook);
  }
  content.mouseMouth = &buildMouse({6.1f, 0.8f, 0});

  auto& relisten = SceneObject::create("RelistenButton");
  relisten.transform().setLocalPosition({6.1f, -2.8f, 0});
  sprite(relisten, PlaceholderSprites::circle(130, {0.25f, 0.45f, 0.85f, 1}), 10);
  part("Sign", relisten, {0, 0, 0}, PlaceholderSprites::text("♪", 80, Color::white()), 11);
  std::vector<platform::Vec2> outline;
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 4;
    outline.push_back({0.65f * std::cos(a), 0.65f * std::sin(a)});
  }
  relisten.addComponent<platform::PolygonCollider2D>().setPoints(outline);
  content.relistenButton = &relisten;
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
