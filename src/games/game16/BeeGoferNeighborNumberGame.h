#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "src/events/MouseEventType.h"
#include "src/gamekit/Randomizer.h"
#include "src/gamekit/RoundGame.h"
#include "src/visual/FadeScreen.h"
#include "src/visual/ObjectSequence.h"

namespace Games::Game16 {

// Neighbour numbers: the first figure shows n, five others show numbers among which n - 1 and
// n + 1; the child taps both neighbours. The answer is the tapped figure.
class BeeGoferNeighborNumberGame : public gamekit::RoundGame<VyrUtils::Visual::ObjectSequence*> {
 public:
  static constexpr int MIN = 2;
  static constexpr int MAX = 8;
  static constexpr int TO_FOUND = 2;
  static constexpr int FIGURES = 6;
  // A figure's looks.
  static constexpr int PLAIN = 0;
  static constexpr int ANSWER = 1;
  static constexpr int FOUND = 2;
  static constexpr double MOVE_SECONDS = 0.5;

  // Index 0 takes the figure of n + 1, index 1 the one of n - 1.
  std::vector<platform::Ref<platform::SceneObject>> neighborPositions;
  // Index 0 shows n, the others the answers.
  std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>> gofers;

  BeeGoferNeighborNumberGame() { endLog = "GAME DONE!"; }

  // n - 1, n + 1 and count - 2 other numbers of MIN..MAX, none of them n, shuffled.
  static std::vector<int> AnswerNumbers(int n, int count = FIGURES - 1);
  // The sequence whose child index is the figure's number: the second one among its active
  // objects, after the figure's own looks. None when the figure has no such display.
  static VyrUtils::Visual::ObjectSequence* NumberDisplay(const VyrUtils::Visual::ObjectSequence& figure);

  // Drawn from at every question; a test may block values before the game starts.
  VyrUtils::GameUtil::Randomizer& NumberRandom() { return numberRandom; }
  int CurrentNumber() const { return numberRandom.randomRule->getLastBlock(); }
  int Found() const { return found; }
  int32_t Asked() const { return asked; }
  bool CanClick() const { return canClick; }
  VyrUtils::Visual::FadeScreen::FadeScreen* Curtain() const { return FSCreen.get(); }

 protected:
  void setUpPieces() override;
  void layOutQuestion() override;
  void clearQuestion() override;

 private:
  void OnGoferClick(VyrUtils::Visual::ObjectSequence* target, events::MouseEventType type);
  void FoundNeighbor(VyrUtils::Visual::ObjectSequence& figure);
  void MatchDone();
  static int NumberOf(const VyrUtils::Visual::ObjectSequence& figure);

  VyrUtils::GameUtil::Randomizer numberRandom{MIN, MAX, false};
  // The figures that can show a number, in the order of `gofers`.
  std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>> figures;
  int found = 0;
  std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>> goodSelected;
};

}  // namespace Games::Game16
