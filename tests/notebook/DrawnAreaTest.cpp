// The authoring kit's pieces on their own: the drawn area's outline, collider, remove button and
// identifier field, the identifiers the generator makes, and the serializer's contract.
#include <gmock/gmock.h>

#include <any>
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Templates.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderService.h"
#include "platform/ui/RectTransform.h"
#include "scenes/RevistaAreasContent.h"
#include "scenes/SceneKit.h"
#include "src/events/MouseEventType.h"
#include "src/notebook/AbstractDataSerializer.h"
#include "src/notebook/AcClass.h"
#include "src/notebook/DrawnArea.h"
#include "src/notebook/VirtualBookMetadataGenerator.h"
#include "tests/support/SceneTest.h"

namespace {

using platform::SceneObject;
using platform::Vec3;
using ::testing::ElementsAre;
using VyrUtils::Interface::VirtualRevista::Areas::Internal::AbstractDataSerializer;
using VyrUtils::Interface::VirtualRevista::Areas::Internal::DrawAreaSide;
using VyrUtils::Interface::VirtualRevista::Areas::Internal::DrawnArea;
using VyrUtils::Interface::VirtualRevista::Areas::Metadata::AreaRect;

// Gives the tests a main camera and a known screen size before an area is made, because the area's
// canvas is tied to that camera and its field is checked in pixels.
class DrawnAreaTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    platform::RenderService::current().setScreenSize(1920, 1080);
    scenes::kit::mainCamera({0, 0, 0, 1});
    step();
  }

  // A fresh copy of the scene's template over `rect`, started unless told otherwise.
  DrawnArea& drawn(AreaRect rect, bool started = true) {
    auto& object = platform::Templates::get().instantiate(scenes::RevistaAreasContent::DRAWN_AREA_TEMPLATE);
    auto& area = *object.getComponent<DrawnArea>();
    // The rectangle is set before the first step, so the area already has it when it starts. An
    // area that is not started is enough for tests that ask only for its side or its identifier.
    area.AreaRect(rect);
    if (started) step();
    return area;
  }

  static int colliders(const DrawnArea& area) {
    return static_cast<int>(area.sceneObject().getComponents<platform::BoxCollider2D>().size());
  }
  // The field's centre in screen pixels.
  static platform::Vec2 fieldCentre(const DrawnArea& area) {
    // Corners 0 and 2 lie diagonally opposite each other, so halfway between them is the centre,
    // which the canvas's own event camera then turns into pixels.
    auto c = platform::RectTransform::of(area._metadataInputField->sceneObject())->worldCorners();
    const Vec3 mid{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2, (c[0].z + c[2].z) / 2};
    const Vec3 s = area._canvas->eventCamera()->worldToScreenPoint(mid);
    return {s.x, s.y};
  }
};

// The identifier is the page number, an underscore and the index counted from 1. An area on the
// right takes the page after the left one: x = 2 with left page 4 and index 2 gives 5_3. The cases
// around zero fix the border: x = 0 still belongs to the left page, while 0.01 belongs to the
// right.
TEST_F(DrawnAreaTest, TheGeneratorNamesAnAreaAfterItsPageAndIndex) {
  notebook::VirtualBookMetadataGenerator generator;
  struct Case {
    float x;
    int left, index;
    DrawAreaSide side;
    const char* id;
  };
  for (const Case& c : {Case{-3, 4, 2, DrawAreaSide::Left, "4_3"}, Case{2, 4, 2, DrawAreaSide::Right, "5_3"},
                        Case{0, 4, 0, DrawAreaSide::Left, "4_1"}, Case{0.01f, 38, 0, DrawAreaSide::Right, "39_1"},
                        Case{-0.01f, 0, 9, DrawAreaSide::Left, "0_10"}}) {
    auto& area = drawn({c.x, 0, 1, 1, {}}, false);
    EXPECT_EQ(area.Side(), c.side) << c.x;
    EXPECT_EQ(generator.Generate(area, c.left, c.index), c.id) << c.x;
  }
  // The same input as the first case must give the same answer, so the generator may not number
  // areas by counting its calls.
  generator.Reset();
  EXPECT_EQ(generator.Generate(drawn({-3, 0, 1, 1, {}}, false), 4, 2), "4_3") << "Reset changes nothing";
}

