#include <stdexcept>

#include "platform/testing/EngineTest.h"
#include "src/common/components/DuplicateSafeComponent.h"

namespace {

class SingleDownloader : public common::DuplicateSafeComponent<SingleDownloader> {
 public:
  bool started = false;
  int updates = 0;
  void update() override { ++updates; }

 protected:
  void SafeStart() override { started = true; }
};

// Shares its base's flag, but its own name goes into the message.
class LateDownloader : public SingleDownloader {};

class OtherSingle : public common::DuplicateSafeComponent<OtherSingle> {
 public:
  bool started = false;

 protected:
  void SafeStart() override { started = true; }
};

class RefusingSingle : public common::DuplicateSafeComponent<RefusingSingle> {
 public:
  int attempts = 0;

 protected:
  void SafeStart() override {
    ++attempts;
    throw std::runtime_error("Video download has been deprecated!");
  }
};

using platform::LogType;

class DuplicateSafeComponentTest : public platform::testing::EngineTest {};

TEST_F(DuplicateSafeComponentTest, SecondInstanceIsDisabledAndNeverStarts) {
  auto& first = object("First").addComponent<SingleDownloader>();
  EXPECT_TRUE(first.started);
  EXPECT_TRUE(messages(LogType::ERROR).empty());

  auto& second = object("Second").addComponent<SingleDownloader>();
  EXPECT_FALSE(second.started);
  EXPECT_FALSE(second.enabled());
  EXPECT_EQ(messages(LogType::ERROR), std::vector<std::string>{"A SingleDownloader has more then 1 instance active."});

  step(2);
  EXPECT_EQ(first.updates, 2);
  EXPECT_EQ(second.updates, 0);
}

TEST_F(DuplicateSafeComponentTest, MessageNamesTheInstancesOwnClass) {
  object("First").addComponent<SingleDownloader>();
  auto& late = object("Late").addComponent<LateDownloader>();
  EXPECT_FALSE(late.started);
  EXPECT_EQ(messages(LogType::ERROR), std::vector<std::string>{"A LateDownloader has more then 1 instance active."});
}

TEST_F(DuplicateSafeComponentTest, OnlyTheRunningInstanceFreesTheSlot) {
  auto& first = object("First").addComponent<SingleDownloader>();
  auto& duplicate = object("Duplicate").addComponent<SingleDownloader>();

  // A refused duplicate going away must not let a third one in.
  platform::destroyImmediate(&duplicate);
  EXPECT_FALSE(logged(LogType::LOG, "Clearing masterInstanceFound"));
  EXPECT_FALSE(object("Third").addComponent<SingleDownloader>().started);

  platform::destroyImmediate(&first.sceneObject());
  EXPECT_EQ(messages(LogType::LOG), std::vector<std::string>{"Clearing masterInstanceFound for: SingleDownloader"});

  auto& next = object("Next").addComponent<SingleDownloader>();
  EXPECT_TRUE(next.started);
  EXPECT_TRUE(next.enabled());
}

TEST_F(DuplicateSafeComponentTest, EachDerivedTypeHasItsOwnSlot) {
  object("A").addComponent<SingleDownloader>();
  EXPECT_TRUE(object("B").addComponent<OtherSingle>().started);
  EXPECT_TRUE(messages(LogType::ERROR).empty());
}

TEST_F(DuplicateSafeComponentTest, StartUpWaitsForActivation) {
  auto& holder = object("Holder");
  holder.setActive(false);
  auto& first = holder.addComponent<SingleDownloader>();
  EXPECT_FALSE(first.started);

  // The active one created meanwhile takes the slot.
  EXPECT_TRUE(object("Active").addComponent<SingleDownloader>().started);
  holder.setActive(true);
  EXPECT_FALSE(first.started);
  EXPECT_FALSE(first.enabled());
}

TEST_F(DuplicateSafeComponentTest, FailingStartUpIsReportedAndKeepsTheSlot) {
  auto& refusing = object("First").addComponent<RefusingSingle>();
  EXPECT_EQ(refusing.attempts, 1);
  EXPECT_TRUE(logged(LogType::EXCEPTION, "Video download has been deprecated!"));

  auto& second = object("Second").addComponent<RefusingSingle>();
  EXPECT_EQ(second.attempts, 0);
  EXPECT_TRUE(logged(LogType::ERROR, "A RefusingSingle has more then 1 instance active."));
}

}  // namespace
