/*
 * Draws numbers over a row of digit sequences and reads back, for each digit, whether its object
 * is active and which child index it shows. Numbers arrive in two ways: directly through
 * setNumber, or by assigning currentNumber and stepping a frame. The console is compared too,
 * since refused numbers and clamped child indices are visible only there. Where warnings are
 * compared after an earlier draw, the console is cleared first so that only the last step counts.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "SequenceFixture.h"
#include "src/visual/ObjectSequenceNumberDisplay.h"

using platform::LogType;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using VyrUtils::Visual::ObjectSequence;
using VyrUtils::Visual::ObjectSequenceNumberDisplay;

namespace {
// What one digit position shows: its object's active flag and its sequence's index.
struct Digit {
  bool active;
  unsigned index;
  bool operator==(const Digit&) const = default;
};
void PrintTo(const Digit& d, std::ostream* os) { *os << (d.active ? "on:" : "off:") << d.index; }
}  // namespace

class NumberDisplayTest : public SequenceTest {
 protected:
  // Digit sequences of ten children each, most significant first.
  ObjectSequenceNumberDisplay& display(int digits, int spritesStartFrom = 0) {
    auto& root = object("Display");
    auto& d = root.addComponent<ObjectSequenceNumberDisplay>();
    d.spritesStartFrom = spritesStartFrom;
    // Sequences are appended from the most significant digit down, so with three digits numbers[0]
    // shows the hundreds and numbers[2] the ones.
    for (int i = 0; i < digits; ++i) d.numbers.emplace_back(sequence(10, "Digit" + std::to_string(i), &root));
    return d;
  }

  static std::vector<Digit> shown(const ObjectSequenceNumberDisplay& d) {
    std::vector<Digit> out;
    for (auto& n : d.numbers) out.push_back({n->sceneObject().activeSelf(), n->CurrentChildIndex()});
    return out;
  }
};

TEST_F(NumberDisplayTest, DrawsDigitsHidingLeadingZeros) {
  struct Case {
    const char* what;
    bool autoHideZero;
    int spritesStartFrom;
    int number;
    std::vector<Digit> expected;
    std::vector<std::string> warnings;
  };
  // With spritesStartFrom 1 a digit shows the child one below its value: 15 gives children 0 and
  // 4. Digit 0 then maps to -1, which arrives as 4294967295 and is clamped to child 9 with a
  // warning. Hidden leading zeros get their index as well, which is why they read 9 and warn once
  // per zero.
  const std::vector<Case> cases = {
      {"7", true, 0, 7, {{false, 0}, {false, 0}, {true, 7}}, {}},
      {"305", true, 0, 305, {{true, 3}, {true, 0}, {true, 5}}, {}},
      {"40", true, 0, 40, {{false, 0}, {true, 4}, {true, 0}}, {}},
      {"0", true, 0, 0, {{false, 0}, {false, 0}, {true, 0}}, {}},
      {"7 unhidden", false, 0, 7, {{true, 0}, {true, 0}, {true, 7}}, {}},
      {"0 unhidden", false, 0, 0, {{true, 0}, {true, 0}, {true, 0}}, {}},
      {"from 1",
       true,
       1,
       15,
       {{false, 9}, {true, 0}, {true, 4}},
       {"Cannot set current sprite index to 4294967295, using 9 instead!"}},
      // a lone zero keeps the child its digit maps to, not child 0
      {"0 from 1",
       true,
       1,
       0,
       {{false, 9}, {false, 9}, {true, 9}},
       {"Cannot set current sprite index to 4294967295, using 9 instead!",
        "Cannot set current sprite index to 4294967295, using 9 instead!",
        "Cannot set current sprite index to 4294967295, using 9 instead!"}},
  };
  for (const auto& c : cases) {
    auto& d = display(3, c.spritesStartFrom);
    d.AutoHideZero = c.autoHideZero;
    // Something else first, so that drawing 0 is a change.
    d.setNumber(111 + c.spritesStartFrom);
    // Drops whatever the preparing draw logged, so the warnings compared below come from the
    // number of this case alone.
    clearConsole();
    d.setNumber(c.number);
    EXPECT_THAT(shown(d), ElementsAreArray(c.expected)) << c.what;
    EXPECT_THAT(messages(LogType::WARNING), ElementsAreArray(c.warnings)) << c.what;
    EXPECT_EQ(d.currentNumber, c.number) << c.what;
  }
}

TEST_F(NumberDisplayTest, RefusedNumbersKeepThePicture) {
  struct Case {
    int number;
    std::string warning;
  };
  const std::vector<Case> cases = {
      {1234, "Cannot display 1234. Maximum amount of digits is: 3"},
      {-5, "Cannot display -5. Value must be positive."},
  };
  for (const auto& c : cases) {
    auto& d = display(3);
    // Gives a known picture, hidden 0 then 4 and 2, that a refused number must leave untouched
    // along with currentNumber.
    d.setNumber(42);
    clearConsole();
    d.setNumber(c.number);
    EXPECT_THAT(shown(d), ElementsAre(Digit{false, 0}, Digit{true, 4}, Digit{true, 2})) << c.number;
    EXPECT_THAT(messages(LogType::WARNING), ElementsAre(c.warning));
    EXPECT_EQ(d.currentNumber, 42);
  }
}

TEST_F(NumberDisplayTest, AssignedNumbersDrawOnTheNextFrame) {
  auto& d = display(2);
  step();
  d.currentNumber = 58;
  // Writing the field draws nothing by itself; both digits still show child 0 and stay active
  // until the next frame compares the value.
  EXPECT_THAT(shown(d), ElementsAre(Digit{true, 0}, Digit{true, 0}));
  step();
  EXPECT_THAT(shown(d), ElementsAre(Digit{true, 5}, Digit{true, 8}));
  d.currentNumber = 3;
  // Going from 58 to 3 also has to hide the tens digit that was visible before.
  step();
  EXPECT_THAT(shown(d), ElementsAre(Digit{false, 0}, Digit{true, 3}));
  EXPECT_THAT(messages(LogType::WARNING), IsEmpty());
}

TEST_F(NumberDisplayTest, AFreshDisplayAtZeroKeepsItsEditorState) {
  auto& d = display(3);
  step(3);
  // The digit sequences started on child 0 with every digit object left active.
  EXPECT_THAT(shown(d), ElementsAre(Digit{true, 0}, Digit{true, 0}, Digit{true, 0}));
  EXPECT_FALSE(d.reDraw);
  // Assigning the zero already held is no change, so the leading zeros stay visible, unlike a zero
  // drawn after another number.
  d.currentNumber = 0;
  step();
  EXPECT_THAT(shown(d), ElementsAre(Digit{true, 0}, Digit{true, 0}, Digit{true, 0}));
}

TEST_F(NumberDisplayTest, ReDrawRepaintsAnUnchangedNumber) {
  auto& d = display(2);
  d.currentNumber = 9;
  step();
  // Disturbs the picture by hand: a real repaint of 9 would hide the first digit and put the
  // second back on child 9.
  d.numbers[1]->setCurrentChildIndex(4);
  d.numbers[0]->sceneObject().setActive(true);
  d.reDraw = true;
  step();
  // The request reaches setNumber, which skips a number that is both current and last drawn; only
  // the flag clears.
  EXPECT_THAT(shown(d), ElementsAre(Digit{true, 0}, Digit{true, 4}));
  EXPECT_FALSE(d.reDraw);
}

TEST_F(NumberDisplayTest, ARefusedValueIsRetriedEveryFrameUntilReplaced) {
  auto& d = display(2);
  d.currentNumber = 12;
  step();
  clearConsole();
  d.currentNumber = 345;
  // The refused 345 stays in currentNumber and differs from the last drawn 12, so each of the
  // three frames tries it again and warns.
  step(3);
  EXPECT_THAT(messages(LogType::WARNING), ElementsAre("Cannot display 345. Maximum amount of digits is: 2",
                                                      "Cannot display 345. Maximum amount of digits is: 2",
                                                      "Cannot display 345. Maximum amount of digits is: 2"));
  EXPECT_THAT(shown(d), ElementsAre(Digit{true, 1}, Digit{true, 2}));
  d.currentNumber = 6;
  step(2);
  // Still the three warnings from before: once 6 is drawn, the second frame finds nothing to do
  // and the retries have ended.
  EXPECT_EQ(messages(LogType::WARNING).size(), 3u);
  EXPECT_THAT(shown(d), ElementsAre(Digit{false, 0}, Digit{true, 6}));
}

TEST_F(NumberDisplayTest, WithoutDigitsNothingHappensEachFrame) {
  auto& d = object("Bare").addComponent<ObjectSequenceNumberDisplay>();
  d.currentNumber = 5;
  // The per-frame path stays silent when there are no digits, although 5 was never drawn; only the
  // direct setNumber call below reports a maximum of 0 digits.
  step(2);
  EXPECT_TRUE(console().empty());
  d.setNumber(5);
  EXPECT_THAT(messages(LogType::WARNING), ElementsAre("Cannot display 5. Maximum amount of digits is: 0"));
}
