/*
 * Checks how pixel data becomes geometry: a texture guards its pixels, a sprite turns a rectangle,
 * pivot and pixels per unit into local bounds, and the renderer carries these through flip and
 * transform into the world.
 */
#include <gtest/gtest.h>

#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "tests/platform/render/ExpectVec.h"

using namespace platform;

TEST(Texture, SetPixelsChecksCountAndBumpsVersion) {
  Texture t(2, 2);
  uint64_t v = t.version();
  std::vector<Color32> four(4, Color32{1, 2, 3, 4});
  t.setPixels(four);
  EXPECT_GT(t.version(), v);
  EXPECT_EQ(t.pixel(1, 1), (Color32{1, 2, 3, 4}));
  std::vector<Color32> three(3);
  EXPECT_THROW(t.setPixels(three), std::invalid_argument);
  EXPECT_THROW(t.pixel(2, 0), std::out_of_range);
  EXPECT_THROW(Texture(0, 3), std::invalid_argument);
}

TEST(Sprite, LocalBoundsFollowPivotAndPixelsPerUnit) {
  auto tex = Texture::create(200, 100);
  // The corners are -pivot * size / ppu and (1 - pivot) * size / ppu. In the last case the size is
  // 200 / 50 by 100 / 50, or 4 by 2 units, so pivot (1, 0.25) gives x from -4 to 0 and y from -0.5
  // to 1.5.
  struct Case {
    Vec2 pivot;
    float ppu;
    Vec3 min, max;
  } cases[] = {
      {{0.5f, 0.5f}, 100, {-1, -0.5f, 0}, {1, 0.5f, 0}},
      {{0, 0}, 100, {0, 0, 0}, {2, 1, 0}},
      {{1, 0.25f}, 50, {-4, -0.5f, 0}, {0, 1.5f, 0}},
  };
  for (auto& c : cases) {
    Sprite s(tex, {0, 0, 200, 100}, c.pivot, c.ppu);
    expectVec(s.localBounds().min(), c.min);
    expectVec(s.localBounds().max(), c.max);
  }
}

TEST(Sprite, RejectsRectOutsideTextureAndMissingTexture) {
  auto tex = Texture::create(10, 10);
  // 5 + 6 = 11 is one past the width of 10, while 5 + 5 = 10 still fits the height.
  EXPECT_THROW(Sprite(tex, {5, 5, 6, 5}), std::out_of_range);
  EXPECT_THROW(Sprite(tex, {0, 0, 10, 10}, {0.5f, 0.5f}, 0), std::invalid_argument);
  EXPECT_THROW(Sprite(nullptr, {0, 0, 1, 1}), std::invalid_argument);
}

using SpriteRendererTest = platform::testing::EngineTest;

TEST_F(SpriteRendererTest, BoundsFollowTransformAndFlip) {
  auto sprite = Sprite::create(Texture::create(100, 200), {0, 0, 100, 200}, {0, 0});
  auto& o = object();
  auto& r = o.addComponent<SpriteRenderer>();
  EXPECT_EQ(r.bounds().size, Vec3{});
  r.setSprite(sprite);
  o.transform().setPosition({3, 1, 0});
  o.transform().setLocalScale({2, 1, 1});
  expectVec(r.bounds().min(), {3, 1, 0});
  expectVec(r.bounds().max(), {5, 3, 0});
  // The flip mirrors about the pivot, here the lower left corner, so x from 3 to 5 becomes 1 to 3.
  r.setFlipX(true);
  expectVec(r.bounds().min(), {1, 1, 0});
  expectVec(r.bounds().max(), {3, 3, 0});
  // A quarter turn takes (x, y) to (-y, x), so the 2 by 2 box swings to the left of the pivot and
  // covers the same area as the flip did.
  o.transform().setLocalEulerAngles({0, 0, 90});
  r.setFlipX(false);
  expectVec(r.bounds().min(), {1, 1, 0});
  expectVec(r.bounds().max(), {3, 3, 0});
}
