/*
 * Exercises a sequence that shows one of its children at a time, together with the components
 * saved alongside those children. A selection clamps its index to the last child, switches the
 * children's active flags and then is observed through CurrentChildChanged. Starting does the same
 * on the first frame, either for the current index or for a random one. The saved components are
 * looked up by the same index, and lookup failures give null plus an error in the console.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "SequenceFixture.h"
#include "platform/core/Random.h"
#include "src/visual/MultiDimensionalSpriteArray.h"

using platform::LogType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VyrUtils::Visual::ObjectSequence;

using ObjectSequenceTest = SequenceTest;

TEST_F(ObjectSequenceTest, SelectionShowsOneChildWarnsPastTheEndAndRaisesTheChange) {
  struct Case {
    const char* what;
    // The lambdas capture nothing, so they convert to plain function pointers and each case can
    // pick its own setter overload.
    void (*select)(ObjectSequence&);
    uint32_t index;
    const char* warning;  // none when the index is in range
  };
  // The u suffix decides between the signed and unsigned overloads. A signed -1 becomes 4294967295
  // when converted to unsigned, so it counts as past the end and lands on the last child, 2, not
  // on the first.
  const std::vector<Case> cases = {
      {"property 1", [](ObjectSequence& s) { s.CurrentChildIndex(1u); }, 1, nullptr},
      {"property 5", [](ObjectSequence& s) { s.CurrentChildIndex(5u); }, 2,
       "Cannot set current sprite index to 5, using 2 instead!"},
      {"signed 0", [](ObjectSequence& s) { s.setCurrentChildIndex(0); }, 0, nullptr},
      {"signed 3", [](ObjectSequence& s) { s.setCurrentChildIndex(3); }, 2,
       "Cannot set current sprite index to 3, using 2 instead!"},
      {"signed -1", [](ObjectSequence& s) { s.setCurrentChildIndex(-1); }, 2,
       "Cannot set current sprite index to 4294967295, using 2 instead!"},
      {"unsigned 2", [](ObjectSequence& s) { s.setCurrentChildIndex(2u); }, 2, nullptr},
  };
  for (const auto& c : cases) {
    // No frame is stepped here, so all three children are still active beforehand and the
    // selection itself must switch the other two off.
    auto& s = sequence(3, c.what);
    std::vector<std::pair<ObjectSequence*, uint32_t>> changes;
    s.CurrentChildChanged.subscribe(
        [&](ObjectSequence& sender, uint32_t index) { changes.emplace_back(&sender, index); });
    clearConsole();
    c.select(s);
    EXPECT_EQ(s.CurrentChildIndex(), c.index) << c.what;
    EXPECT_EQ(s.CurrentChild(), s.children[c.index].get()) << c.what;
    EXPECT_THAT(activeChildren(s), ElementsAre(static_cast<int>(c.index))) << c.what;
    // The change is raised once per selection and carries the index really used: selecting 5 of
    // three children reports 2.
    EXPECT_THAT(changes, ElementsAre(std::pair(&s, c.index))) << c.what;
    if (c.warning)
      EXPECT_THAT(messages(LogType::WARNING), ElementsAre(c.warning)) << c.what;
    else
      EXPECT_THAT(messages(LogType::WARNING), IsEmpty()) << c.what;
  }
}

TEST_F(ObjectSequenceTest, EverySelectionRaisesTheChangeEvenOnTheSameIndex) {
  auto& s = sequence(2);
  std::vector<uint32_t> seen;
  s.CurrentChildChanged.subscribe([&](ObjectSequence&, uint32_t index) { seen.push_back(index); });
  // The second identical selection must not be swallowed; listeners see 1, 1, 0 and have to
  // compare for themselves if they care about real changes.
  s.CurrentChildIndex(1u);
  s.CurrentChildIndex(1u);
  s.setCurrentChildIndex(0);
  EXPECT_THAT(seen, ElementsAre(1u, 1u, 0u));
}

TEST_F(ObjectSequenceTest, StartShowsOnlyTheCurrentChild) {
  auto& s = sequence(4);
  EXPECT_THAT(activeChildren(s), ElementsAre(0, 1, 2, 3));  // as the editor left them
  step();
  EXPECT_THAT(activeChildren(s), ElementsAre(0));
  EXPECT_EQ(s.CurrentChildIndex(), 0u);

  // A lone active child that is not the current one is switched over.
  auto& other = sequence(3, "Other");
  // Leaves child 2 as the only active one while the current index is 0, so counting active
  // children would not reveal that the wrong one is shown.
  other.children[0]->setActive(false);
  other.children[1]->setActive(false);
  step();
  EXPECT_THAT(activeChildren(other), ElementsAre(0));
}

TEST_F(ObjectSequenceTest, StartRandomDrawsFromTheSharedGeneratorAndRaisesTheChange) {
  std::vector<uint32_t> picked;
  for (uint64_t seed : {3u, 11u, 12u, 40u, 77u, 500u}) {
    // The generator is seeded twice with the same value: the first time to predict the draw, the
    // second time so that the component repeats it.
    platform::Random::seed(seed);
    const auto expected = static_cast<uint32_t>(platform::Random::range(0, 5));
    auto& s = sequence(5, "Random" + std::to_string(seed));
    s.startRandom = true;
    std::vector<uint32_t> changes;
    s.CurrentChildChanged.subscribe([&](ObjectSequence&, uint32_t index) { changes.push_back(index); });
    // Has to come after the sequence is built and right before the step, because any other draw in
    // between would shift the one the component makes.
    platform::Random::seed(seed);
    step();
    EXPECT_EQ(s.CurrentChildIndex(), expected) << seed;
    EXPECT_THAT(activeChildren(s), ElementsAre(static_cast<int>(expected))) << seed;
    EXPECT_THAT(changes, ElementsAre(expected)) << seed;
    picked.push_back(expected);
  }
  // The seeds were chosen to land on more than one child, so a fixed pick would fail.
  EXPECT_GT(std::set<uint32_t>(picked.begin(), picked.end()).size(), 1u);
}

TEST_F(ObjectSequenceTest, SetRandomStaysWithinTheChildren) {
  auto& s = sequence(3);
  std::set<uint32_t> seen;
  // With three children, the chance that 200 even draws miss one of them is about 3 x (2/3)^200,
  // so a missing index means the range is wrong.
  for (int i = 0; i < 200; ++i) {
    s.setRandomCurrentChildIndex();
    seen.insert(s.CurrentChildIndex());
  }
  EXPECT_THAT(seen, ElementsAre(0u, 1u, 2u));
  EXPECT_THAT(messages(LogType::WARNING), IsEmpty());
}

TEST_F(ObjectSequenceTest, WithoutChildrenEverySelectionWarnsOnceAndDoesNothing) {
  auto& s = sequence(0, "Empty");
  // Adds the random pick at start to the three selections below; all of them together may log just
  // one warning.
  s.startRandom = true;
  int changes = 0;
  s.CurrentChildChanged.subscribe([&](ObjectSequence&, uint32_t) { ++changes; });
  s.CurrentChildIndex(3u);
  s.setCurrentChildIndex(-1);
  s.setRandomCurrentChildIndex();
  step(2);
  EXPECT_EQ(s.CurrentChildIndex(), 0u);
  EXPECT_EQ(s.CurrentChild(), nullptr);
  EXPECT_EQ(changes, 0);
  EXPECT_THAT(messages(LogType::WARNING), ElementsAre("ObjectSequence on Empty has no children to show"));
  EXPECT_THAT(messages(LogType::ERROR), IsEmpty());
}

TEST_F(ObjectSequenceTest, MissingChildrenAreSkipped) {
  auto& s = sequence(3);
  // The destroyed child keeps its slot in the list and only its reference becomes none, so the
  // later children do not move to other indices.
  engine().destroyImmediate(s.children[1].get());
  s.CurrentChildIndex(2u);
  EXPECT_TRUE(s.children[2]->activeSelf());
  EXPECT_FALSE(s.children[0]->activeSelf());
  // Selecting the empty slot is still a valid selection: child 2 is hidden, nothing is shown in
  // its place and CurrentChild is null.
  s.CurrentChildIndex(1u);
  EXPECT_EQ(s.CurrentChild(), nullptr);
  EXPECT_FALSE(s.children[2]->activeSelf());
  EXPECT_THAT(messages(LogType::EXCEPTION), IsEmpty());
}

TEST_F(ObjectSequenceTest, SavedComponentsByIndex) {
  // A sequence of sequences: shape by the outer index, colour by the inner one.
  auto& shapes = sequence(3, "Shapes");
  std::vector<ObjectSequence*> colours;
  for (int i = 0; i < 3; ++i) {
    // Each inner sequence sits under the shape with the same index and is saved in the same order,
    // so one index finds both the shape and its colours.
    auto& colour = sequence(2, "Colours" + std::to_string(i), shapes.children[static_cast<size_t>(i)].get());
    colours.push_back(&colour);
    shapes.SavedComponents.emplace_back(colour);
  }
  EXPECT_EQ(shapes.GetSavedComponentAt<ObjectSequence>(1), colours[1]);
  shapes.CurrentChildIndex(2u);
  EXPECT_EQ(shapes.GetCurrentSavedComponent<ObjectSequence>(), colours[2]);
  EXPECT_THAT(messages(LogType::WARNING), IsEmpty());

  // The lookup index is clamped like a selection, 7 to 2 for three children, but it leaves the
  // current child alone.
  EXPECT_EQ(shapes.GetSavedComponentAt<ObjectSequence>(7), colours[2]);
  EXPECT_THAT(messages(LogType::WARNING), ElementsAre("Cannot get saved compoment 7, using 2 instead!"));
}

TEST_F(ObjectSequenceTest, SavedComponentErrorsReturnNone) {
  struct Other : platform::Component {};
  auto& s = sequence(3);
  auto& other = s.children[0]->addComponent<Other>();
  // Two saved components for three children: index 2 is a valid child without a saved component,
  // which the cases below rely on.
  s.SavedComponents = {platform::Ref<platform::Component>(other), platform::Ref<platform::Component>()};

  struct Case {
    int index;
    const char* error;
  };
  // The upper clamp uses the child count and not the number of saved components, so 9 is reported
  // as 2. A negative index is not clamped and keeps its value in the message.
  const std::vector<Case> cases = {
      {0, "Type missmatch, returning null"},           // an Other, not a sequence
      {1, "Type missmatch, returning null"},           // stored as none
      {2, "No saved component at 2, returning null"},  // fewer saved components than children
      {9, "No saved component at 2, returning null"},  // clamped to the last child first
      {-1, "No saved component at -1, returning null"},
  };
  for (const auto& c : cases) {
    clearConsole();
    EXPECT_EQ(s.GetSavedComponentAt<ObjectSequence>(c.index), nullptr) << c.index;
    EXPECT_THAT(messages(LogType::ERROR), ElementsAre(c.error)) << c.index;
  }
  // The same slot that failed as a sequence is returned once the requested type matches what is
  // stored.
  EXPECT_EQ(s.GetSavedComponentAt<Other>(0), &other);

  // Without children the saved component in slot 0 cannot be reached, even though the current
  // index is also 0.
  auto& empty = sequence(0, "Empty");
  empty.SavedComponents = {platform::Ref<platform::Component>(other)};
  clearConsole();
  EXPECT_EQ(empty.GetCurrentSavedComponent<Other>(), nullptr);
  EXPECT_THAT(messages(LogType::ERROR), ElementsAre("No saved component at 0, returning null"));
}

TEST_F(ObjectSequenceTest, SpriteArrayRowOfSequences) {
  VyrUtils::Visual::MultiDimensionalSpriteArray row(2);
  // Only slot 1 is filled, so slot 0 shows that new slots start as none; index 2 equals the length
  // and throws.
  row[1] = sequence(2);
  EXPECT_EQ(row.Length(), 2);
  EXPECT_TRUE(row[0].isNone());
  EXPECT_EQ(row[1]->children.size(), 2u);
  EXPECT_THROW(row[2], std::out_of_range);
}
