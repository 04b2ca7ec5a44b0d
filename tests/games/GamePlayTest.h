#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "src/shell/NavigationEventParams.h"
#include "src/visual/FadeScreen.h"
#include "src/visual/ObjectSequence.h"
#include "src/visual/ParticleSystemCleaner.h"
#include "tests/support/SceneTest.h"

// A game played on its real scene: `play` opens `Scene::SCENE` with `edit` applied to the game
// before it starts and keeps it in `game`; the curtain's states, where the game has one, land in
// `fades` with their times.
template <class G, class Scene>
class GamePlayTest : public SceneTest {
 protected:
  using FadeScreen = VyrUtils::Visual::FadeScreen::FadeScreen;
  using FadeState = VyrUtils::Visual::FadeScreen::FadeState;
  using LogType = platform::LogType;
  using NavigationEventParams = shell::NavigationEventParams;
  using ObjectSequence = VyrUtils::Visual::ObjectSequence;
  using ParticleSystemCleaner = VyrUtils::Visual::ParticleSystemCleaner;
  using SceneObject = platform::SceneObject;

  G& play(const std::function<void(G&)>& edit = {}) {
    fades.clear();
    game = &open<G>(Scene::SCENE, edit);
    if constexpr (requires { game->Curtain(); }) {
      if (FadeScreen* curtain = game->Curtain())
        curtain->FadeEvent.subscribe([this](FadeScreen&, FadeState s) {
          if (recordTransitions || s != FadeState::IN_TRANSITION) fades.push_back({s, platform::Time::time()});
        });
    }
    return *game;
  }

  // Whether the curtain has come to `state` since `fades` was last cleared.
  bool curtainReached(FadeState state) const {
    return std::any_of(fades.begin(), fades.end(), [state](auto& fade) { return fade.first == state; });
  }
  // Steps until the curtain has fallen and cleared again, ten seconds at the most.
  void waitForCurtain() {
    for (int i = 0; i < 600 && !curtainReached(FadeState::INVISIBLE); ++i) step();
  }

  // The stars shown now: the copies, not the prototype they are made from.
  static std::vector<ParticleSystemCleaner*> stars() {
    std::vector<ParticleSystemCleaner*> copies;
    for (auto* s : platform::findObjectsOfType<ParticleSystemCleaner>())
      if (!s->sceneObject().isPrototype()) copies.push_back(s);
    return copies;
  }

  // The one navigation started is to an outro movie, and the movie filed for it is `movie`.
  testing::AssertionResult outroStarted(const std::string& movie) {
    const std::string filed = filedMovie();
    if (starts.size() != 1) return testing::AssertionFailure() << starts.size() << " navigations started, not one";
    if (starts[0].type != NavigationEventParams::EventType::START)
      return testing::AssertionFailure() << "the navigation is no start";
    if (starts[0].targetType != NavigationEventParams::NavigationTargetType::MOVIE)
      return testing::AssertionFailure() << "the navigation is not to a movie";
    if (filed != movie) return testing::AssertionFailure() << "the movie filed is \"" << filed << "\", not " << movie;
    return testing::AssertionSuccess();
  }

  // How many log entries hold `text`.
  int logsWith(const std::string& text) const {
    int n = 0;
    for (auto& m : messages(LogType::LOG)) n += m.find(text) != std::string::npos;
    return n;
  }

  G* game = nullptr;
  std::vector<std::pair<FadeState, double>> fades;
  // Off, only the curtain's settled states are recorded.
  bool recordTransitions = true;
};
