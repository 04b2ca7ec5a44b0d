/*
 * Asks for the number that completes ten, over nine shuffled pairs. layOutQuestion draws a pair,
 * shows its first term and builds two elements of pieces, the lower one hidden. Button presses
 * change bottomNumber and currentElementIndex through Add, and update turns those two values into
 * visible pieces and available buttons on each call. DoCheck compares the two digits, and
 * clearInput returns the lower half to its empty state for a new question or another try.
 */
#include "src/games/game04/CastleMathGame.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "src/common/collections/ArrayUtils.h"
#include "src/common/logging/VYRLogger.h"
#include "src/events/MouseEventSystem.h"
#include "src/gamekit/RoundPattern.h"

namespace Games::Game4 {

using gamekit::RoundPattern;
using platform::Ref;
using platform::SceneObject;
using VyrUtils::Common::Logging::VYRLogger;
using VyrUtils::Visual::ObjectSequence;

namespace {
constexpr int TEN = 10;
// The character that stands for the shield; it and every later one get the second pair of symbols.
constexpr uint32_t SHIELD_CHARACTER = 2;
constexpr int SYMBOLS_PER_PAIR = 2;
// Plus stops at 9: it shows up to the number 8, child 7.
constexpr uint32_t LAST_CHILD_BEFORE_NINE = 7;

// Touches the object only when its state really changes, which matters because update calls this
// repeatedly. An empty reference is skipped.
void show(const Ref<SceneObject>& object, bool shown) {
  if (object && object->activeSelf() != shown) object->setActive(shown);
}
}  // namespace

CastleMathGame::CastleMathGame() { tracksWrongAnswers = false; }

void CastleMathGame::setUpPieces() {
  for (auto& button : buttons)
    if (button)
      button->addComponent<events::MouseEventSystem>().MouseEvent.subscribe(this, &CastleMathGame::OnButtonClick);
  if (checkButton)
    checkButton->addComponent<events::MouseEventSystem>().MouseEvent.subscribe(this, &CastleMathGame::DoCheck);
  // Gives 1 + 9 up to 9 + 1, nine pairs in all. Neither 0 nor 10 appears, as the digits start at 1
  // and the design needs only nine pieces.
  for (int first = 1; first < TEN; ++first) allCalcs.emplace_back(first, TEN - first);
  // Shuffled before the randomizer is built; the index it draws later is looked up in this same
  // order.
  common::ArrayUtils::randomize(allCalcs);
  calcRandom.emplace(allCalcs, false);
  // The pairs never come back within a game.
  clampToAsk(PAIRS);
  currentElementIndex = -1;
}

void CastleMathGame::layOutQuestion() {
  int drawn = 0;
  if (!drawOrWin([&] { drawn = calcRandom->getRandom(*calcRandom->randomRule); })) return;
  const CastleCalc& calc = allCalcs[static_cast<size_t>(drawn)];

  // A first term of 3 selects child 2.
  topNumber->setCurrentChildIndex(calc.firstTerm - 1);
  // Read nowhere while the curtain is up, so the new question may start with it.
  clearInput();

  character->setRandomCurrentChildIndex();
  const uint32_t who = character->CurrentChildIndex();
  // Characters 0 and 1 get symbol 0 or 1, later ones symbol 2 or 3, since the upper bound is
  // excluded. Only character 2 itself gets the shield; one after it would have the crown with the
  // second pair of symbols.
  currentSimbol = who < SHIELD_CHARACTER ? platform::Random::range(0, SYMBOLS_PER_PAIR)
                                         : platform::Random::range(SYMBOLS_PER_PAIR, 2 * SYMBOLS_PER_PAIR);
  for (auto& simbol : simbols)
    if (simbol) simbol->setCurrentChildIndex(currentSimbol);
  const platform::Template& design = who == SHIELD_CHARACTER ? shield : crown;

  // clearQuestion destroys only the pieces, so the two element roots of the last question are
  // removed here.
  if (element1) platform::destroy(element1.get());
  if (element2) platform::destroy(element2.get());
  element1 = &platform::instantiate(design, elementPosition1, platform::Quat::identity());
  element2 = &platform::instantiate(design, elementPosition2, platform::Quat::identity());
  upElementsShapes = piecesOf(*element1, design);
  bottomElementsShapes = piecesOf(*element2, design);
  for (auto* pieces : {&upElementsShapes, &bottomElementsShapes})
    for (auto& piece : *pieces) {
      // Every piece starts hidden. The upper ones needed are switched on below, and the lower ones
      // wait for the child's input.
      piece->sceneObject().setActive(false);
      piece->setCurrentChildIndex(currentSimbol);
    }
  // Stops at the pieces the design really has: one with 7 shows 7 for the number 9 instead of
  // reading past the end.
  const size_t upper = std::min(static_cast<size_t>(calc.firstTerm), upElementsShapes.size());
  for (size_t i = 0; i < upper; ++i) upElementsShapes[i]->sceneObject().setActive(true);

  VYRLogger::Log(calc.Calc(), this);
}

std::vector<Ref<ObjectSequence>> CastleMathGame::piecesOf(SceneObject& element,
                                                          const platform::Template& design) const {
  std::vector<Ref<ObjectSequence>> pieces;
  for (auto* piece : element.getComponentsInChildren<ObjectSequence>(true)) pieces.emplace_back(piece);
  // A design with too few pieces is only reported, and the question goes on with what was found.
  if (pieces.size() < static_cast<size_t>(PIECES))
    VYRLogger::LogError("The element design " + design.name + " has " + std::to_string(pieces.size()) +
                            " pieces, fewer than the " + std::to_string(PIECES) + " the largest number needs",
                        this);
  return pieces;
}

void CastleMathGame::clearQuestion() {
  for (auto* pieces : {&upElementsShapes, &bottomElementsShapes}) {
    for (auto& piece : *pieces)
      if (piece) platform::destroy(&piece->sceneObject());
    // Emptied so that later passes over the lists find nothing until new elements are built.
    pieces->clear();
  }
}

void CastleMathGame::update() {
  const uint32_t below = bottomNumber->CurrentChildIndex();
  // Plus disappears at child 8, the number 9, and minus at child 0, the number 1. Both are hidden
  // while taps are closed.
  show(buttons.size() > 0 ? buttons[0] : Ref<SceneObject>{}, canClick && below <= LAST_CHILD_BEFORE_NINE);
  show(buttons.size() > 1 ? buttons[1] : Ref<SceneObject>{}, canClick && below != 0);
  // The lower pieces keep their last state while taps are closed.
  if (!canClick) return;
  for (size_t i = 0; i < bottomElementsShapes.size(); ++i)
    if (auto* piece = bottomElementsShapes[i].get()) {
      // An index of 2 shows pieces 0, 1 and 2; -1 shows none.
      const bool shown = static_cast<int32_t>(i) <= currentElementIndex;
      if (piece->sceneObject().activeSelf() != shown) piece->sceneObject().setActive(shown);
    }
}

void CastleMathGame::OnButtonClick(SceneObject* target, events::MouseEventType type) {
  if (!RoundPattern::acceptsClick(type, canClick) || !target) return;
  show(checkButton, true);
  // Any button other than the first counts as minus.
  Add(!buttons.empty() && target == buttons[0].get() ? 1 : -1);
}

void CastleMathGame::Add(int side) {
  SceneObject& digit = bottomNumber->sceneObject();
  if (!digit.activeSelf()) {
    // The first press only reveals the 1, whichever button it was.
    digit.setActive(true);
    // Goes from -1 to 0, so one piece appears beside the 1.
    currentElementIndex += 1;
    return;
  }
  const int last = static_cast<int>(bottomNumber->children.size()) - 1;
  bottomNumber->setCurrentChildIndex(std::clamp(static_cast<int>(bottomNumber->CurrentChildIndex()) + side, 0, last));
  // Moves in step with the digit: from 5, plus gives child 5 and index 5, which is the number 6
  // and six pieces. The floor of 0 keeps one piece, matching the lowest digit.
  currentElementIndex = std::max(0, currentElementIndex + side);
}

// With 7 above and 3 below the indices are 6 and 2, which make 8 and pass.
void CastleMathGame::DoCheck(SceneObject* target, events::MouseEventType type) {
  if (!RoundPattern::acceptsClick(type, canClick)) return;
  // Child indices are the numbers less one, so the two make ten when the indices make eight.
  if (topNumber->CurrentChildIndex() + bottomNumber->CurrentChildIndex() == TEN - 2) {
    goodAnswer(target);
    return;
  }
  // The entry is emptied only when wrongAnswer returns true; otherwise it stays on screen.
  if (wrongAnswer(target)) clearInput();
}

void CastleMathGame::clearInput() {
  bottomNumber->setCurrentChildIndex(0);
  bottomNumber->sceneObject().setActive(false);
  currentElementIndex = -1;
  for (auto& piece : bottomElementsShapes)
    if (piece) piece->sceneObject().setActive(false);
  // The hidden digit still has index 0, which together with a 9 above would add up to 8, so the
  // check stays out of reach until a press reveals the digit.
  show(checkButton, false);
}

}  // namespace Games::Game4
