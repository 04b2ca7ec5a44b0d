/*
 * Checks the ways a tween can end early: killed through its handle or by target, with or without
 * completing, or stopped because its target is destroyed. Tweens advance with step(), sixty frames
 * to the second, and callbacks append to a shared list that shows which ran, how often and in what
 * order. Several tests kill, destroy or throw from inside a callback, while the runner is in the
 * middle of its own work.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/ValueTweens.h"

using namespace platform;

namespace {

class TweenKill : public platform::testing::EngineTest {
 protected:
  // Linear easing makes positions easy to work out: 30 frames of a one-second move to 10 give 5.
  Tween moveX(SceneObject& o, float to, double duration) {
    return tweenPositionX(o.transform(), to, duration).setEase(Ease::LINEAR);
  }
  // Names pushed by the callbacks in the order they ran.
  std::vector<std::string> calls;
};

}  // namespace

TEST_F(TweenKill, KillWithoutCompletingLeavesTheValueWhereItWas) {
  auto& o = object();
  Tween t = moveX(o, 10, 1).onComplete([&] { calls.push_back("complete"); });
  step(30);
  t.kill();
  EXPECT_FALSE(t.isActive());
  EXPECT_NEAR(o.transform().position().x, 5, 1e-3f);
  // Runs well past the original end, so a tween that was only paused would show up here.
  step(60);
  EXPECT_NEAR(o.transform().position().x, 5, 1e-3f);
  EXPECT_TRUE(calls.empty());
}

TEST_F(TweenKill, KillWithCompletingJumpsToTheEndAndCompletesOnce) {
  auto& o = object();
  Tween t = moveX(o, 10, 1).setLoops(3, LoopType::YOYO).onComplete([&] { calls.push_back("complete"); });
  step(30);
  t.kill(true);
  // Three yoyo loops end at the target.
  EXPECT_EQ(o.transform().position().x, 10);
  EXPECT_EQ(calls, std::vector<std::string>{"complete"});
  // The handle is already dead, so asking again must not run the callback a second time.
  t.kill(true);
  step(60);
  EXPECT_EQ(calls.size(), 1u);

  // Still waiting out its delay: it takes its start value, then lands on the end.
  auto& waiting = object("Waiting");
  waiting.transform().setPosition({2, 0, 0});
  Tween delayed = moveX(waiting, 7, 1).setDelay(5).onComplete([&] { calls.push_back("delayed"); });
  // One frame of a five-second delay: the tween has not begun to move when it is killed.
  step();
  delayed.kill(true);
  EXPECT_EQ(waiting.transform().position().x, 7);
  EXPECT_EQ(calls.back(), "delayed");
}

TEST_F(TweenKill, KillingAFinishedTweenDoesNothing) {
  auto& o = object();
  Tween t = moveX(o, 1, 0.1).onComplete([&] { calls.push_back("complete"); });
  step(10);
  ASSERT_EQ(calls.size(), 1u);
  // Moved off the end value on purpose; a kill that still acted on the finished tween would pull
  // it back to 1.
  o.transform().setPosition({-3, 0, 0});
  t.kill(true);
  t.kill(false);
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_EQ(o.transform().position().x, -3);
}

TEST_F(TweenKill, KillByTargetStopsOnlyThatTargetsTweens) {
  auto& a = object("A");
  auto& b = object("B");
  moveX(a, 4, 1).onComplete([&] { calls.push_back("a move"); });
  tweenLocalScale(a.transform(), 3.0f, 1).onComplete([&] { calls.push_back("a scale"); });
  Tween other = moveX(b, 4, 1);
  step(15);
  // Both the move and the scale count, since they share the transform as target; they complete in
  // the order they were made.
  EXPECT_EQ(killTweens(a.transform(), true), 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a move", "a scale"}));
  EXPECT_EQ(a.transform().position().x, 4);
  EXPECT_EQ(a.transform().localScale(), (Vec3{3, 3, 3}));
  EXPECT_TRUE(other.isActive());
  EXPECT_EQ(killTweens(a), 0);
  // The tween was started on the transform, yet killing by the scene object finds it.
  EXPECT_EQ(killTweens(b), 1);
  EXPECT_EQ(TweenRunner::current().activeCount(), 0u);
}

// A fade that completes while being killed may start the next one on the same renderer; the
// kill leaves that new one running.
TEST_F(TweenKill, TweenStartedByOnCompleteDuringKillSurvivesIt) {
  auto& r = object().addComponent<SpriteRenderer>();
  // Declared outside the callback, so the handle of the new fade outlives it and can be checked.
  Tween next;
  tweenColor(r, Color::black(), 1).onComplete([&] { next = tweenColor(r, Color::clear(), 1).setEase(Ease::LINEAR); });
  step(10);
  // Counts just the first fade; the one started while that fade completes is not part of this
  // kill.
  EXPECT_EQ(killTweens(r, true), 1);
  EXPECT_EQ(r.color(), Color::black());
  EXPECT_TRUE(next.isActive());
  step(30);
  // Black has alpha 1 and clear has 0, so half a second of the new linear fade gives 0.5.
  EXPECT_NEAR(r.color().a, 0.5f, 1e-3f);
}

TEST_F(TweenKill, DestroyedTargetEndsTheTweenQuietly) {
  auto& o = object();
  Tween t =
      moveX(o, 10, 1).onUpdate([&] { calls.push_back("update"); }).onComplete([&] { calls.push_back("complete"); });
  auto& r = object("Sprite").addComponent<SpriteRenderer>();
  Tween fade = tweenAlpha(r, 0, 1).onComplete([&] { calls.push_back("fade complete"); });
  step(30);
  calls.clear();
  destroy(o);
  destroy(r);
  step();  // both go at the end of this frame; their tweens still run in it
  // Drops what the last frame of the targets recorded; from here on silence is expected.
  calls.clear();
  step(60);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(t.isActive());
  EXPECT_FALSE(fade.isActive());
  EXPECT_EQ(TweenRunner::current().activeCount(), 0u);
  // Handles may outlive both tween and target; a completing kill on them must neither call back
  // nor log.
  t.kill(true);
  fade.kill(true);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(console().empty());
}

TEST_F(TweenKill, CallbackThatDestroysTheTargetNowStopsTheTween) {
  auto& o = object();
  int updates = 0;
  moveX(o, 10, 1)
      .onUpdate([&] {
        // The object is gone before the callback returns, so the runner may not touch the target
        // again in this frame.
        if (++updates == 3) destroyImmediate(&o);
      })
      .onComplete([&] { ADD_FAILURE() << "completed after its target was destroyed"; });
  step(70);
  EXPECT_EQ(updates, 3);
}

TEST_F(TweenKill, ThrowingCallbacksAreReportedAndTheFrameGoesOn) {
  auto& a = object("A");
  auto& b = object("B");
  moveX(a, 1, 0.1).onComplete([] { throw std::runtime_error("complete failed"); });
  moveX(b, 1, 0.2).onUpdate([] { throw std::logic_error("update failed"); });
  // Twelve frames are 0.2 seconds: the first tween ends at frame 6 and throws once, the second
  // throws in each of its twelve updates, which makes 13.
  step(12);
  EXPECT_EQ(a.transform().position().x, 1);
  EXPECT_EQ(b.transform().position().x, 1);
  EXPECT_TRUE(logged(LogType::EXCEPTION, "complete failed"));
  EXPECT_EQ(messages(LogType::EXCEPTION).size(), 13u);  // one on-complete, twelve on-updates
}

TEST_F(TweenKill, ThrowingCallbacksNameTheirTargetOnlyWhileItLives) {
  auto& kept = object("Kept");
  auto& gone = object("Gone");
  moveX(kept, 1, 0.05).onUpdate([] { throw std::logic_error("kept update"); }).onComplete([] {
    throw std::runtime_error("kept complete");
  });
  // The target dies before the throw, so the report has no living object to name and its context
  // must be null.
  moveX(gone, 1, 1).onUpdate([&] {
    destroyImmediate(&gone);
    throw std::logic_error("gone update");
  });
  // The kept tween lasts 0.05 seconds, three frames, giving three update errors and one on
  // completion. The other stops after its first update.
  step(5);

  struct Case {
    std::string text;
    const Object* context;
    size_t count;
  };
  for (const Case& c :
       {Case{"kept update", &kept, 3}, Case{"kept complete", &kept, 1}, Case{"gone update", nullptr, 1}}) {
    size_t seen = 0;
    // Entries are matched by message text, because errors from both tweens are mixed in one
    // console.
    for (const ConsoleEntry& e : console()) {
      if (e.type != LogType::EXCEPTION || e.message.find(c.text) == std::string::npos) continue;
      ++seen;
      EXPECT_EQ(e.context.get(), c.context) << c.text;
    }
    EXPECT_EQ(seen, c.count) << c.text;
  }
  EXPECT_EQ(messages(LogType::EXCEPTION).size(), 5u);
}

TEST_F(TweenKill, CallbacksMayKillTheirOwnTween) {
  auto& o = object();
  // Must exist before the tween is made, since the callback captures it by reference and uses it
  // once it has been assigned.
  Tween t;
  int updates = 0;
  t = moveX(o, 10, 1).onUpdate([&] {
    // A completing kill from within on-update must finish the tween at once and not run on-update
    // a seventh time.
    if (++updates == 6) t.kill(true);
  });
  t.onComplete([&] { calls.push_back("complete"); });
  step(20);
  EXPECT_EQ(updates, 6);
  EXPECT_EQ(calls, std::vector<std::string>{"complete"});
  EXPECT_EQ(o.transform().position().x, 10);

  // Killed from its last on-update, just before it would complete by itself.
  Tween last;
  last = moveX(o, 0, 0.1)
             .onUpdate([&] {
               // Position 0 is reached only in the last of the six frames, so the kill falls
               // between the final update and the normal completion; on-complete must still run
               // once.
               if (o.transform().position().x == 0) last.kill(true);
             })
             .onComplete([&] { calls.push_back("last"); });
  step(10);
  EXPECT_EQ(calls, (std::vector<std::string>{"complete", "last"}));
  EXPECT_EQ(TweenRunner::current().activeCount(), 0u);
}
