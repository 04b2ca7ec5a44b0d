/*
 * Declares the curtain component and its three states. Callers obtain one from `CreateFadeScreen`,
 * start fades on it and follow them through `FadeEvent` or `CurrentState`.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"

namespace platform {
class SpriteRenderer;
}

namespace VyrUtils::Visual::FadeScreen {

// IN_TRANSITION blocks new fades and is rejected as a state to kill into.
enum class FadeState { VISIBLE = 0, INVISIBLE = 1, IN_TRANSITION = 2 };

// A full-screen black curtain a scene fades in and out, publishing each change of state.
class FadeScreen : public platform::Component {
 public:
  using FadeDeleage = std::function<void(FadeScreen&, FadeState)>;

  static FadeScreen& CreateFadeScreen(FadeState initialState, std::string layerName);

  // `speed` is a duration in seconds, so a larger value fades more slowly.
  void FadeIn(float speed);
  void FadeOut(float speed);
  void FadeInOut(float speed, float delay);
  void KillFade(FadeState stateAfterKill, bool triggerEvent);
  FadeState CurrentState() const { return currentState; }

  platform::Event<FadeScreen&, FadeState> FadeEvent;

 private:
  void Init();
  bool refuseFade();
  platform::Routine doFadeInOut(float speed, float delay);
  void dispatchStateChange();

  FadeState currentState = FadeState::INVISIBLE;
  // Null until `Init` adds the renderer; the fades and `KillFade` use it without a check.
  platform::SpriteRenderer* sRenderer = nullptr;
  std::string layerName;
  platform::Color transparent{0, 0, 0, 0};
  // Never cleared once set: a killed curtain refuses further fades.
  bool Killed = false;
};

}  // namespace VyrUtils::Visual::FadeScreen
