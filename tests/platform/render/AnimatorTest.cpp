#include <gtest/gtest.h>

#include "platform/render/Animator.h"
#include "platform/render/PlaceholderSprites.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"

using namespace platform;

namespace {
class AnimatorTest : public platform::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    for (int i = 0; i < 4; ++i) frames.push_back(PlaceholderSprites::rectangle(2, 2));
    auto& o = object("Mascot");
    renderer = &o.addComponent<SpriteRenderer>();
    animator = &o.addComponent<Animator>();
  }
  int shownFrame() const {
    for (size_t i = 0; i < frames.size(); ++i)
      if (renderer->sprite() == frames[i]) return static_cast<int>(i);
    return -1;
  }
  std::vector<std::shared_ptr<Sprite>> frames;
  SpriteRenderer* renderer = nullptr;
  Animator* animator = nullptr;
};
}  // namespace

TEST_F(AnimatorTest, FramesFollowTimeAndLoop) {
  animator->addAnimation({"walk", frames, 4, true, {}});
  EXPECT_EQ(animator->currentAnimation(), "walk");
  EXPECT_EQ(shownFrame(), 0);
  struct Case {
    float advance;
    int frame;
  } cases[] = {{0.2f, 0}, {0.1f, 1}, {0.5f, 3}, {0.25f, 0}, {1.0f, 0}, {0.6f, 2}};
  for (auto& c : cases) {
    animator->advance(c.advance);
    EXPECT_EQ(shownFrame(), c.frame) << "at " << animator->time();
  }
}

TEST_F(AnimatorTest, OneShotHoldsLastFrameAndEventsFireOncePerPass) {
  std::vector<std::string> fired;
  animator->bindEvent("step", [&] { fired.push_back("step"); });
  animator->bindEvent("done", [&] { fired.push_back("done"); });
  animator->bindEvent("done", [&] { fired.push_back("done2"); });
  animator->addAnimation({"jump", frames, 4, false, {{0, "step"}, {0.5f, "step"}, {1.0f, "done"}, {0.7f, "unbound"}}});
  animator->advance(0.25f);
  EXPECT_EQ(fired, std::vector<std::string>{"step"});
  animator->advance(2);
  EXPECT_EQ(fired, (std::vector<std::string>{"step", "step", "done", "done2"}));
  EXPECT_TRUE(animator->isFinished());
  EXPECT_EQ(shownFrame(), 3);
  animator->advance(1);
  EXPECT_EQ(fired.size(), 4u) << "a finished animation fires nothing more";

  animator->addAnimation({"loop", frames, 4, true, {{0.5f, "step"}}});
  animator->play("loop");
  fired.clear();
  animator->advance(2.25f);
  EXPECT_EQ(fired.size(), 2u) << "two laps pass the event twice";
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsFrameAndUnknownNameWarns) {
  animator->addAnimation({"walk", frames, 60, true, {}});
  step(2);
  int frame = shownFrame();
  EXPECT_GT(frame, 0);
  animator->setEnabled(false);
  step(5);
  EXPECT_EQ(shownFrame(), frame);
  animator->play("fly");
  EXPECT_TRUE(logged(LogType::WARNING, "fly"));
  EXPECT_EQ(animator->currentAnimation(), "walk");
}

TEST_F(AnimatorTest, ThrowingHandlerIsReportedAndOthersStillRun) {
  int after = 0;
  animator->bindEvent("hit", [] { throw std::runtime_error("boom"); });
  animator->bindEvent("hit", [&] { ++after; });
  animator->addAnimation({"a", frames, 4, true, {{0.1f, "hit"}}});
  animator->advance(0.2f);
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(logged(LogType::EXCEPTION, "boom"));
}
