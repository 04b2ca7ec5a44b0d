/*
 * Setup filters the wired figures down to those that can show a number, and every later step works
 * on that list. Each question draws n, puts it on figure 0 and spreads a shuffled set with both
 * neighbours over the rest. Taps are judged against the last number drawn, so no separate copy of
 * n is kept. The second find closes clicking, shrinks the unused figures, moves the two found ones
 * to their places and shows the stars.
 */
#include "src/games/game16/BeeGoferNeighborNumberGame.h"

#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "src/common/collections/ArrayUtils.h"
#include "src/common/logging/VYRLogger.h"
#include "src/events/SequenceMouseEvent.h"
#include "src/gamekit/ObjectResetter.h"
#include "src/gamekit/RoundPattern.h"

namespace Games::Game16 {

using gamekit::RoundPattern;
using VyrUtils::Common::Logging::VYRLogger;
using VyrUtils::GameUtil::Randomizer;
using VyrUtils::Visual::ObjectSequence;

namespace {
// Figure 0 and both neighbours at least.
constexpr size_t FEWEST_FIGURES = 3;
}  // namespace

// The neighbours go in first, so they are present whatever the count; a count below 2 still
// returns both.
std::vector<int> BeeGoferNeighborNumberGame::AnswerNumbers(int n, int count) {
  std::vector<int> numbers{n - 1, n + 1};
  Randomizer others(MIN, MAX, false);
  // A filler equal to a neighbour would be a third right answer, and one equal to n would repeat
  // the question. For n = 5 this blocks 4, 5 and 6 and leaves 2, 3, 7 and 8 for the three fillers
  // of a set of five.
  for (int blocked : {n - 1, n, n + 1}) others.randomRule->addBlock(blocked);
  for (int i = 2; i < count; ++i) numbers.push_back(others.getRandom(*others.randomRule));
  common::ArrayUtils::randomizeList(numbers);
  return numbers;
}

ObjectSequence* BeeGoferNeighborNumberGame::NumberDisplay(const ObjectSequence& figure) {
  auto sequences = figure.sceneObject().getComponentsInChildren<ObjectSequence>(false);
  return sequences.size() > 1 ? sequences[1] : nullptr;
}

// Without a display the result is -1, which can't pass for a neighbour: the smallest n is 2, so
// the smallest neighbour is 1.
int BeeGoferNeighborNumberGame::NumberOf(const ObjectSequence& figure) {
  const ObjectSequence* display = NumberDisplay(figure);
  return display ? static_cast<int>(display->CurrentChildIndex()) : -1;
}

void BeeGoferNeighborNumberGame::setUpPieces() {
  // A number is asked at most once, so 2..8 gives no more than 7 questions.
  clampToAsk(MAX - MIN + 1);
  if (gofers.size() < FIGURES)
    VYRLogger::LogError(
        "The game needs " + std::to_string(FIGURES) + " figures, it has " + std::to_string(gofers.size()), this);
  for (size_t i = 0; i < gofers.size(); ++i) {
    ObjectSequence* figure = gofers[i].get();
    if (!figure) {
      VYRLogger::LogError("Figure " + std::to_string(i) + " is missing; playing without it", this);
      continue;
    }
    // The neighbours of MAX must be showable.
    const ObjectSequence* display = NumberDisplay(*figure);
    // Children count from 0, so showing 9, the upper neighbour of 8, takes 10 of them: MAX + 2.
    if (!display || display->children.size() < static_cast<size_t>(MAX + 2)) {
      VYRLogger::LogError("Figure " + figure->sceneObject().name() + " has no number display of 0.." +
                              std::to_string(MAX + 1) + "; playing without it",
                          this);
      continue;
    }
    // Reached only after both checks, so figure 0 is the first playable figure, which need not be
    // gofers[0].
    figures.emplace_back(figure);
    figure->sceneObject().addComponent<events::SequenceMouseEvent>().MouseEvent.subscribe(
        this, &BeeGoferNeighborNumberGame::OnGoferClick);
  }
  if (neighborPositions.size() < TO_FOUND)
    VYRLogger::LogError("The game needs " + std::to_string(TO_FOUND) + " neighbour places, it has " +
                            std::to_string(neighborPositions.size()) + "; found figures stay where they are",
                        this);
}

void BeeGoferNeighborNumberGame::layOutQuestion() {
  if (figures.size() < FEWEST_FIGURES) {
    VYRLogger::LogError(
        "Cannot lay out a question on " + std::to_string(figures.size()) + " figures with numbers, ending the game",
        this);
    canClick = false;
    die(1);
    return;
  }
  int n = 0;
  std::vector<int> numbers;
  // Fewer figures than six still show both neighbours, with fewer others beside them.
  const int answers = std::min(static_cast<int>(figures.size()) - 1, FIGURES - 1);
  // When drawOrWin returns false, the method leaves before any figure has been changed.
  if (!drawOrWin([&] {
        n = numberRandom.getRandom(*numberRandom.randomRule);
        numbers = AnswerNumbers(n, answers);
      }))
    return;
  // Dereferenced without a check because setUpPieces kept only figures with a display; the
  // displays must therefore stay active during play.
  NumberDisplay(*figures[0])->setCurrentChildIndex(n);
  // Starts at 1 to spare the figure showing n, hence numbers[i - 1]. With eight figures there are
  // still five answers, and figures 6 and 7 are left as they are.
  for (size_t i = 1; i < figures.size() && i <= numbers.size(); ++i) {
    figures[i]->setCurrentChildIndex(ANSWER);
    NumberDisplay(*figures[i])->setCurrentChildIndex(numbers[i - 1]);
  }
  found = 0;
  goodSelected.clear();
}

void BeeGoferNeighborNumberGame::clearQuestion() {
  for (auto* resetter : platform::findObjectsOfType<VyrUtils::GameUtil::ObjectResetter>()) resetter->DoReset();
}

void BeeGoferNeighborNumberGame::OnGoferClick(ObjectSequence* target, events::MouseEventType type) {
  if (!RoundPattern::acceptsClick(type, canClick) || !target) return;
  // A second tap on the same neighbour must not count: with n = 5, tapping 4 twice would otherwise
  // reach TO_FOUND without 6. Figure 0 gets no such exemption; it shows n and is judged wrong.
  if (target->CurrentChildIndex() == FOUND) return;
  const int number = NumberOf(*target);
  const int n = CurrentNumber();
  if (number == n - 1 || number == n + 1)
    FoundNeighbor(*target);
  else
    wrongAnswer(target);
}

void BeeGoferNeighborNumberGame::FoundNeighbor(ObjectSequence& figure) {
  // Only the stars of the whole match lead on; these are for the find alone.
  if (starsFX) RoundPattern::spawnStars(*starsFX, figure.transform().position(), transform().rotation());
  figure.setCurrentChildIndex(FOUND);
  RoundPattern::log(goodLog, this);
  GoodFXSoundClip->Play();
  // Must come before MatchDone, which spares and moves exactly the figures in this list.
  goodSelected.emplace_back(&figure);
  found += 1;
  if (found == TO_FOUND) MatchDone();
  RegisterAnswer(true, &figure);
}

void BeeGoferNeighborNumberGame::MatchDone() {
  canClick = false;
  RoundPattern::log("MATCH DONE!", this);
  const int n = CurrentNumber();
  // Figure 0 keeps its size, so n stays readable between its neighbours.
  for (size_t i = 1; i < figures.size(); ++i) {
    ObjectSequence* figure = figures[i].get();
    if (std::find(goodSelected.begin(), goodSelected.end(), figure) != goodSelected.end()) continue;
    platform::tweenLocalScale(figure->transform(), 0.f, MOVE_SECONDS);
  }
  if (neighborPositions.size() >= TO_FOUND)
    for (auto& figure : goodSelected) {
      // With n = 5, the figure showing 4 goes to place 1 and the one showing 6 to place 0.
      auto& place = NumberOf(*figure) == n - 1 ? neighborPositions[1] : neighborPositions[0];
      if (place) platform::tweenPosition(figure->transform(), place->transform().position(), MOVE_SECONDS);
    }
  showStars(figures[0]->transform().position());
}

}  // namespace Games::Game16
