/*
 * Writes area files for single pages, loads a notebook over them and checks the clickable areas
 * that result. A page change reaches the loader, which reads the JSON file of the left page and
 * makes one named scene object per usable rectangle. Holding the pointer over such an object
 * previews its picture, and a tap opens it in the detail view, which silences the areas until it
 * is closed. Area files have to be in place before their page is turned to, and pointer checks
 * follow a step after the turn.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "NotebookFixture.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Resources.h"

using namespace notebook_test;
using events::MouseEventType;
using platform::LogType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class PageAreasTest : public NotebookTest {
 protected:
  void SetUp() override {
    NotebookTest::SetUp();
    // Three areas on 4-5 (one over each page, one low on the left), none on 6-7.
    areas(4, {{-4.8f, 0.6f, 2.4f, 1.5f}, {1.0f, 0.6f, 2.4f, 1.5f}, {-4.8f, -3.5f, 2.4f, 1.5f}});
  }
  // Bounds-checked with at(), so an index past the loaded areas throws instead of reading beyond
  // the list.
  notebook::ClickablePageArea& area(size_t i) { return *nb.loader->pageAreas().at(i); }
  // Rectangles are stored by their lowest corner: FIRST gives (-4.8 + 1.2, 0.6 + 0.75) = (-3.6,
  // 1.35).
  static Vec2 centreOf(const platform::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
  // Has to stay equal to the first rectangle written for page 4 in SetUp, since the tests aim the
  // pointer with it.
  static constexpr platform::Rect FIRST{-4.8f, 0.6f, 2.4f, 1.5f};
};

}  // namespace

TEST_F(PageAreasTest, APageChangeReplacesTheAreasWithThoseOfItsFile) {
  auto& n = load();
  endEdit("4");
  EXPECT_THAT(areaNames(), ElementsAre("ClickableArea_4_1", "ClickableArea_4_2", "ClickableArea_4_3"));
  // A copy of the references, because the loader's own list is emptied by the turn. Each reference
  // reads as false once its object is destroyed, which is checked after a step.
  std::vector<platform::Ref<notebook::ClickablePageArea>> old = n.loader->pageAreas();
  clearConsole();
  endEdit("6");
  step();
  for (auto& a : old) EXPECT_FALSE(a) << "the areas of 4-5 are destroyed";
  EXPECT_THAT(n.loader->pageAreas(), IsEmpty());
  EXPECT_TRUE(n.manager->PageAreas().empty());
  EXPECT_TRUE(logged(LogType::LOG, "[DefaultAreaManager]revista/areas/Page6.json not exits!"));
  EXPECT_TRUE(logged(LogType::WARNING, "No metadata found for page 6"));
}

TEST_F(PageAreasTest, ARightPageReadsTheFileOfItsLeftPage) {
  auto& n = load();
  clearConsole();
  // Page 5 is the right half of 4-5, and the areas of both halves are kept under the left page's
  // number, 4.
  EXPECT_TRUE(n.viewer->LoadPage(5));
  EXPECT_TRUE(logged(LogType::LOG, "[DefaultAreaManager]Loading metadata from page 4!"));
  EXPECT_EQ(areaNames().size(), 3u);
}

TEST_F(PageAreasTest, AnAreaCoversItsRectangleExactly) {
  // Replaces the three areas from SetUp with one. Its centre is (1 + 2/2, 2 + 1/2) = (2, 2.5),
  // which is where the object must stand.
  areas(4, {{1, 2, 2, 1}});
  load();
  endEdit("4");
  auto& a = area(0);
  EXPECT_EQ(a.sceneObject().name(), "ClickableArea_4_1");
  EXPECT_EQ(a.Metadata(), "4_1");
  auto p = a.sceneObject().transform().position();
  EXPECT_FLOAT_EQ(p.x, 2);
  EXPECT_FLOAT_EQ(p.y, 2.5f);
  EXPECT_FLOAT_EQ(p.z, 0);
  auto* r = a.areaRenderer();
  ASSERT_TRUE(r && r->sprite());
  // The sprite has 100 pixels to a world unit, so 2 by 1 units become 200 by 100 pixels, while the
  // collider below is sized in units.
  EXPECT_FLOAT_EQ(r->sprite()->rect().width, 200);
  EXPECT_FLOAT_EQ(r->sprite()->rect().height, 100);
  EXPECT_EQ(r->sortingLayerName(), "Default");
  EXPECT_EQ(r->sortingOrder(), 1);
  // An area at rest is fully transparent; only hovering raises its alpha.
  EXPECT_EQ(r->color().a, 0);
  auto size = a.sceneObject().getComponent<platform::BoxCollider2D>()->size();
  EXPECT_FLOAT_EQ(size.x, 2);
  EXPECT_FLOAT_EQ(size.y, 1);
}

TEST_F(PageAreasTest, HoldingOverAnAreaPreviewsItsPictureAndDarkensIt) {
  auto& n = load();
  endEdit("4");
  step();
  press(centreOf(FIRST));
  EXPECT_FALSE(n.previewFrame->activeSelf()) << "the first hover step only enters";
  step();
  EXPECT_TRUE(n.previewFrame->activeSelf());
  ASSERT_TRUE(n.previewImage->sprite());
  EXPECT_EQ(n.previewImage->sprite()->name(), "4_1");
  EXPECT_FLOAT_EQ(area(0).areaRenderer()->color().a, 0.25f);
  // A point above all three areas, whose highest top edge is 0.6 + 1.5 = 2.1. Leaving the area
  // undoes both the preview and the tint.
  moveTo({0, 4.2f});
  EXPECT_FALSE(n.previewFrame->activeSelf());
  EXPECT_FLOAT_EQ(area(0).areaRenderer()->color().a, 0);
  release();
}

TEST_F(PageAreasTest, ATapShowsThePictureAndQuietsTheAreasUntilTheBackButton) {
  auto& n = load();
  endEdit("4");
  step();
  click(centreOf(FIRST));
  EXPECT_TRUE(n.detailHolder->activeSelf());
  EXPECT_EQ(n.detailView->sprite()->name(), "4_1");
  EXPECT_FALSE(n.fieldGroup->activeSelf());
  EXPECT_FALSE(n.closeGame->activeSelf());
  // A quarter zone's tap clears canNavigate, but an area's tap does not; it hides the page field
  // and the close button instead.
  EXPECT_TRUE(n.viewer->canNavigate) << "the viewer's own navigation stays on";
  for (auto& a : n.loader->pageAreas()) EXPECT_FALSE(a->CaptureEvents);
  // Called directly, past the switched-off event capture, to show that the loader itself refuses a
  // preview while the detail view is open.
  n.loader->HandleAreaHover("4_2");
  EXPECT_FALSE(n.previewFrame->activeSelf()) << "no preview over the detail view";
  // The same for a tap: area 4_2 is told of a click, yet 4_1 stays on show.
  area(1).OnBookAreaClick(nullptr, MouseEventType::CLICK);
  EXPECT_EQ(n.detailView->sprite()->name(), "4_1");
  click(BACK_AT);
  EXPECT_FALSE(n.detailHolder->activeSelf());
  EXPECT_TRUE(n.fieldGroup->activeSelf());
  EXPECT_TRUE(n.closeGame->activeSelf());
  for (auto& a : n.loader->pageAreas()) EXPECT_TRUE(a->CaptureEvents);
}

TEST_F(PageAreasTest, APageWithoutMetadataLeavesNoAreasToTheNextDetailClose) {
  auto& n = load();
  endEdit("4");
  endEdit("6");
  step();
  // Opens the detail view through a quarter zone, since page 6 has no areas. Closing it makes the
  // loader turn its areas back on, and none of the destroyed ones from 4-5 may still be in its
  // list.
  n.viewer->HandleMouseEvent(n.zones[0], MouseEventType::CLICK);
  EXPECT_TRUE(n.detailHolder->activeSelf());
  click(BACK_AT);
  EXPECT_FALSE(n.detailHolder->activeSelf());
  EXPECT_THAT(n.loader->pageAreas(), IsEmpty());
  EXPECT_TRUE(messages(LogType::EXCEPTION).empty());
}

TEST_F(PageAreasTest, AnAreaThatCannotBeDrawnIsSkippedWithAWarning) {
  // Only the first and last entries are usable, and their differently cased keys must be accepted.
  // The others fail one by one: width 0, width 7 against the drawing rectangle, a width of 1e300
  // that becomes infinite as a float, and a negative height.
  text("revista/areas/Page2.json",
       R"({"areas":[{"rect":{"x":0,"y":0,"width":1,"height":1},"metadata":"2_1"},
                    {"Rect":{"x":0,"y":0,"width":0,"height":1},"Metadata":"2_2"},
                    {"Rect":{"x":0,"y":0,"width":7,"height":1},"Metadata":"2_3"},
                    {"Rect":{"x":0,"y":0,"width":1e300,"height":1},"Metadata":"2_4"},
                    {"Rect":{"x":-3,"y":1,"width":1,"height":-2},"Metadata":"2_5"},
                    {"RECT":{"X":-3,"Y":-3,"WIDTH":2,"HEIGHT":1},"METADATA":"2_6"}]})");
  auto& n = load();
  endEdit("2");
  EXPECT_THAT(areaNames(), ElementsAre("ClickableArea_2_1", "ClickableArea_2_6"));
  EXPECT_TRUE(logged(LogType::WARNING, "[DefaultAreaManager]Skipped area 2_2 of page 2: its size is not above 0."));
  EXPECT_TRUE(logged(LogType::WARNING, "[DefaultAreaManager]Skipped area 2_3 of page 2: it is larger than Draw/rect."));
  EXPECT_TRUE(logged(LogType::WARNING, "[DefaultAreaManager]Skipped area 2_4 of page 2: its rectangle is not finite."));
  EXPECT_TRUE(logged(LogType::WARNING, "[DefaultAreaManager]Skipped area 2_5 of page 2: its size is not above 0."));
  // Skipped areas cost neither the page nor the navigation.
  EXPECT_EQ(shown(), "2-3");
  EXPECT_TRUE(n.viewer->canNavigate);
}

TEST_F(PageAreasTest, AFileThatIsNotMetadataGivesNoAreas) {
  for (const char* bad :
       {"not json", "[]", "{\"Areas\":5}", "{\"Areas\":[1]}", "{\"Areas\":[{\"Rect\":\"x\"}]}", "{}"}) {
    text("revista/areas/Page2.json", bad);
    // Drops the text loaded in the round before, so that each round reads the file just written.
    platform::Resources::unload("revista/areas/Page2");
    // The notebook is built in the first round only and reused by the later ones.
    auto& n = nb.viewer ? nb : load();
    clearConsole();
    n.viewer->LoadPage(2);
    EXPECT_TRUE(logged(LogType::ERROR, "[DefaultAreaManager]Could not load metadata from page 2")) << bad;
    EXPECT_TRUE(logged(LogType::WARNING, "No metadata found for page 2")) << bad;
    EXPECT_THAT(n.loader->pageAreas(), IsEmpty()) << bad;
  }
}

TEST_F(PageAreasTest, ALoaderStartingAfterTheFirstPageLoadsItsAreasAtOnce) {
  areas(0, {{-4, 0, 2, 1}});
  Options o;
  // The loader starts when the first page is already on show, so it cannot rely on a page change
  // to tell it and has to load page 0 itself.
  o.lateLoader = true;
  load(o);
  EXPECT_THAT(areaNames(), ElementsAre("ClickableArea_0_1"));
}

TEST_F(PageAreasTest, AreaPicturesAreLetGoOfWithTheirAreas) {
  auto& n = load();
  endEdit("4");
  // Area pictures arrive in the background; waiting for them makes the next check independent of
  // timing.
  n.viewer->pictures().finishPending();
  EXPECT_TRUE(platform::Resources::hasSprite("revista/4_1"));
  endEdit("6");
  EXPECT_FALSE(platform::Resources::hasSprite("revista/4_1"));
  // Letting go covers requests too: 4_2 may not be left waiting after its area is gone.
  EXPECT_FALSE(n.viewer->pictures().isPending("revista/4_2"));
}

TEST_F(PageAreasTest, AnAtlasGivesTheAreaPictures) {
  Options o;
  o.atlas = true;
  auto& n = load(o);
  // Atlas sprites are found by bare name, without the "revista/" folder used for files.
  n.viewer->spriteAtlas->add(platform::Sprite::create(platform::Texture::create(2, 2), "4_1"));
  endEdit("4");
  EXPECT_EQ(n.loader->GetSprite("4_1")->name(), "4_1");
  EXPECT_FALSE(n.loader->GetSprite("4_9"));
  // The loader looks the atlas up through the viewer on each request, so once it is gone even a
  // name found before yields null.
  n.viewer->spriteAtlas.reset();
  EXPECT_FALSE(n.loader->GetSprite("4_1"));
}

TEST_F(PageAreasTest, QuarterZonesUnderAnAreaDoNotTakeItsTap) {
  auto& n = load();
  endEdit("4");
  step();
  click(centreOf(FIRST));
  EXPECT_EQ(n.detailView->sprite()->name(), "4_1") << "the area, not zone 0 (picture 4_1 too), took it";
  // Both candidates would show 4_1, so the picture alone cannot tell them apart. Navigation can: a
  // tap taken by zone 0 would have switched it off.
  EXPECT_TRUE(n.viewer->canNavigate);
}
