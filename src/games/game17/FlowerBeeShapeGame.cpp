/*
 * Setup gives each playable flower a look and a shape of its own, then swaps the shape randomizer
 * for one that draws flowers. A question picks a flower, remembers its index and speaks the name
 * of its shape. A tap is matched by climbing from the tapped look to its flower and comparing that
 * with the remembered one. A right tap starts a routine that flies the bee, fades the flower and
 * only then asks again or ends the game.
 */
#include "src/games/game17/FlowerBeeShapeGame.h"

#include <algorithm>

#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/ValueTweens.h"
#include "src/common/components/GetOrAddComponent.h"
#include "src/common/logging/VYRLogger.h"
#include "src/events/MouseEventSystem.h"
#include "src/gamekit/RoundPattern.h"
#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManager.h"

namespace Games::Game17 {

using gamekit::RoundPattern;
using platform::SceneObject;
using VyrUtils::Common::Logging::VYRLogger;
using VyrUtils::Sound::SoundManager;
using VyrUtils::Visual::ObjectSequence;

namespace {
// Only active objects are searched. An index past the end gives null, which setUpPieces uses to
// leave a flower out.
ObjectSequence* sequenceAt(const SceneObject& flower, size_t index) {
  auto sequences = flower.getComponentsInChildren<ObjectSequence>(false);
  return sequences.size() > index ? sequences[index] : nullptr;
}
}  // namespace

ObjectSequence* FlowerBeeShapeGame::LookSequence(const SceneObject& flower) { return sequenceAt(flower, 0); }
ObjectSequence* FlowerBeeShapeGame::ShapeSequence(const SceneObject& flower) { return sequenceAt(flower, 1); }

void FlowerBeeShapeGame::setUpPieces() {
  // Set before the early returns below, as the bee's flight dereferences it without a check.
  tCalc.emplace(distance, time);
  if (relisteButton)
    relisteButton->addComponent<events::MouseEventSystem>().MouseEvent.subscribe(this, &FlowerBeeShapeGame::DoRelisten);
  for (size_t i = 0; i < Flowers.size(); ++i) {
    SceneObject* flower = Flowers[i].get();
    if (!flower)
      VYRLogger::LogError("Flower " + std::to_string(i) + " is missing; playing without it", this);
    else if (!LookSequence(*flower) || !ShapeSequence(*flower))
      VYRLogger::LogError("Flower " + flower->name() + " has no look and shape sequences; playing without it", this);
    else
      flowers.emplace_back(flower);
  }
  // Leaves shapeRandom empty, which layOutQuestion takes as the sign that there is nothing to ask.
  if (flowers.empty()) return;
  // The first playable flower stands for all: indices drawn from its looks and shapes are applied
  // to every flower, so the flowers must list the same children in the same order.
  const ObjectSequence& firstShapes = *ShapeSequence(*flowers[0]);
  const ObjectSequence& firstLooks = *LookSequence(*flowers[0]);
  const size_t shapes = firstShapes.children.size();
  if (flowers.size() != shapes) {
    // Six flowers with four shapes play four flowers; four flowers with six shapes also play four,
    // leaving two shapes unused.
    const size_t played = std::min(flowers.size(), shapes);
    VYRLogger::LogError(std::to_string(flowers.size()) + " flowers and " + std::to_string(shapes) +
                            " shapes should be as many; playing " + std::to_string(played),
                        this);
    // A flower without a shape of its own would carry another's twin.
    for (size_t i = played; i < flowers.size(); ++i) flowers[i]->setActive(false);
    flowers.resize(played);
  }
  for (auto& shape : firstShapes.children) {
    if (!shape) continue;
    const bool spoken =
        std::any_of(Clips.begin(), Clips.end(), [&](auto& c) { return c && c->name() == shape->name(); });
    if (!spoken) VYRLogger::LogWarning("No clip names the shape " + shape->name() + "; it is asked in silence", this);
  }
  // Checked again because a first flower without shapes has just cut the list to nothing.
  if (flowers.empty()) return;

  // The flag decides on repeats: shapes must differ between flowers, while looks may recur.
  shapeRandom.emplace(firstShapes.children, false);
  flowerRandom.emplace(firstLooks.children, true);
  for (auto& flower : flowers) {
    ObjectSequence& looks = *LookSequence(*flower);
    ObjectSequence& shapesOfFlower = *ShapeSequence(*flower);
    looks.setCurrentChildIndex(flowerRandom->getRandom(*flowerRandom->randomRule));
    shapesOfFlower.setCurrentChildIndex(shapeRandom->getRandom(*shapeRandom->randomRule));
    // Clicks are taken on the chosen look, not on the flower, so the look must be drawn before
    // this subscription.
    if (SceneObject* look = looks.CurrentChild())
      common::GetOrAddComponent<events::MouseEventSystem>(*look).MouseEvent.subscribe(
          this, &FlowerBeeShapeGame::OnFlowerClick);
  }
  // From now on the draws are flowers, each asked once.
  shapeRandom.emplace(flowers, false);
  clampToAsk(static_cast<int32_t>(flowers.size()));
}

void FlowerBeeShapeGame::layOutQuestion() {
  if (!shapeRandom) {
    VYRLogger::LogError("No flowers to ask for, ending the game", this);
    canClick = false;
    die(1);
    return;
  }
  int index = 0;
  if (!drawOrWin([&] { index = shapeRandom->getRandom(*shapeRandom->randomRule); })) return;
  // Kept for OnFlowerClick and DoBeeFlyAnim, which both find the flower through this index.
  askedShapeIndex = index;
  currentShape = ShapeSequence(*flowers[static_cast<size_t>(index)])->CurrentChild();
  // The shape's name doubles as the key of its voice clip in PlaySound.
  currentSongName = currentShape ? currentShape->name() : "";
  VYRLogger::Log("Asking for: " + currentSongName, this);
  // With usesCurtain off, clicks are reopened and the question is counted right here; DoBeeFlyAnim
  // later compares that count with toAsk.
  canClick = true;
  asked += 1;
  PlaySound();
}

void FlowerBeeShapeGame::PlaySound() {
  VYRLogger::Log(currentSongName, this);
  auto layer = sManager->getLayerByName(SoundManager::VOICE);
  auto clip = layer ? layer->getSoundByName(currentSongName) : nullptr;
  // A shape without a clip is asked silently and can still be answered.
  if (!clip) return;
  playingClip = clip;
  // A clip still running is not started over, so repeated taps on the relisten button don't make
  // it stutter.
  if (!sManager->IsPlaying(clip)) clip->Play();
}

void FlowerBeeShapeGame::DoRelisten(SceneObject*, events::MouseEventType type) {
  if (RoundPattern::acceptsClick(type, canClick)) PlaySound();
}

void FlowerBeeShapeGame::OnFlowerClick(SceneObject* target, events::MouseEventType type) {
  if (!RoundPattern::acceptsClick(type, canClick) || !target) return;
  // The tapped object is a look, its parent the look sequence, and the parent of that the flower.
  const SceneObject* sequence = target->parent();
  const SceneObject* flower = sequence ? sequence->parent() : nullptr;
  // This local is the index of the asked flower and hides the member of the same name, which
  // counts questions.
  const auto asked = static_cast<size_t>(askedShapeIndex);
  if (flower && asked < flowers.size() && flowers[asked].get() == flower) {
    // Closed before the routine starts, or a second tap during the flight would launch another
    // one.
    canClick = false;
    RoundPattern::log(goodLog, this);
    GoodFXSoundClip->Play();
    startRoutine(DoBeeFlyAnim());
    RegisterAnswer(true, target);
    return;
  }
  wrongAnswer(target);
}

platform::Routine FlowerBeeShapeGame::DoBeeFlyAnim() {
  // Lets the tap handler finish, RegisterAnswer included, before the bee moves.
  co_yield platform::waitForEndOfFrame();
  if (Bee && currentShape) {
    const platform::Vec3 from = Bee->transform().position();
    const platform::Vec3 to = currentShape->transform().position();
    const double flight = tCalc->calcTime(from, to);
    // Only the sign of x matters here: it becomes 1 or -1 whatever it was, while y and z are kept.
    // A shape straight above or below counts as lying to the right.
    platform::Vec3 scale = Bee->transform().localScale();
    // Drawn facing left: mirrored to fly right.
    scale.x = to.x < from.x ? 1.f : -1.f;
    Bee->transform().setLocalScale(scale);
    platform::tweenPosition(Bee->transform(), to, flight);
    // Waits as long as the tween lasts, so the fade begins when the bee lands.
    co_yield platform::waitForSeconds(flight);
  }
  // Fades each active sprite of the flower, the shape as well as the look.
  if (SceneObject* flower = flowers[static_cast<size_t>(askedShapeIndex)].get())
    for (auto* r : flower->getComponentsInChildren<platform::SpriteRenderer>(false))
      platform::tweenColor(*r, platform::Color{1, 1, 1, FOUND_ALPHA}, FADE_SECONDS).setEase(platform::Ease::LINEAR);
  co_yield platform::waitForSeconds(FADE_SECONDS);
  // The current question is already counted: with toAsk at 5, the fifth right answer compares 5 <
  // 5 and ends the game.
  if (asked < toAsk) {
    askQuestion();
  } else {
    die(1);
    RoundPattern::log(endLog, this);
  }
}

}  // namespace Games::Game17
