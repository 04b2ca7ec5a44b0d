// The area authoring scene as the app builds it: rectangles drawn, named, renamed and removed with
// the scripted mouse and keyboard, and cleared by a page turn.
#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/RenderService.h"
#include "platform/render/Resources.h"
#include "platform/ui/RectTransform.h"
#include "scenes/NotebookContent.h"
#include "scenes/RevistaAreasContent.h"
#include "src/notebook/AreaAuthoring.h"
#include "src/notebook/DrawnArea.h"
#include "src/shell/SceneInitMonitor.h"
#include "tests/support/SceneTest.h"

namespace {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VyrUtils::Interface::VirtualRevista::Areas::Internal::AreaAuthoring;
using VyrUtils::Interface::VirtualRevista::Areas::Internal::DrawnArea;

// Runs the authoring scene with scripted input in world coordinates. SetUp leaves the scene open
// on its first pages and one step on, so tests can draw straight away.
class RevistaAreasScene : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // A fixed size keeps the conversion from world points to pixels the same on any machine; it is
    // set before the scene and its cameras exist.
    platform::RenderService::current().setScreenSize(1280, 720);
    platform::Resources::setRoot(std::filesystem::path(WORKBOOK_ASSETS_DIR) / "Resources");
    // Points into the open scene, which owns the component.
    authoring = &open<AreaAuthoring>(scenes::RevistaAreasContent::SCENE);
    step();
  }

  std::string shown() const {
    auto& sprite = authoring->revista->doublePageRenderer->sprite();
    // A page without a picture reads as "none", so comparisons never touch a null sprite.
    return sprite ? sprite->name() : "none";
  }
  std::vector<std::string> ids() const {
    std::vector<std::string> names;
    // Keeps the order of drawnAreas(), where a new area goes to the end whatever its identifier.
    for (DrawnArea* a : authoring->drawnAreas()) names.push_back(a->Metadata());
    return names;
  }
  DrawnArea& area(const std::string& id) const {
    for (DrawnArea* a : authoring->drawnAreas())
      if (a->Metadata() == id) return *a;
    // A missing identifier ends the test with its name. A returned reference is good only until
    // that area is removed or the page turned.
    throw std::out_of_range("no area " + id);
  }

  // Pressed at `from`, dragged over a midpoint to `to`, released there.
  void drag(Vec3 from, Vec3 to) {
    // Press, moves and release each get a step of their own, so the drag is seen to begin at
    // `from` before the pointer has moved.
    input->pressMouse(0, onScreen(from));
    step();
    input->moveMouse(onScreen((from + to) * 0.5f));
    step();
    input->moveMouse(onScreen(to));
    step();
    input->releaseMouse();
    step();
    step();
  }
  static Vec2 fieldOnScreen(const DrawnArea& a) {
    // Corners 0 and 2 lie opposite each other, so half their sum is the centre of the field.
    auto c = platform::RectTransform::of(a._metadataInputField->sceneObject())->worldCorners();
    // The field belongs to the area's own canvas, so that canvas's camera does the conversion to
    // pixels.
    const Vec3 s = a._canvas->eventCamera()->worldToScreenPoint((c[0] + c[2]) * 0.5f);
    return {s.x, s.y};
  }
  void key(platform::KeyCode k) {
    input->pressKey(k);
    input->releaseKey(k);
    step();
  }
  // A tap on the area's field, its text wiped, `text` typed, Return.
  void rename(const DrawnArea& a, const std::string& text) {
    input->click(fieldOnScreen(a));
    step();
    // Six presses wipe any name of up to six characters; on the emptied field the rest do nothing,
    // as with the three characters of "4_1".
    for (int i = 0; i < 6; ++i) key(platform::KeyCode::BACKSPACE);
    input->typeText(text);
    step();
    key(platform::KeyCode::RETURN);
  }

  AreaAuthoring* authoring = nullptr;
};

