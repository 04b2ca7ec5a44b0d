/*
 * Fades a black sprite in and out by tweening its colour between transparent and black.
 * `currentState` steers everything: a fade sets it to IN_TRANSITION, the tween's completion sets
 * the final state, and `refuseFade` turns away calls made in between. `FadeInOut` chains the two
 * fades in a routine, and `KillFade` ends the instance's use for good.
 */
#include "src/visual/FadeScreen.h"

#include <stdexcept>

#include "platform/core/Console.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/ValueTweens.h"

namespace VyrUtils::Visual::FadeScreen {

using platform::Color;

namespace {
const Color BLACK{0, 0, 0, 1};
}

FadeScreen& FadeScreen::CreateFadeScreen(FadeState initialState, std::string layerName) {
  auto& object = platform::SceneObject::create("FadeScreen");
  auto& fade = object.addComponent<FadeScreen>();
  // Layer name and state must be in place before `Init`, which reads both.
  fade.layerName = std::move(layerName);
  fade.currentState = initialState;
  fade.Init();
  return fade;
}

void FadeScreen::Init() {
  sRenderer = &sceneObject().addComponent<platform::SpriteRenderer>();
  // A single black pixel, stretched by the scale below, makes the curtain, so no image has to be
  // loaded.
  auto texture = platform::Texture::create(1, 1, platform::Color32{0, 0, 0, 255});
  sRenderer->setSprite(platform::Sprite::create(texture, platform::Rect{0, 0, 1, 1}, {0.5f, 0.5f}));
  sRenderer->setSortingLayerName(layerName);
  transform().setLocalScale({3552, 2000, 1});
  sRenderer->setColor(currentState == FadeState::INVISIBLE ? transparent : BLACK);
  // Inactive until a fade begins, whatever the initial state.
  sceneObject().setActive(false);
}

bool FadeScreen::refuseFade() {
  if (Killed) {
    platform::Console::warning("Fade screen instance cannot be re-used after kill! Method call will be ignored!", this);
    return true;
  }
  if (currentState == FadeState::IN_TRANSITION) {
    platform::Console::warning("Cannot start new fade operation because one is already in progress!", this);
    return true;
  }
  return false;
}

void FadeScreen::FadeIn(float speed) {
  if (refuseFade()) return;
  sRenderer->setColor(transparent);
  sceneObject().setActive(true);
  // Set before the event is raised, so a listener that asks for another fade from inside it is
  // refused.
  currentState = FadeState::IN_TRANSITION;
  dispatchStateChange();
  platform::tweenColor(*sRenderer, BLACK, speed).setEase(platform::Ease::LINEAR).onComplete([this] {
    // The state is final before listeners hear of it, so one of them may start a fade-out right
    // here.
    currentState = FadeState::VISIBLE;
    dispatchStateChange();
  });
}

void FadeScreen::FadeOut(float speed) {
  if (refuseFade()) return;
  sRenderer->setColor(BLACK);
  sceneObject().setActive(true);
  currentState = FadeState::IN_TRANSITION;
  dispatchStateChange();
  platform::tweenColor(*sRenderer, transparent, speed).setEase(platform::Ease::LINEAR).onComplete([this] {
    currentState = FadeState::INVISIBLE;
    // Must come before the event: a listener may start a new fade, which activates the object, and
    // deactivating afterwards would hide it.
    sceneObject().setActive(false);
    dispatchStateChange();
  });
}

void FadeScreen::FadeInOut(float speed, float delay) {
  if (refuseFade()) return;
  sRenderer->setColor(transparent);
  sceneObject().setActive(true);
  startRoutine(doFadeInOut(speed, delay));
}

platform::Routine FadeScreen::doFadeInOut(float speed, float delay) {
  if (!Killed) FadeIn(speed);
  // `speed` is the fade's length in seconds: with speed 0.5 and delay 2 the fade-out starts after
  // about 2.5 seconds.
  co_yield platform::waitForSeconds(static_cast<double>(speed) + delay);
  co_yield platform::waitForEndOfFrame();
  // A fade-in that has not finished yet would make the fade-out a refused call and leave the
  // curtain black for good; wait for it instead. If something else has cleared the curtain
  // meanwhile, there is nothing left to fade.
  if (currentState == FadeState::IN_TRANSITION)
    co_yield platform::waitWhile([this] { return currentState == FadeState::IN_TRANSITION; });
  if (!Killed && currentState == FadeState::VISIBLE) FadeOut(speed);
}

void FadeScreen::KillFade(FadeState stateAfterKill, bool triggerEvent) {
  // Thrown before anything is touched, so a bad argument leaves a running fade as it was.
  if (stateAfterKill == FadeState::IN_TRANSITION) throw std::invalid_argument("Invalid state for kill!");
  platform::killTweens(*sRenderer, true);
  // Colour and state are set after the tweens are killed, so that these values are the ones that
  // remain. A `FadeInOut` routine still waiting sees `Killed` and starts no further fade.
  sRenderer->setColor(stateAfterKill == FadeState::VISIBLE ? BLACK : transparent);
  currentState = stateAfterKill;
  Killed = true;
  if (triggerEvent) dispatchStateChange();
}

void FadeScreen::dispatchStateChange() {
  if (FadeEvent.hasSubscribers()) FadeEvent.raise(*this, currentState);
}

}  // namespace VyrUtils::Visual::FadeScreen
