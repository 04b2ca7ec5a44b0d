/*
 * Checks the subscriber list of Event: its order, removal, changes made during a raise, lifetime
 * and use from several threads. A subscription is ended by its id, by object and method, or by the
 * death of the component it is bound to. Listener is no component, so its entries stay until they
 * are removed by hand.
 */
#include <gmock/gmock.h>

#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "platform/testing/EngineTest.h"

using namespace platform;
using ::testing::ElementsAre;
using Events = platform::testing::EngineTest;

namespace {
struct Listener {
  std::vector<int>* seen;
  void onValue(int v) { seen->push_back(v); }
};
}  // namespace

TEST_F(Events, SubscriptionsKeepOrderAllowDuplicatesAndUnsubscribeRemovesOne) {
  Event<int> e;
  std::vector<int> seen;
  Listener l{&seen};
  EXPECT_FALSE(e.hasSubscribers());
  e.subscribe(&l, &Listener::onValue);
  auto id = e.subscribe([&](int v) { seen.push_back(v * 10); });
  e.subscribe(&l, &Listener::onValue);
  EXPECT_TRUE(e.hasSubscribers());
  e.raise(1);
  EXPECT_THAT(seen, ElementsAre(1, 10, 1));

  seen.clear();
  EXPECT_TRUE(e.unsubscribe(&l, &Listener::onValue));
  e.raise(2);
  // The entry after the lambda was removed; had the first one gone, the result would be 20, 2.
  EXPECT_THAT(seen, ElementsAre(2, 20)) << "the last matching entry goes";
  EXPECT_TRUE(e.unsubscribe(id));
  EXPECT_FALSE(e.unsubscribe(id));
  EXPECT_TRUE(e.unsubscribe(&l, &Listener::onValue));
  EXPECT_FALSE(e.hasSubscribers());
}

TEST_F(Events, RaisingUsesASnapshotOfTheList) {
  Event<> e;
  std::vector<std::string> seen;
  // Declared ahead because the first callback captures it by reference, before the id is known.
  SubscriptionId second = 0;
  e.subscribe([&] {
    seen.push_back("first");
    e.unsubscribe(second);
    e.subscribe([&] { seen.push_back("added"); });
  });
  second = e.subscribe([&] { seen.push_back("second"); });
  e.raise();
  // The removed entry still runs and the added one does not, because this raise works on the list
  // as it was when it began. Both changes show in the next raise.
  EXPECT_THAT(seen, ElementsAre("first", "second"));
  seen.clear();
  e.raise();
  EXPECT_THAT(seen, ::testing::ElementsAre("first", "added"));
}

TEST_F(Events, OwnerBoundSubscriptionsDieWithTheirOwner) {
  Event<int> longLived;
  int calls = 0;
  auto& owner = object().addComponent<Component>();
  longLived.subscribe(&owner, [&](int) { ++calls; });
  longLived.raise(1);
  destroy(owner.sceneObject());
  // Destruction takes effect during the step, and the second raise must find the entry gone.
  step();
  longLived.raise(2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(longLived.hasSubscribers());
}

TEST_F(Events, MemberSubscriptionsOfComponentsAreOwnerBound) {
  struct Handler : Component {
    int calls = 0;
    void onEvent() { ++calls; }
  };
  Event<> e;
  auto& h = object().addComponent<Handler>();
  // No owner is named: since Handler is a Component, the object itself becomes the owner.
  e.subscribe(&h, &Handler::onEvent);
  destroyImmediate(&h);
  // Raised both before and after the end of the frame, so the dead handler must be skipped at once
  // and not just after cleanup.
  e.raise();  // would touch freed memory at the end of the frame if the entry stayed
  step();
  e.raise();
  EXPECT_FALSE(e.hasSubscribers());
}

TEST_F(Events, SubscribingFromManyThreadsLosesNothing) {
  Event<> e;
  std::atomic<int> calls = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 250; ++i) e.subscribe([&] { ++calls; });
    });
  // All threads must finish before the raise, or late entries would miss it. 4 * 250 entries give
  // 1000 calls, so a lost one shows in the count.
  for (auto& t : threads) t.join();
  e.raise();
  EXPECT_EQ(calls.load(), 1000);
}
