/*
 * Checks the balance game's scene as it stands after loading: empty pans on a turning beam, a full
 * supply of glasses and everything drawn below the curtain. The pan places exist from the start
 * but are inactive, so the tests look at how many there are, where they hang and what they carry.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Renderer.h"
#include "platform/testing/EngineTest.h"
#include "scenes/Game12Content.h"
#include "scenes/Scenes.h"
#include "tests/scenes/ContentSceneTest.h"

using platform::SceneObject;
using scenes::Game12Content;

namespace {

class Game12Scene : public ContentSceneTest<Game12Content> {};

}  // namespace

TEST_F(Game12Scene, ThePansHoldEveryQuestionAndEverySupplyGlassOnTheTurningBeam) {
  Game12Content content = load();
  ASSERT_TRUE(content.balance && content.checkButton && content.lifeHUD && content.starsFX);
  auto& balance = *content.balance;
  EXPECT_GE(balance.leftGlasses.size(), 6u);
  // The right pan needs one place per supply glass, so that the whole supply fits on it at once.
  EXPECT_GE(balance.rightGlasses.size(), content.glasses.size());
  ASSERT_TRUE(balance.balanceRb);
  // A kinematic body is moved by code and not by gravity or collisions, so the beam keeps the
  // angle it is given.
  EXPECT_EQ(balance.balanceRb->bodyType(), platform::RigidbodyType2D::KINEMATIC);
  for (auto* pan : {&balance.leftGlasses, &balance.rightGlasses})
    for (auto& place : *pan) {
      EXPECT_FALSE(place->activeSelf()) << place->name() << " is empty at load";
      // A place outside the beam's hierarchy would stay behind when the beam turns.
      EXPECT_TRUE(place->transform().isChildOf(balance.balanceRb->transform()))
          << place->name() << " turns with the beam";
      EXPECT_TRUE(place->getComponent<platform::BoxCollider2D>()) << place->name();
    }
  for (auto& glass : content.glasses) {
    EXPECT_TRUE(glass->activeSelf());
    EXPECT_TRUE(glass->getComponent<platform::BoxCollider2D>()) << glass->name();
  }
  EXPECT_TRUE(content.checkButton->getComponent<platform::Collider2D>());
  EXPECT_EQ(content.toAsk, 3);
}

TEST_F(Game12Scene, EverythingTheGameDrawsLiesOnScreenUnderTheCurtain) {
  load();
  expectUnderTheCurtain(platform::findObjectsOfType<platform::Renderer>(), true);
}
