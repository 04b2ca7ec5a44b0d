/*
 * Checks the bounds of a text mesh against the font's own measurements, as text, sizes, anchor and
 * position change.
 */
#include <gtest/gtest.h>

#include "platform/render/TextMesh.h"
#include "platform/testing/EngineTest.h"

using namespace platform;
using TextMeshTest = platform::testing::EngineTest;

TEST_F(TextMeshTest, BoundsFollowSizeAnchorAndTransform) {
  auto& o = object("Label");
  auto& t = o.addComponent<TextMesh>();
  EXPECT_EQ(t.bounds().size, Vec3{});
  t.setText("12");
  t.setFontSize(20);
  // At character size 1 a line of a 20 pixel font is the font's line height / 10 units.
  Vec2 px = Font::defaultFont()->measure("12", 80);
  // The text was measured at 80 pixels: 20 / 80 brings it to the font size and / 10 turns it into
  // units, so a measured pixel is 0.025 units.
  float unit = 20.0f / 80.0f / 10.0f;
  Bounds b = t.bounds();
  EXPECT_NEAR(b.size.x, px.x * unit, 1e-4f);
  EXPECT_NEAR(b.size.y, px.y * unit, 1e-4f);
  EXPECT_NEAR(b.min().x, 0, 1e-4f) << "upper left at the position by default";
  EXPECT_NEAR(b.max().y, 0, 1e-4f);

  t.setAnchor(TextAnchor::MIDDLE_CENTER);
  t.setCharacterSize(0.5f);
  o.transform().setPosition({3, 4, 0});
  b = t.bounds();
  EXPECT_NEAR(b.center.x, 3, 1e-4f);
  EXPECT_NEAR(b.center.y, 4, 1e-4f);
  EXPECT_NEAR(b.size.x, px.x * unit / 2, 1e-4f);

  // The position is now the lower right corner, so the bounds extend left and up from (3, 4).
  t.setAnchor(TextAnchor::LOWER_RIGHT);
  b = t.bounds();
  EXPECT_NEAR(b.max().x, 3, 1e-4f);
  EXPECT_NEAR(b.min().y, 4, 1e-4f);
}

TEST_F(TextMeshTest, LinesStackAndFontFallsBackToDefault) {
  auto& t = object().addComponent<TextMesh>();
  t.setText("a");
  float one = t.bounds().size.y;
  // Three lines measure three times one line, so no extra gap is added between them.
  t.setText("a\nb\nc");
  EXPECT_NEAR(t.bounds().size.y, 3 * one, 1e-4f);
  t.setFont(nullptr);
  EXPECT_EQ(t.font(), Font::defaultFont());
  EXPECT_THROW(t.setFontSize(0), std::invalid_argument);
}