TEST_F(DrawnAreaTest, TheOutlineIsClosedAndOneColliderCoversTheRectangleHoweverItWasDrawn) {
  auto& area = drawn({1, 2, 3, -1.5f, {}});
  EXPECT_THAT(area._lineRenderer->positions(),
              ElementsAre(Vec3{1, 2, 0}, Vec3{1, 0.5f, 0}, Vec3{4, 0.5f, 0}, Vec3{4, 2, 0}, Vec3{1, 2, 0}));
  ASSERT_TRUE(area.collider());
  EXPECT_TRUE(area.collider()->isTrigger());
  EXPECT_FLOAT_EQ(area.collider()->size().x, 3);
  EXPECT_FLOAT_EQ(area.collider()->size().y, 1.5f);
  EXPECT_FLOAT_EQ(area.collider()->offset().x, 2.5f);
  EXPECT_FLOAT_EQ(area.collider()->offset().y, 1.25f);

  // Both signs differ now: x runs from -1 to -3 and y from -1 to 1, which gives a 2 by 2 box
  // around (-2, 0).
  area.AreaRect({-1, -1, -2, 2, {}});
  area.UpdateLineRenderer();
  area.UpdateLineRenderer();
  EXPECT_EQ(colliders(area), 1) << "updates reuse the one box";
  EXPECT_FLOAT_EQ(area.collider()->size().x, 2);
  EXPECT_FLOAT_EQ(area.collider()->size().y, 2);
  EXPECT_FLOAT_EQ(area.collider()->offset().x, -2);
  EXPECT_FLOAT_EQ(area.collider()->offset().y, 0);
  step();
  // This point is 0.1 inside the corner at (-3, 1); the later one, at x = -0.5, is right of the
  // edge at x = -1 and must miss.
  auto* hit = platform::Physics2D::overlapPoint({-2.9f, 0.9f});
  ASSERT_TRUE(hit) << "the box lies over the rectangle, not at the object's origin";
  EXPECT_EQ(&hit->sceneObject(), &area.sceneObject());
  EXPECT_FALSE(platform::Physics2D::overlapPoint({-0.5f, 0.5f}));
}

// The rectangle runs from x = -2 to -0.5 and from y = -1 to 0, so its lower right corner is (-0.5,
// -1).
TEST_F(DrawnAreaTest, TheRemoveButtonSitsAtTheLowerRightCornerAndRemovesAfterTelling) {
  auto& area = drawn({-2, -1, 1.5f, 1, {}});
  auto& button = *area._removeButton;
  EXPECT_EQ(button.transform().position(), (Vec3{-0.5f, -1, 0}));

  std::vector<std::string> told;
  area.OnDrawnAreaRemove.subscribe([&](DrawnArea& removed) {
    told.push_back(removed.Metadata());
    EXPECT_TRUE(removed.sceneObject().isAlive()) << "told before the area goes";
  });
  area.Metadata("4_1");
  // Neither a press nor a release passed directly to the handler may remove the area; the real
  // click further down does.
  area.RemoveDrawnArea(&button, events::MouseEventType::DOWN);
  area.RemoveDrawnArea(&button, events::MouseEventType::UP);
  step();
  EXPECT_TRUE(told.empty());
  // The Ref tests false once its object is destroyed, which a plain pointer could not show.
  platform::Ref<SceneObject> object = &area.sceneObject();
  clickAt(button.transform().position());
  EXPECT_THAT(told, ElementsAre("4_1"));
  step();
  EXPECT_FALSE(object);
}

// The identifier lives in the visible field and in the stored copy. Writing through the area must
// reach both, and so must a change made in the field.
TEST_F(DrawnAreaTest, TheIdentifierIsReadAndWrittenThroughTheField) {
  auto& area = drawn({-4, 0, 2, 1, {}});
  auto& field = *area._metadataInputField;
  area.Metadata("4_2");
  EXPECT_EQ(field.text(), "4_2");
  EXPECT_EQ(area.storedMetadata(), "4_2");
  field.setText("cal");
  EXPECT_EQ(area.Metadata(), "cal");
  EXPECT_EQ(area.storedMetadata(), "cal") << "a change in the field is kept";
  EXPECT_EQ(area._canvas->worldCamera(), platform::Camera::main());
}

TEST_F(DrawnAreaTest, TheFieldSitsOverTheRectanglesCentreOnAnyScreen) {
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{800, 600}}) {
    platform::RenderService::current().setScreenSize(w, h);
    // Lets a frame pass at the new screen size before the next area is made and measured.
    step();
    auto& area = drawn({1, -3, 3, 2, {}});
    // The centre comes from the rectangle: 1 + 3 / 2 = 2.5 and -3 + 2 / 2 = -2. One pixel of
    // difference is allowed for rounding.
    const platform::Vec2 want = onScreen({2.5f, -2, 0});
    const platform::Vec2 got = fieldCentre(area);
    EXPECT_NEAR(got.x, want.x, 1) << w << "x" << h;
    EXPECT_NEAR(got.y, want.y, 1) << w << "x" << h;
  }
}

// A serializer of the test's own: the contract is GetData alone.
class CountingSerializer : public AbstractDataSerializer {
 public:
  // The std::any holds a size_t, so a reader must cast to exactly that type; any_cast to another
  // one, even int, throws.
  std::any GetData(const std::vector<DrawnArea*>& areas) override { return areas.size(); }
};

TEST_F(DrawnAreaTest, TheSerializerIsOnlyAContract) {
  static_assert(std::is_abstract_v<AbstractDataSerializer>);
  static_assert(std::is_abstract_v<VyrUtils::Interface::VirtualRevista::Areas::Internal::AbstractMetadataGenerator>);
  // AcClass may add no data of its own: it is either empty or no bigger than the component base.
  static_assert(std::is_empty_v<VyrUtils::Interface::VirtualRevista::Areas::Internal::AcClass> ||
                sizeof(VyrUtils::Interface::VirtualRevista::Areas::Internal::AcClass) == sizeof(platform::Component));
  CountingSerializer serializer;
  auto& a = drawn({0, 0, 1, 1, {}}, false);
  // The same area passed twice counts as two, because the list's entries are counted and not the
  // distinct areas.
  EXPECT_EQ(std::any_cast<size_t>(serializer.GetData({&a, &a})), 2u);
}

}  // namespace