TEST_F(RevistaAreasScene, AreasAreDrawnNamedRemovedRenamedAndClearedByAPageTurn) {
  EXPECT_TRUE(shell::SceneInitMonitor::Instance()->IsInitDone());
  click("NextPage");
  click("NextPage");
  ASSERT_EQ(shown(), "4-5");

  // The side of the page gives the first number and a count per page the second: two areas left of
  // x = 0 become 4_1 and 4_2, and the one on the right starts again at 5_1.
  drag({-5, 3, 0}, {-3, 1, 0});
  drag({-2, -1, 0}, {-4, -3, 0});
  drag({1, 2, 0}, {3, 0, 0});
  EXPECT_THAT(ids(), ElementsAre("4_1", "4_2", "5_1"));
  // Drawn from (-2, -1) to (-4, -3), so the end point supplies x and y, and the sizes are -2 + 4 =
  // 2 and -1 + 3 = 2.
  const auto& second = area("4_2").AreaRect();
  EXPECT_NEAR(second.x, -4, 1e-4);
  EXPECT_NEAR(second.y, -3, 1e-4);
  EXPECT_NEAR(second.width, 2, 1e-4);
  EXPECT_NEAR(second.height, 2, 1e-4) << "a rectangle drawn up and to the left starts at its lowest corner";

  // Only 0.05 units each way, too small to count as a rectangle; the 0.5 unit squares further down
  // are large enough.
  drag({0.5f, -1, 0}, {0.55f, -1.05f, 0});
  EXPECT_EQ(authoring->drawnAreas().size(), 3u) << "a slip of the pointer draws nothing";

  // Remove buttons win the hit over the surface beneath.
  platform::Ref<SceneObject> first = &area("4_1").sceneObject();
  click(*area("4_1")._removeButton);
  EXPECT_FALSE(authoring->drawing());
  step();
  EXPECT_FALSE(first);
  EXPECT_THAT(ids(), ElementsAre("4_2", "5_1"));
  // With 4_1 gone and 4_2 still in use, the lowest free number on page 4 is 1.
  drag({-5, 0, 0}, {-4.5f, 0.5f, 0});
  EXPECT_THAT(ids(), ElementsAre("4_2", "5_1", "4_1")) << "the freed identifier is taken again";

  rename(area("4_1"), "cal");
  EXPECT_THAT(ids(), ElementsAre("4_2", "5_1", "cal"));
  EXPECT_EQ(area("cal").storedMetadata(), "cal");
  // Renaming 4_1 to "cal" freed that identifier as well, so the next area on the left page gets
  // it.
  drag({-5, -2, 0}, {-4.5f, -1.5f, 0});
  EXPECT_THAT(ids(), ElementsAre("4_2", "5_1", "cal", "4_1"));

  std::vector<platform::Ref<SceneObject>> objects;
  // The plain pointers in the list must not be used after the turn destroys the areas; references
  // can still be asked whether their objects live.
  for (DrawnArea* a : authoring->drawnAreas()) objects.emplace_back(&a->sceneObject());
  click("NextPage");
  EXPECT_EQ(shown(), "6-7");
  EXPECT_THAT(ids(), IsEmpty());
  step();
  for (auto& o : objects) EXPECT_FALSE(o);
  // Counting begins afresh on the new pages, and x from 1 to 2 lies on the right one, 7.
  drag({1, 1, 0}, {2, 2, 0});
  EXPECT_THAT(ids(), ElementsAre("7_1"));
}

TEST_F(RevistaAreasScene, ARectangleFollowsThePointerAndStaysOnTheDoublePage) {
  const auto page = authoring->pageRect;
  input->pressMouse(0, onScreen({4, -2, 0}));
  step();
  input->moveMouse(onScreen({2, 0, 0}));
  step();
  EXPECT_TRUE(authoring->drawing());
  ASSERT_TRUE(authoring->rubberBand->enabled());
  // A closed outline of five points: it starts at the pressed corner, passes the other three and
  // returns to the start.
  const std::vector<Vec3> band{{4, -2, 0}, {4, 0, 0}, {2, 0, 0}, {2, -2, 0}, {4, -2, 0}};
  ASSERT_EQ(authoring->rubberBand->positions().size(), band.size());
  for (size_t i = 0; i < band.size(); ++i) {
    EXPECT_NEAR(authoring->rubberBand->positions()[i].x, band[i].x, 1e-4) << i;
    EXPECT_NEAR(authoring->rubberBand->positions()[i].y, band[i].y, 1e-4) << i;
  }
  // Swings across the pressed corner and past the edge of the page. The corner (4, -2) thus turns
  // from the lower right into the upper left one, and the far sides stop at the page's right and
  // lower edges.
  input->moveMouse(onScreen({7.9f, -4.9f, 0}));
  step();
  input->releaseMouse();
  step();
  EXPECT_FALSE(authoring->rubberBand->enabled());
  ASSERT_EQ(authoring->drawnAreas().size(), 1u);
  const auto& r = authoring->drawnAreas().front()->AreaRect();
  EXPECT_NEAR(r.x, 4, 1e-4);
  EXPECT_FLOAT_EQ(r.y, page.y);
  EXPECT_NEAR(r.x + r.width, page.xMax(), 1e-4);
  // The top stays at the pressed y of -2 and the bottom is the page's edge, hence the difference.
  EXPECT_NEAR(r.height, -2 - page.y, 1e-4);
  EXPECT_EQ(authoring->drawnAreas().front()->Metadata(), "1_1");

  // A press on an identifier field starts no rectangle.
  step();
  // The field lies over the drawing surface, so it has to take the press before the surface does.
  input->pressMouse(0, fieldOnScreen(*authoring->drawnAreas().front()));
  step();
  EXPECT_FALSE(authoring->drawing());
  input->releaseMouse();
  step();
}

}  // namespace
