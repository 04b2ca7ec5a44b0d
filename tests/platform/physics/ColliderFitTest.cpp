/*
 * Checks that a collider added to an object showing a sprite takes its size and offset from that
 * sprite, and that explicitly set values are kept. Most tests build an object with the fixture's
 * helper, add a collider and read its properties, then ask a point query, so that a fit which
 * changes the properties but not the shape in the world fails. The last test makes the same check
 * on a template's prototype.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "PhysicsTest.h"
#include "platform/core/Engine.h"
#include "platform/core/Templates.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/SpriteRenderer.h"

using namespace platform;

class ColliderFit : public PhysicsTest {
 protected:
  // A 200 by 100 pixel sprite: 2 by 1 units at the default 100 pixels per unit.
  static std::shared_ptr<Sprite> sprite(Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100) {
    return Sprite::create(Texture::create(200, 100), {0, 0, 200, 100}, pivot, pixelsPerUnit);
  }
  // The sprite is set before the object is returned, so a collider the caller adds finds it
  // already there. A null sprite leaves a renderer with nothing to fit to.
  SceneObject& drawn(std::shared_ptr<Sprite> s, bool flipX = false) {
    SceneObject& o = object("drawn");
    auto& r = o.addComponent<SpriteRenderer>();
    r.setSprite(std::move(s));
    r.setFlipX(flipX);
    return o;
  }
};

namespace {
struct FitCase {
  const char* name;
  std::shared_ptr<Sprite> sprite;
  bool flipX;
  Vec2 size;
  Vec2 offset;
};
}  // namespace

TEST_F(ColliderFit, BoxesAndCirclesAddedWithoutASizeFitTheSprite) {
  // Size is pixels divided by pixels per unit, so 200 by 100 at 50 gives 4 by 2. The offset runs
  // from the pivot to the sprite's centre: a bottom left pivot gives (1, 0.5), and flipping x
  // negates only its x.
  const FitCase cases[] = {
      {"centred", sprite(), false, {2, 1}, {0, 0}},
      {"pivot bottom left", sprite({0, 0}), false, {2, 1}, {1, 0.5f}},
      {"mirrored", sprite({0, 0}), true, {2, 1}, {-1, 0.5f}},
      {"50 pixels per unit", sprite({0.5f, 0.5f}, 50), false, {4, 2}, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& o = drawn(c.sprite, c.flipX);
    auto& box = o.addComponent<BoxCollider2D>();
    auto& circle = o.addComponent<CircleCollider2D>();
    EXPECT_EQ(box.size(), c.size);
    EXPECT_EQ(box.offset(), c.offset);
    EXPECT_EQ(circle.radius(), c.size.x / 2) << "encloses the longer side";
    EXPECT_EQ(circle.offset(), c.offset);
    // Just inside the top right corner, (0.95, 0.45) in the first case. A default 1 by 1 box ends
    // at 0.5 and would miss it.
    Vec2 corner = c.offset + c.size / 2 - Vec2{0.05f, 0.05f};
    EXPECT_THAT(Physics2D::overlapPointAll(corner), ::testing::Contains(&box)) << "the world shape is fitted too";
    // The cases share the origin, so each object must go before the next is queried.
    destroyImmediate(&o);
  }
}

TEST_F(ColliderFit, APolygonWithoutPointsTakesTheSpriteRectangle) {
  SceneObject& o = drawn(sprite({0, 0}));
  auto& p = o.addComponent<PolygonCollider2D>();
  // The comparison fixes the order as well: counter-clockwise from the bottom left.
  EXPECT_EQ(p.points(), (std::vector<Vec2>{{0, 0}, {2, 0}, {2, 1}, {0, 1}}));
  EXPECT_EQ(Physics2D::overlapPoint({1.9f, 0.9f}), &p);
  EXPECT_EQ(Physics2D::overlapPoint({2.1f, 0.5f}), nullptr);
}

TEST_F(ColliderFit, WithoutASpriteTheDefaultsStay) {
  SceneObject& bare = object("bare");
  EXPECT_EQ(bare.addComponent<BoxCollider2D>().size(), (Vec2{1, 1}));
  EXPECT_EQ(bare.addComponent<CircleCollider2D>().radius(), 0.5f);
  EXPECT_TRUE(bare.addComponent<PolygonCollider2D>().points().empty());
  // A renderer whose sprite is null counts as having no sprite.
  SceneObject& blank = drawn(nullptr);
  EXPECT_EQ(blank.addComponent<BoxCollider2D>().size(), (Vec2{1, 1}));
}

TEST_F(ColliderFit, ValuesSetBeforeTheFitAreKeptAndValuesSetAfterItWin) {
  BoxCollider2D* sized = nullptr;
  {
    // Awake is held back while this scope is open. The block must close before the checks below
    // it, which look at the state after awake.
    Engine::BuildScope build(engine());
    SceneObject& o = object("built");
    auto& box = o.addComponent<BoxCollider2D>();
    // Only the size is set here and only the offset on the circle, so each collider must still
    // have its other value fitted.
    box.setSize({5, 5});
    auto& other = o.addComponent<CircleCollider2D>();
    other.setOffset({3, 0});
    // The sprite comes last, as builders may set it after the colliders; the fit waits for awake.
    o.addComponent<SpriteRenderer>().setSprite(sprite({0, 0}));
    sized = &box;
    EXPECT_EQ(o.getComponent<CircleCollider2D>()->radius(), 1) << "a read before awake fits as well";
  }
  EXPECT_EQ(sized->size(), (Vec2{5, 5}));
  EXPECT_EQ(sized->offset(), (Vec2{1, 0.5f}));
  EXPECT_EQ(sized->sceneObject().getComponent<CircleCollider2D>()->offset(), (Vec2{3, 0}));

  SceneObject& o = drawn(sprite());
  o.transform().setPosition({10, 0});
  auto& late = o.addComponent<BoxCollider2D>();
  // The fitted box reaches from x 9 to 11. At a width of 0.5 it ends at 10.25, so the same point
  // is then missed.
  EXPECT_EQ(Physics2D::overlapPoint({10.9f, 0.4f}), &late);
  late.setSize({0.5f, 0.5f});
  EXPECT_EQ(late.size(), (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(Physics2D::overlapPoint({10.9f, 0.4f}), nullptr);
}

TEST_F(ColliderFit, ATemplatePrototypeReportsItsFittedSize) {
  Templates::registerTemplate("Cell", [](SceneObject& root) {
    root.addComponent<SpriteRenderer>().setSprite(sprite());
    root.addComponent<BoxCollider2D>();
  });
  auto* proto = Templates::get().prototypeComponent<BoxCollider2D>("Cell");
  ASSERT_NE(proto, nullptr);
  EXPECT_EQ(proto->size(), (Vec2{2, 1}));
  EXPECT_EQ(Physics2D::overlapPoint({0, 0}), nullptr) << "a prototype is never in the world";
}
