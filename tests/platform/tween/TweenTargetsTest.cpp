/*
 * Checks what the tween functions write to: transforms, sprite colours, a component's own
 * accessors and plain variables. Most tests use linear easing and look at the value halfway, where
 * it is the mean of start and target, then again at the end. Some change the same object from
 * outside during a tween, to show which parts of a value the tween owns.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/ValueTweens.h"

using namespace platform;

namespace {

// The tolerance absorbs float rounding from adding up frame times and from turning world values
// into local ones.
void expectVec(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

void expectColor(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-3f);
  EXPECT_NEAR(actual.g, expected.g, 1e-3f);
  EXPECT_NEAR(actual.b, expected.b, 1e-3f);
  EXPECT_NEAR(actual.a, expected.a, 1e-3f);
}

// Stands for a UI element: the toolkit's rect transforms and graphics plug in the same way.
struct Panel : Component {
  // Public, so that tests can set and read the values without going through the accessors that the
  // tweens use.
  Vec2 anchored{};
  Color tint = Color::white();
  Vec2 anchoredPosition() const { return anchored; }
  void setAnchoredPosition(Vec2 p) { anchored = p; }
  Color color() const { return tint; }
  void setColor(Color c) { tint = c; }
};

using TweenTargets = platform::testing::EngineTest;

}  // namespace

TEST_F(TweenTargets, PositionTweensMoveWorldOrLocalWholeOrOneAxis) {
  auto& parent = object("Parent");
  // The offset parent separates world from local: the child's local x of 1 is 11 in the world. A
  // world tween to 15 is at 13 halfway, which is 3 locally.
  parent.transform().setPosition({10, 0, 0});
  auto& child = object("Child", &parent);
  child.transform().setLocalPosition({1, 2, 3});

  struct Case {
    Tween (*start)(Transform&);
    Vec3 localAtHalf;
  } cases[] = {
      {[](Transform& t) {
         return tweenPosition(t, {13, 4, 5}, 1);
       },
       {2, 3, 4}},
      {[](Transform& t) {
         return tweenLocalPosition(t, {3, 4, 5}, 1);
       },
       {2, 3, 4}},
      {[](Transform& t) { return tweenPositionX(t, 15, 1); }, {3, 2, 3}},
      {[](Transform& t) { return tweenPositionY(t, 0, 1); }, {1, 1, 3}},
      {[](Transform& t) { return tweenPositionZ(t, 5, 1); }, {1, 2, 4}},
      {[](Transform& t) { return tweenLocalPositionX(t, 5, 1); }, {3, 2, 3}},
      {[](Transform& t) { return tweenLocalPositionY(t, 6, 1); }, {1, 4, 3}},
      {[](Transform& t) { return tweenLocalPositionZ(t, -1, 1); }, {1, 2, 1}},
  };
  for (auto& c : cases) {
    // Each case starts from the same place; the previous tween has ended by now and cannot
    // overwrite it.
    child.transform().setLocalPosition({1, 2, 3});
    c.start(child.transform()).setEase(Ease::LINEAR);
    step(30);
    expectVec(child.transform().localPosition(), c.localAtHalf);
    // Plays the second half, so that no tween is left running into the next case.
    step(30);
  }
}

TEST_F(TweenTargets, OneAxisTweenLeavesTheOtherAxesToOthers) {
  auto& o = object();
  tweenPositionY(o.transform(), -4, 0.5).setEase(Ease::LINEAR);
  step(15);
  // Only x and z are changed; y is passed back as the tween left it. The tween must keep both
  // foreign values while it finishes y.
  o.transform().setPosition({7, o.transform().position().y, 1});
  step(15);
  expectVec(o.transform().position(), {7, -4, 1});
}

TEST_F(TweenTargets, ScaleAndRotationTweens) {
  auto& o = object();
  tweenLocalScale(o.transform(), 0.0f, 1).setEase(Ease::LINEAR);
  tweenLocalRotation(o.transform(), {0, 0, 90}, 1).setEase(Ease::LINEAR);
  step(30);
  expectVec(o.transform().localScale(), {0.5f, 0.5f, 0.5f});
  expectVec(o.transform().localEulerAngles(), {0, 0, 45});
  step(30);
  expectVec(o.transform().localScale(), {0, 0, 0});
  expectVec(o.transform().localEulerAngles(), {0, 0, 90});

  auto& parent = object("Parent");
  parent.transform().setLocalEulerAngles({0, 0, 30});
  auto& child = object("Child", &parent);
  // The child starts at 30 degrees in the world, inherited from its parent. Halfway to 70 is 50,
  // and less the parent's 30 leaves 20 locally.
  tweenRotation(child.transform(), {0, 0, 70}, 1).setEase(Ease::LINEAR);
  step(30);
  expectVec(child.transform().eulerAngles(), {0, 0, 50});
  expectVec(child.transform().localEulerAngles(), {0, 0, 20});
  step(30);
  expectVec(child.transform().eulerAngles(), {0, 0, 70});
  // No easing is set, so only the end is checked, where the curve does not matter.
  tweenLocalScale(child.transform(), Vec3{2, 3, 1}, 0.5);
  step(30);
  expectVec(child.transform().localScale(), {2, 3, 1});
}

TEST_F(TweenTargets, PathSpreadsTimeByLengthFromTheCurrentPosition) {
  auto& o = object();
  o.transform().setPosition({0, 0, 0});
  std::vector<uint64_t> completed;
  // The legs are 3, 4 and 2 long, 9 in all over 9 seconds, so one unit takes one second. At 5
  // seconds the first leg is done and 2 of the second's 4 units are covered.
  tweenPath(o.transform(), {{3, 0, 0}, {3, 4, 0}, {3, 4, 2}}, 9).setEase(Ease::LINEAR).onComplete([&] {
    completed.push_back(Time::frameCount());
  });
  struct Case {
    double at;
    Vec3 expected;
  } cases[] = {{1.5, {1.5f, 0, 0}}, {3, {3, 0, 0}}, {5, {3, 2, 0}}, {7, {3, 4, 0}}, {8, {3, 4, 1}}, {9, {3, 4, 2}}};
  double now = 0;
  for (auto& c : cases) {
    // The table holds absolute times, while advance takes the time since the previous row.
    advance(c.at - now);
    now = c.at;
    expectVec(o.transform().position(), c.expected);
  }
  // Nine seconds at sixty frames each; the three legs make a single completion, not one per leg.
  EXPECT_EQ(completed, std::vector<uint64_t>{540});
}

TEST_F(TweenTargets, PathStartsWhereTheObjectIsWhenItBegins) {
  auto& o = object();
  o.transform().setPosition({-2, 0, 0});
  tweenPath(o.transform(), {{2, 0, 0}}, 1).setDelay(0.5).setEase(Ease::LINEAR);
  step(10);
  o.transform().setPosition({0, 0, 0});  // moved during the delay
  // Twenty frames use up the rest of the delay and thirty play half the move, from the new start 0
  // to 2, hence 1. The old start of -2 would give 0.
  step(20 + 30);
  expectVec(o.transform().position(), {1, 0, 0});
  step(30);
  expectVec(o.transform().position(), {2, 0, 0});

  // An empty path of no duration (a walk of one cell) finishes at once where it stands.
  bool done = false;
  tweenPath(o.transform(), {}, 0).onComplete([&] { done = true; });
  step();
  EXPECT_TRUE(done);
  expectVec(o.transform().position(), {2, 0, 0});
}

TEST_F(TweenTargets, SpriteRendererColourAndAlpha) {
  auto& r = object().addComponent<SpriteRenderer>();
  tweenColor(r, {0, 0, 0, 1}, 1).setEase(Ease::LINEAR);
  step(30);
  expectColor(r.color(), {0.5f, 0.5f, 0.5f, 1});
  step(30);
  EXPECT_EQ(r.color(), Color::black());

  tweenAlpha(r, 0.5f, 1).setEase(Ease::LINEAR);
  step(30);
  expectColor(r.color(), {0, 0, 0, 0.75f});
  // Alpha is passed back unchanged; the tween may write only that channel and must leave the new
  // red alone.
  r.setColor({1, 0, 0, r.color().a});  // the colour changes under a running alpha tween
  step(30);
  expectColor(r.color(), {1, 0, 0, 0.5f});
}

TEST_F(TweenTargets, UiElementsPlugInThroughTheirOwnAccessors) {
  auto& panel = object().addComponent<Panel>();
  panel.anchored = {100, 0};
  // Panel provides just a getter and setter pair for each value, and that is all these tweens need
  // from it.
  tweenAnchoredPosition(panel, {0, 50}, 0.5).setEase(Ease::LINEAR);
  tweenAlpha(panel, 0, 0.5).setEase(Ease::LINEAR);
  step(15);
  EXPECT_NEAR(panel.anchored.x, 50, 1e-3f);
  EXPECT_NEAR(panel.anchored.y, 25, 1e-3f);
  EXPECT_NEAR(panel.tint.a, 0.5f, 1e-3f);
  step(15);
  EXPECT_EQ(panel.anchored, (Vec2{0, 50}));
  // The tweens ended in the frame that reached their target, so none is left to kill.
  EXPECT_EQ(killTweens(panel), 0);
}

TEST_F(TweenTargets, AnyValueThroughGetterAndSetter) {
  float volume = 1;
  // With a null owner, nothing but the duration ends this tween; the second one is tied to an
  // object and ends with it.
  tweenValue<float>(
      nullptr, [&] { return volume; }, [&](float v) { volume = v; }, 0.0f, 2)
      .setEase(Ease::LINEAR);
  auto& owner = object("Owner");
  Vec3 offset{};
  tweenValue<Vec3>(
      &owner, [&] { return offset; }, [&](Vec3 v) { offset = v; }, Vec3{2, 2, 2}, 1)
      .setEase(Ease::LINEAR);
  step(30);
  EXPECT_NEAR(volume, 0.75f, 1e-3f);
  expectVec(offset, {1, 1, 1});
  destroy(owner);
  step(30);
  EXPECT_NEAR(volume, 0.5f, 1e-3f);
  // The owner goes at the end of the next frame, so the tween gets one more update: 31 of 60
  // frames towards 2 is 1 + 1/30.
  expectVec(offset, {1.0f + 1 / 30.0f, 1.0f + 1 / 30.0f, 1.0f + 1 / 30.0f});
  step(60);
  EXPECT_EQ(volume, 0);
}

TEST_F(TweenTargets, LaterTweenOfTheSameValueWins) {
  auto& o = object();
  tweenPositionX(o.transform(), 10, 1).setEase(Ease::LINEAR);
  tweenPositionX(o.transform(), -10, 1).setEase(Ease::LINEAR);
  step(30);
  // Halfway, the second tween alone would be near -5 and the first near +5. The bound leaves a
  // little room around -5.
  EXPECT_LT(o.transform().position().x, -4.5f);
  step(30);
  EXPECT_EQ(o.transform().position().x, -10);
}
