#include <gtest/gtest.h>

#include <functional>

#include "platform/render/Font.h"
#include "platform/render/PlaceholderSprites.h"

using namespace platform;

namespace {
uint8_t alphaAt(const Sprite& s, int x, int y) { return s.texture()->pixel(x, y).a; }
}  // namespace

TEST(PlaceholderSprites, ShapesCoverWhereTheyShouldAndNotElsewhere) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<Sprite>()> make;
    std::vector<std::pair<int, int>> inside, outside;
  } cases[] = {
      {"rectangle", [] { return PlaceholderSprites::rectangle(40, 20); }, {{0, 0}, {39, 19}}, {}},
      {"roundedRectangle",
       [] { return PlaceholderSprites::roundedRectangle(40, 20, 8); },
       {{20, 10}, {0, 10}, {20, 0}},
       {{0, 0}, {39, 19}}},
      {"circle", [] { return PlaceholderSprites::circle(40); }, {{20, 20}, {2, 20}}, {{1, 1}, {38, 38}}},
      {"triangle",
       [] { return PlaceholderSprites::triangle(40, 40); },
       {{20, 3}, {2, 38}, {37, 38}},
       {{2, 2}, {37, 2}}},
      {"star", [] { return PlaceholderSprites::star(60); }, {{30, 2}, {30, 30}}, {{30, 55}, {2, 2}, {57, 2}}},
      {"heart", [] { return PlaceholderSprites::heart(60); }, {{30, 30}, {15, 15}, {45, 15}}, {{30, 5}, {2, 58}}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = c.make();
    EXPECT_EQ(s->name(), c.name);
    EXPECT_EQ(s->pixelsPerUnit(), 100);
    EXPECT_EQ(s->pivot(), (Vec2{0.5f, 0.5f}));
    for (auto [x, y] : c.inside) EXPECT_EQ(alphaAt(*s, x, y), 255) << x << "," << y;
    for (auto [x, y] : c.outside) EXPECT_EQ(alphaAt(*s, x, y), 0) << x << "," << y;
  }
}

TEST(PlaceholderSprites, EdgesAreSmoothedAndColourIsKept) {
  auto s = PlaceholderSprites::circle(41, {1, 0, 0, 0.5f});
  Color32 centre = s->texture()->pixel(20, 20);
  EXPECT_EQ(centre, (Color32{255, 0, 0, 128}));
  // Somewhere on the rim the coverage is partial.
  bool partial = false;
  for (int x = 0; x < 20; ++x) {
    uint8_t a = alphaAt(*s, x, 20 - 14);
    partial = partial || (a > 0 && a < 128);
  }
  EXPECT_TRUE(partial);
  EXPECT_THROW(PlaceholderSprites::rectangle(0, 5), std::invalid_argument);
  EXPECT_THROW(PlaceholderSprites::star(10, Color::white(), 1), std::invalid_argument);
}

TEST(PlaceholderSprites, TextSpriteHasTheFontsSizeAndInk) {
  auto one = PlaceholderSprites::text("7", 40);
  auto word = PlaceholderSprites::text("mașină", 40, Color::blue());
  ASSERT_TRUE(one && word);
  EXPECT_EQ(one->texture()->height(), Font::defaultFont()->lineHeight(40));
  EXPECT_GT(word->texture()->width(), 3 * one->texture()->width());
  EXPECT_EQ(word->name(), "mașină");
  int ink = 0;
  for (auto& p : word->texture()->pixels()) {
    if (p.a > 0) {
      ++ink;
      EXPECT_EQ(p.b, 255);
      EXPECT_EQ(p.r, 0);
    }
  }
  EXPECT_GT(ink, 100);
  EXPECT_EQ(PlaceholderSprites::text("", 40), nullptr);
}
