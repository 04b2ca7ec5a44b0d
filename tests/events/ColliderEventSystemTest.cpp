#include <gmock/gmock.h>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/testing/EngineTest.h"
#include "src/events/ArbitraryEvent.h"
#include "src/events/ColliderEventSystem.h"
#include "src/events/NoCollider.h"

using namespace events;
using Relays = platform::testing::EngineTest;

TEST_F(Relays, TriggerAndCollisionContactsAreRelayedWithTheOtherCollider) {
  auto& sensor = object("sensor");
  auto& sensorBox = sensor.addComponent<platform::BoxCollider2D>();
  sensorBox.setSize({2, 2});
  sensorBox.setIsTrigger(true);
  auto& relay = sensor.addComponent<ColliderEventSystem>();
  std::vector<std::string> seen;
  relay.TriggerEntered.subscribe(
      [&](ColliderEventSystem&, platform::Collider2D& c) { seen.push_back("in:" + c.name()); });
  relay.TriggerExited.subscribe(
      [&](ColliderEventSystem&, platform::Collider2D& c) { seen.push_back("out:" + c.name()); });

  auto& ball = object("ball");
  ball.transform().setPosition({0, 3, 0});
  ball.addComponent<platform::BoxCollider2D>().setSize({0.5f, 0.5f});
  ball.addComponent<platform::Rigidbody2D>();
  advance(2.0);  // falls through the sensor
  EXPECT_THAT(seen, ::testing::ElementsAre("in:ball", "out:ball"));

  auto& floor = object("floor");
  floor.transform().setPosition({10, 0, 0});
  floor.addComponent<platform::BoxCollider2D>().setSize({4, 0.5f});
  auto& floorRelay = floor.addComponent<ColliderEventSystem>();
  std::vector<std::string> hits;
  floorRelay.ColliderEntered.subscribe(
      [&](ColliderEventSystem&, platform::Collider2D& c) { hits.push_back("hit:" + c.name()); });
  floorRelay.ColliderExited.subscribe(
      [&](ColliderEventSystem&, platform::Collider2D& c) { hits.push_back("left:" + c.name()); });
  auto& box = object("box");
  box.transform().setPosition({10, 2, 0});
  box.addComponent<platform::BoxCollider2D>().setSize({0.5f, 0.5f});
  box.addComponent<platform::Rigidbody2D>();
  advance(1.5);
  EXPECT_THAT(hits, ::testing::ElementsAre("hit:box"));
  box.transform().setPosition({30, 2, 0});  // lifted off the floor
  advance(0.2);
  EXPECT_THAT(hits, ::testing::ElementsAre("hit:box", "left:box"));
}

TEST_F(Relays, NoColliderSwitchesOffTheCollidersAndArbitraryEventNamesItsObject) {
  auto& o = object("thing");
  auto& box = o.addComponent<platform::BoxCollider2D>();
  o.addComponent<NoCollider>();
  EXPECT_FALSE(box.enabled());
  auto& arbitrary = o.addComponent<ArbitraryEvent>();
  arbitrary.dispatchEvent();  // no subscriber: nothing
  std::string named;
  arbitrary.Done.subscribe([&](platform::SceneObject& s) { named = s.name(); });
  arbitrary.dispatchEvent();
  EXPECT_EQ(named, "thing");
}
