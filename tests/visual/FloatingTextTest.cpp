/*
 * Checks a factory that creates a text object in the scene and throws it with a physics force. The
 * factory returns nothing to the tests, so they look the object up by its fixed name and inspect
 * its text mesh and body, some of it before the first step. Fonts come from a temporary resource
 * folder that the fixture fills and sets as root.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Font.h"
#include "platform/render/Resources.h"
#include "platform/render/TextMesh.h"
#include "platform/testing/EngineTest.h"
#include "src/visual/FloatingText.h"

using platform::Color;
using platform::Font;
using platform::Rigidbody2D;
using platform::TextMesh;
using platform::Vec2;
using platform::Vec3;
using VyrUtils::Visual::FloatingText;

namespace {

class FloatingTextTest : public platform::testing::EngineTest {
 protected:
  static constexpr float STEP = 0.02f;
  // The velocity check adds this by hand, so it has to equal the gravity the physics world
  // applies.
  static constexpr float GRAVITY = -9.81f;

  void SetUp() override {
    EngineTest::SetUp();
    backend().setFrameStep(STEP);
    root = tempDir() / "Resources";
    std::filesystem::create_directories(root / "Fonts");
    std::filesystem::copy_file(Font::DEFAULT_PATH, root / "Fonts" / "Sans.ttf");
    // A file that exists but holds no font, so the fallback is tested for an unusable file as well
    // as for a missing one.
    std::ofstream(root / "Fonts" / "Readme.txt") << "not a font";
    platform::Resources::setRoot(root);
  }

  std::filesystem::path root;
};

TEST_F(FloatingTextTest, AppearsWhereAskedWithItsTextColourAndFontAndIsThrownUpAndRight) {
  FloatingText::makeFloatingText("+5", {1, 2, 0}, Color::red(), "Fonts/Sans");
  platform::SceneObject* floating = platform::SceneObject::find("floatingT");
  ASSERT_TRUE(floating);
  EXPECT_EQ(floating->transform().position(), (Vec3{1, 2, 0}));
  auto* mesh = floating->getComponent<TextMesh>();
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->text(), "+5");
  EXPECT_EQ(mesh->color(), Color::red());
  EXPECT_EQ(mesh->font()->path(), root / "Fonts" / "Sans.ttf");
  auto* body = floating->getComponent<Rigidbody2D>();
  ASSERT_TRUE(body);

  // Aimed at three text sizes up and to the right, at a force of 40.
  Vec3 half = mesh->bounds().extents();
  // Normalising cancels the factor of three, so the half extents give the same direction as the
  // full aim.
  Vec2 direction = Vec2{half.x, half.y}.normalized();
  step();
  Vec2 v = body->velocity();
  // One step of force gives force / mass x step, so x is direction.x x 0.8 / mass. Gravity acts on
  // y only and takes away 9.81 x 0.02 = 0.1962 in that step.
  EXPECT_NEAR(v.x, direction.x * 40 * STEP / body->mass(), 1e-3);
  EXPECT_NEAR(v.y, (direction.y * 40 / body->mass() + GRAVITY) * STEP, 1e-3);
  EXPECT_GT(floating->transform().position().x, 1);
  EXPECT_GT(floating->transform().position().y, 2) << "rises in its first step";
}

TEST_F(FloatingTextTest, APathThatIsNoFontLeavesTheDefaultFont) {
  for (const char* path : {"Fonts/Readme", "Fonts/Missing"}) {
    FloatingText::makeFloatingText("Bravo!", {0, 0, 0}, Color::green(), path);
    platform::SceneObject* floating = platform::SceneObject::find("floatingT");
    ASSERT_TRUE(floating) << path;
    EXPECT_EQ(floating->getComponent<TextMesh>()->font(), Font::defaultFont()) << path;
    // Renamed so that the next round's search by name finds the new object and not this one.
    floating->setName("thrown");
  }
}

}  // namespace
