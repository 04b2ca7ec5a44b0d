/*
 * Checks MathNumberTyper, which listens to a MathKeyboard and shows the typed number on a row of
 * digit displays, with a caret blinking at the next free place. The fixture raises MathKeyPressed
 * directly, so no pointer input is involved, and after each press it compares the stored value
 * with the one read from the displays. started must come before press, shown or blinking, since it
 * sets the typer they use and steps the engine so that the typer begins listening.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "src/gamekit/Blinker.h"
#include "src/gamekit/MathKeyType.h"
#include "src/gamekit/MathKeyboard.h"
#include "src/gamekit/MathNumberTyper.h"
#include "src/visual/ObjectSequence.h"

using Games::Blinker;
using MathUtil::MathKeyboard;
using MathUtil::MathKeyType;
using MathUtil::MathNumberTyper;
using platform::LogType;
using platform::SceneObject;
using VyrUtils::Visual::ObjectSequence;

namespace {

const char* const OTHER_KEYS =
    "MathNumberTyper only supports numbers and delete, but the assigned keyboard has other keys, those will be "
    "ignored!";

class MathNumberTyperTest : public platform::testing::EngineTest {
 protected:
  // `places` digit displays (children "0" to "9" and an empty one) and `carets` blinking carets.
  MathNumberTyper& typer(int places, int carets, bool withOperationKeys = false) {
    platform::Engine::BuildScope build(engine());
    auto& keys = object("Keyboard");
    kb = &keys.addComponent<MathKeyboard>();
    // The single operation key is enough to trigger the warning about unsupported keys.
    if (withOperationKeys) kb->AddKey = &object("Add", &keys);
    auto& root = object("Typer");
    auto& t = root.addComponent<MathNumberTyper>();
    t.keyboard = kb;
    t.useBlinkers = true;
    for (int p = 0; p < places; ++p) {
      auto& place = object("Digit" + std::to_string(p), &root);
      auto& sequence = place.addComponent<ObjectSequence>();
      // The child index equals the digit shown, and index 10 is the empty child, so a place is
      // cleared by selecting 10.
      for (int d = 0; d <= 10; ++d) sequence.children.push_back(&object(std::to_string(d), &place));
      sequence.setCurrentChildIndex(10);
      t.digits.push_back(&sequence);
    }
    for (int c = 0; c < carets; ++c) {
      auto& caret = object("Caret" + std::to_string(c), &root);
      caret.addComponent<platform::SpriteRenderer>();
      t.carretBlinkers.push_back(&caret.addComponent<Blinker>());
    }
    return t;
  }
  void press(MathKeyType type, int value = -1) {
    kb->MathKeyPressed.raise(type, value, nullptr);
    // A fatal failure here leaves only this helper; the calling test carries on.
    ASSERT_EQ(typed->value, typed->Value()) << "value follows what is shown";
  }
  // What each display shows, "_" for an empty place.
  std::string shown() const {
    std::string s;
    for (auto& d : typed->digits) s += d->CurrentChildIndex() == 10 ? "_" : std::to_string(d->CurrentChildIndex());
    return s;
  }
  // Which caret blinks, "-" when none does.
  std::string blinking() const {
    // Joins the indices of all blinking carets, so "12" means carets 1 and 2 together, not a caret
    // twelve.
    std::string s;
    for (size_t i = 0; i < typed->carretBlinkers.size(); ++i)
      if (typed->carretBlinkers[i]->blink) s += std::to_string(i);
    return s.empty() ? "-" : s;
  }
  MathNumberTyper& started(int places, int carets, bool withOperationKeys = false) {
    typed = &typer(places, carets, withOperationKeys);
    step();
    return *typed;
  }

  MathKeyboard* kb = nullptr;
  MathNumberTyper* typed = nullptr;
};

}  // namespace

TEST_F(MathNumberTyperTest, TypesLeftToRightDeletesFromTheRightAndMovesTheCaret) {
  MathNumberTyper& t = started(3, 3);
  EXPECT_EQ(blinking(), "0");
  EXPECT_FALSE(logged(LogType::WARNING, OTHER_KEYS));
  EXPECT_TRUE(messages(LogType::ERROR).empty());
  press(MathKeyType::DELETE);
  EXPECT_EQ(shown(), "___") << "delete on an empty typer keeps it empty";
  EXPECT_EQ(t.currentTypingIndex, 0);
  for (int d : {1, 2, 3}) press(MathKeyType::NUMBER, d);
  EXPECT_EQ(shown(), "123");
  EXPECT_EQ(t.Value(), 123);
  EXPECT_EQ(blinking(), "-") << "no caret once every place is full";
  // A digit typed when every place is full is dropped, and the index stays at 3, one past the last
  // place.
  press(MathKeyType::NUMBER, 4);
  EXPECT_EQ(shown(), "123");
  EXPECT_EQ(t.currentTypingIndex, 3);
  // Each delete steps back one place and empties it: 123 becomes 12, then 1, with the index and
  // the caret back at place 1.
  press(MathKeyType::DELETE);
  press(MathKeyType::DELETE);
  EXPECT_EQ(shown(), "1__");
  EXPECT_EQ(t.value, 1);
  EXPECT_EQ(t.currentTypingIndex, 1);
  EXPECT_EQ(blinking(), "1");
  for (MathKeyType other :
       {MathKeyType::EQUAL, MathKeyType::ADD, MathKeyType::SUBTRACT, MathKeyType::MULTIPLY, MathKeyType::DIVIDE}) {
    // Lit by hand as a marker: a key that refreshed the carets would switch it off, and only "1"
    // would be left.
    t.carretBlinkers[2]->blink = true;
    press(other);
    EXPECT_EQ(shown(), "1__");
    EXPECT_EQ(blinking(), "12") << "other keys leave the caret alone";
  }
  // Zero is a typed digit like the others, so 1, 0, 5 reads as 105.
  press(MathKeyType::NUMBER, 0);
  press(MathKeyType::NUMBER, 5);
  EXPECT_EQ(t.Value(), 105);
  t.Clear();
  EXPECT_EQ(shown(), "___");
  EXPECT_EQ(t.value, 0);
  EXPECT_EQ(t.currentTypingIndex, 0);
  EXPECT_EQ(blinking(), "0");
}

TEST_F(MathNumberTyperTest, EmptyPlacesBeforeTheLastDigitCountAsZero) {
  MathNumberTyper& t = started(4, 4);
  // Set directly on the displays, since typing cannot leave gaps. The places read 4, empty, 2,
  // empty: the gap counts as zero and the empty end is ignored, giving 402 and not 4020. With the
  // first place emptied as well, only 2 remains.
  t.digits[0]->setCurrentChildIndex(4);
  t.digits[2]->setCurrentChildIndex(2);
  EXPECT_EQ(t.Value(), 402);
  t.digits[0]->setCurrentChildIndex(10);
  EXPECT_EQ(t.Value(), 2);
}

TEST_F(MathNumberTyperTest, NothingChangesWhileTypingIsOff) {
  MathNumberTyper& t = started(3, 3);
  press(MathKeyType::NUMBER, 4);
  // Both digits and delete are blocked, and the shown number, the index and the caret stay as the
  // first press left them.
  t.canType = false;
  press(MathKeyType::NUMBER, 2);
  press(MathKeyType::DELETE);
  EXPECT_EQ(shown(), "4__");
  EXPECT_EQ(t.currentTypingIndex, 1);
  EXPECT_EQ(blinking(), "1");
}

TEST_F(MathNumberTyperTest, WarnsOfOperationKeysAndIgnoresThem) {
  MathNumberTyper& t = started(2, 2, true);
  EXPECT_TRUE(logged(LogType::WARNING, OTHER_KEYS));
  press(MathKeyType::ADD);
  press(MathKeyType::NUMBER, 7);
  EXPECT_EQ(t.Value(), 7);
}

TEST_F(MathNumberTyperTest, FewerCaretsThanPlacesAreReportedAndTypingGoesOn) {
  MathNumberTyper& t = started(3, 2);
  EXPECT_EQ(messages(LogType::ERROR), std::vector<std::string>{"The number of digits and blinkers must mach!"});
  // Two digits move the index to 2, where no caret exists, so none may blink and the missing entry
  // must not be accessed. The caret returns only when the second delete brings the index back to
  // 1.
  for (int d : {9, 8}) press(MathKeyType::NUMBER, d);
  EXPECT_EQ(blinking(), "-") << "the third place has no caret";
  press(MathKeyType::NUMBER, 7);
  EXPECT_EQ(shown(), "987");
  EXPECT_EQ(t.Value(), 987);
  press(MathKeyType::DELETE);
  EXPECT_EQ(shown(), "98_");
  EXPECT_EQ(blinking(), "-");
  press(MathKeyType::DELETE);
  EXPECT_EQ(blinking(), "1");
}

TEST_F(MathNumberTyperTest, ATyperWithoutPlacesTakesKeysWithoutEffect) {
  // With no displays the typer is full and empty at once, so neither key may move the index away
  // from 0.
  MathNumberTyper& t = started(0, 0);
  press(MathKeyType::NUMBER, 3);
  press(MathKeyType::DELETE);
  EXPECT_EQ(t.Value(), 0);
  EXPECT_EQ(t.currentTypingIndex, 0);
}

TEST_F(MathNumberTyperTest, StopsListeningWhenDestroyed) {
  MathNumberTyper& t = started(2, 2);
  // The keyboard is a separate object that outlives the typer, so a subscription left behind would
  // call into a destroyed component on the next key.
  platform::destroy(t.sceneObject());
  step();
  EXPECT_FALSE(kb->MathKeyPressed.hasSubscribers());
}
