/*
 * Checks that ObjectResetter puts a scene object back to its first world position, world rotation
 * and local scale, and its sprite colour only when ResetColor is set. Each test builds a piece
 * with resetter, spoils it with disturb, calls DoReset and compares through expectRestored. The
 * numbers set in resetter and those in expectRestored must be changed together.
 */
#include <gmock/gmock.h>

#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "src/gamekit/ObjectResetter.h"

using platform::Color;
using platform::LogType;
using platform::SpriteRenderer;
using platform::Vec3;
using VyrUtils::GameUtil::ObjectResetter;

namespace {
class ObjectResetterTest : public platform::testing::EngineTest {
 protected:
  // A sprite under a moved, turned parent, so world and local values differ.
  ObjectResetter& resetter(bool resetColor, bool withRenderer = true) {
    // The scope stays open until the return, so ResetColor is set before the build ends.
    platform::Engine::BuildScope build(engine());
    auto& parent = object("Board");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setEulerAngles({0, 0, 30});
    auto& o = object("Piece", &parent);
    o.transform().setPosition({1, 2, 0});
    // A world turn of 45 is 15 relative to the parent's 30, so mixing up the two would show.
    o.transform().setEulerAngles({0, 0, 45});
    o.transform().setLocalScale({2, 2, 1});
    if (withRenderer) o.addComponent<SpriteRenderer>().setColor(Color::green());
    auto& r = o.addComponent<ObjectResetter>();
    r.ResetColor = resetColor;
    return r;
  }
  static void disturb(ObjectResetter& r) {
    auto& t = r.transform();
    t.setPosition({-4, 7, 0});
    t.setEulerAngles({0, 0, 170});
    t.setLocalScale({0.5f, 3, 1});
    if (auto* s = r.sceneObject().getComponent<SpriteRenderer>()) s->setColor(Color::red());
    // The parent shifts by (10, 5, 0) and its turn stays, so restoring a local position would
    // leave the piece at (11, 7, 0) instead of (1, 2, 0).
    t.parent()->setPosition({20, 5, 0});  // the recorded place is in the world
  }
  static void expectNear(Vec3 actual, Vec3 expected) {
    // The world values pass through the parent's rotation, so they come back with rounding.
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
  }
  static void expectRestored(ObjectResetter& r) {
    expectNear(r.transform().position(), {1, 2, 0});
    expectNear(r.transform().eulerAngles(), {0, 0, 45});
    expectNear(r.transform().localScale(), {2, 2, 1});
  }
};
}  // namespace

TEST_F(ObjectResetterTest, PutsPlaceTurnAndScaleBackAndTheColourOnlyWhenAsked) {
  ObjectResetter& plain = resetter(false);
  disturb(plain);
  plain.DoReset();
  expectRestored(plain);
  // Red is what disturb painted, which shows that DoReset left the colour alone.
  EXPECT_EQ(plain.sceneObject().getComponent<SpriteRenderer>()->color(), Color::red());

  ObjectResetter& coloured = resetter(true);
  disturb(coloured);
  coloured.DoReset();
  expectRestored(coloured);
  EXPECT_EQ(coloured.sceneObject().getComponent<SpriteRenderer>()->color(), Color::green());
  EXPECT_TRUE(console().empty());
}

TEST_F(ObjectResetterTest, ResetColorWithoutASpriteIsAnErrorAtCreationAndTheRestStillResets) {
  ObjectResetter& r = resetter(true, false);
  // The error is expected before any DoReset call, and it must not stop the component from
  // restoring the transform afterwards.
  EXPECT_THAT(
      messages(LogType::EXCEPTION),
      ::testing::ElementsAre(::testing::HasSubstr("ResetColor is true but Piece has no attached SpriteRenderer")));
  disturb(r);
  r.DoReset();
  expectRestored(r);
}
