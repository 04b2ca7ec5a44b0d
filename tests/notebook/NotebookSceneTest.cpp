// The notebook scene as the app builds it, played through with scripted touches and keys.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/physics/BoxCollider2D.h"
#include "platform/render/RenderService.h"
#include "platform/render/Resources.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "scenes/NotebookContent.h"
#include "src/notebook/AreaLoader.h"
#include "src/notebook/DefaultAreaManager.h"
#include "src/notebook/VirtualRevista.h"
#include "src/shell/SceneInitMonitor.h"
#include "tests/support/SceneTest.h"

namespace fs = std::filesystem;
using platform::LogType;
using platform::SceneObject;
using platform::Vec3;
using scenes::NotebookContent;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VyrUtils::Interface::VirtualRevista::VirtualRevista;
using VyrUtils::Interface::VirtualRevista::Assets::AreaLoader;

namespace {

const fs::path RESOURCES = fs::path(WORKBOOK_ASSETS_DIR) / "Resources";
// Memory of one uncompressed double page at four bytes a pixel: 1120 x 792 x 4 = 3,548,160 bytes.
constexpr size_t PAGE_BYTES = 1120 * 792 * 4;
// The same for one area picture: 700 x 500 x 4 = 1,400,000 bytes.
constexpr size_t AREA_PICTURE_BYTES = 700 * 500 * 4;

// Works on the app's real assets, so the page numbers, areas and chapters expected below depend on
// those files and change with them.
class NotebookScene : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    platform::RenderService::current().setScreenSize(1280, 720);
    platform::Resources::setRoot(RESOURCES);
  }

  // Sets the viewer that shown() and field() read, so it must come before them. The extra step
  // gives the scene another frame before the first check.
  VirtualRevista& openNotebook() {
    viewer = &open<VirtualRevista>(NotebookContent::SCENE);
    step();
    return *viewer;
  }

  // The real pictures with metadata files of the test's own: a resources folder of links.
  void withMetadata(const std::vector<std::pair<std::string, std::string>>& files) {
    // Call this before openNotebook(), because it moves the resource root. The areas folder is a
    // real one and starts empty, so the app's own metadata stays out of sight and a page without a
    // file here has none.
    const fs::path root = tempDir() / "Resources";
    fs::create_directories(root / "revista" / "areas");
    fs::create_directory_symlink(RESOURCES / "Draw", root / "Draw");
    for (const char* folder : {"pages", "details"})
      fs::create_directory_symlink(RESOURCES / "revista" / folder, root / "revista" / folder);
    // Links the loose files one by one. Folders are passed over: pages and details are linked
    // already, and areas must not lead to the real metadata.
    for (auto& entry : fs::directory_iterator(RESOURCES / "revista"))
      if (entry.is_regular_file()) fs::create_symlink(entry.path(), root / "revista" / entry.path().filename());
    for (auto& [name, text] : files) std::ofstream(root / "revista" / "areas" / name, std::ios::binary) << text;
    platform::Resources::setRoot(root);
  }

  std::string shown() const {
    auto& sprite = viewer->doublePageRenderer->sprite();
    return sprite ? sprite->name() : "none";
  }
  platform::InputField& field() const { return *viewer->pageNumberField; }
  // Takes the first loader found, so the notebook has to be open.
  AreaLoader& loader() const { return *platform::findObjectsOfType<AreaLoader>().front(); }
  std::vector<std::string> areas() const {
    std::vector<std::string> names;
    for (auto& a : loader().pageAreas())
      if (a) names.push_back(a->Metadata());
    return names;
  }
  SceneObject& object(const std::string& name) const { return *SceneObject::find(name); }

  // The centre of a UI element on the screen.
  static platform::Vec2 uiCentre(const SceneObject& o) {
    // The corners are used as pixels directly, without a camera in between, unlike the world
    // positions that go through onScreen().
    auto c = o.getComponent<platform::RectTransform>()->worldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  }
  void tapUi(const SceneObject& o) {
    input->click(uiCentre(o));
    step();
  }
  // Typed into the page field as a child would: a tap on it, the digits, Return.
  void typePage(const std::string& digits) {
    tapUi(*SceneObject::find("PageField"));
    // Four presses are more than enough for page numbers of at most two digits. Each has its own
    // frame so that it counts as a separate key press.
    for (int i = 0; i < 4; ++i) {
      input->pressKey(platform::KeyCode::BACKSPACE);
      input->releaseKey(platform::KeyCode::BACKSPACE);
      step();
    }
    input->typeText(digits);
    step();
    // Return ends the edit, and that is what makes the viewer turn; the digits alone leave the
    // page as it is until then.
    input->pressKey(platform::KeyCode::RETURN);
    input->releaseKey(platform::KeyCode::RETURN);
    step();
  }
  // A finger held over a world point for a few frames, then lifted elsewhere.
  void hold(Vec3 at, int frames = 3) {
    // The press takes the first frame and the loop adds the rest, so the default of 3 means two
    // further steps with the finger down.
    input->pressMouse(0, onScreen(at));
    step();
    for (int i = 1; i < frames; ++i) step();
  }
  void lift() {
    input->releaseMouse();
    step();
  }

  VirtualRevista* viewer = nullptr;
};

}  // namespace

// The counts belong together: pages 0 to 39 make twenty spreads and page 40 stands alone, which
// gives 21 definitions. At 100 pixels a unit the 1120 by 792 picture is 11.2 by 7.92 units large.
TEST_F(NotebookScene, OpensOnTheFirstDoublePageAndIsReady) {
  auto& v = openNotebook();
  EXPECT_EQ(shown(), "0-1");
  EXPECT_EQ(field().text(), "0");
  EXPECT_TRUE(shell::SceneInitMonitor::Instance()->IsInitDone());
  EXPECT_FLOAT_EQ(shell::SceneInitMonitor::Instance()->Timeout, 10);
  EXPECT_EQ(v.pages.size(), 21u);
  EXPECT_EQ(v.maxPageNumber(), 40);
  EXPECT_THAT(areas(), ElementsAre("1_1"));
  auto size = v.doublePageRenderer->sprite()->worldSize();
  EXPECT_FLOAT_EQ(size.x, 11.2f);
  EXPECT_FLOAT_EQ(size.y, 7.92f);
}

// A typed number opens the spread that contains it and the field then shows the left page: 25
// opens 24-25 and reads 24. At either end turning further changes nothing, and 99, beyond the last
// page, ends on 40.
TEST_F(NotebookScene, ButtonsAndTheTypedFieldTurnToTheEnds) {
  openNotebook();
  click("NextPage");
  EXPECT_EQ(shown(), "2-3");
  EXPECT_THAT(areas(), ElementsAre("2_1", "3_1"));
  click("PrevPage");
  click("PrevPage");
  EXPECT_EQ(shown(), "0-1") << "before the first page the first page stays";
  typePage("25");
  EXPECT_EQ(shown(), "24-25");
  EXPECT_EQ(field().text(), "24");
  typePage("40");
  EXPECT_EQ(shown(), "40");
  click("NextPage");
  EXPECT_EQ(shown(), "40");
  // Page 40 was reached by typing before, so this goes back to 38-39 and turns onto it with the
  // button.
  typePage("38");
  click("NextPage");
  EXPECT_EQ(shown(), "40") << "the final single page is reached by turning";
  EXPECT_THAT(areas(), ElementsAre("40_1", "40_2"));
  typePage("99");
  EXPECT_EQ(shown(), "40");
}

// Going back from 18-19 lands on 10-11, so a chapter starts on that spread. Forward from 10-11
// must therefore pass that start and reach 18-19, or the button would find the chapter already on
// show and seem stuck.
TEST_F(NotebookScene, ChapterButtonsPassAStartOnTheRightPage) {
  openNotebook();
  click("NextChapter");
  EXPECT_EQ(shown(), "2-3");
  typePage("10");
  click("NextChapter");
  EXPECT_EQ(shown(), "18-19");
  click("NextChapter");
  EXPECT_EQ(shown(), "28-29");
  click("NextChapter");
  EXPECT_EQ(shown(), "28-29") << "no chapter after the last";
  click("PrevChapter");
  EXPECT_EQ(shown(), "18-19");
  click("PrevChapter");
  EXPECT_EQ(shown(), "10-11");
}

TEST_F(NotebookScene, TheContentsPanelJumpsToAChapterAndShieldsThePage) {
  openNotebook();
  click("ContentsOpener");
  auto& panel = object("Cuprins");
  auto& shield = object("ContentShield");
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_TRUE(shield.activeSelf());
  // The button lies beneath the open panel, so this click must be swallowed by the shield.
  click("NextPage");
  EXPECT_EQ(shown(), "0-1") << "the page buttons beneath the panel take no taps";
  tapUi(object("Capitolul 3"));
  EXPECT_EQ(shown(), "18-19");
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_FALSE(shield.activeSelf());
  // Opened a second time to try the other way out: the panel's close button hides it without
  // turning the page.
  click("ContentsOpener");
  tapUi(viewer->contentCloseButton->sceneObject());
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(shown(), "18-19");
}

TEST_F(NotebookScene, HeldOverAZoneOrAnAreaThePreviewShowsItsPicture) {
  openNotebook();
  typePage("8");
  // Zone 1 is the lower half of the left page, so on 8-9 it stands for the picture 8_2.
  hold(NotebookContent::zoneCentre(1));
  EXPECT_TRUE(viewer->previewFrame->activeSelf());
  EXPECT_EQ(viewer->previewImage->sprite()->name(), "8_2");
  // 8-9 has one area, 9_1, low on the right page.
  auto& area = *loader().pageAreas().at(0);
  // Leaving the zone and showing the area's picture take two frames: the first hides the old
  // preview, the second finds the finger resting on the area.
  input->moveMouse(onScreen(area.sceneObject().transform().position()));
  step();
  EXPECT_FALSE(viewer->previewFrame->activeSelf()) << "the zone was left; the area is only entered";
  step();
  EXPECT_TRUE(viewer->previewFrame->activeSelf());
  EXPECT_EQ(viewer->previewImage->sprite()->name(), "9_1");
  // The area is tinted while the finger is over it and fully transparent again once it has left.
  EXPECT_FLOAT_EQ(area.areaRenderer()->color().a, 0.25f);
  // Off the page, where nothing is, the finger lifts without a tap.
  input->moveMouse(onScreen({0, 4.7f, 0}));
  step();
  EXPECT_FALSE(viewer->previewFrame->activeSelf());
  EXPECT_FLOAT_EQ(area.areaRenderer()->color().a, 0);
  lift();
  EXPECT_FALSE(viewer->detailViewHolder->activeSelf());
}

// The view can be opened from a zone or from an area. Both ways must hide the close button and
// bring it back, and while the view is open the page beneath must react to nothing.
TEST_F(NotebookScene, DetailViewsOpenFromZonesAndAreasAndCloseWithTheirBackButton) {
  openNotebook();
  auto& close = object("CloseButton");
  auto& fieldGroup = object("PageNumber");
  typePage("4");
  // Zone 3 is the lower half of the right page, hence 5_2 on the spread 4-5.
  touchAt(NotebookContent::zoneCentre(3));
  EXPECT_TRUE(viewer->detailViewHolder->activeSelf());
  EXPECT_EQ(viewer->detailView->sprite()->name(), "5_2");
  EXPECT_FALSE(close.activeSelf());
  click("NextPage");
  touchAt(NotebookContent::zoneCentre(0));
  EXPECT_EQ(shown(), "4-5") << "nothing beneath the open detail view takes taps";
  EXPECT_EQ(viewer->detailView->sprite()->name(), "5_2");
  click("DetailBack");
  EXPECT_FALSE(viewer->detailViewHolder->activeSelf());
  EXPECT_TRUE(close.activeSelf());

  auto& area = *loader().pageAreas().at(0);
  touch(area.sceneObject());
  EXPECT_TRUE(viewer->detailViewHolder->activeSelf());
  EXPECT_EQ(viewer->detailView->sprite()->name(), "4_1");
  // Opening from an area also puts the page number group away, and the back button has to restore
  // it.
  EXPECT_FALSE(fieldGroup.activeSelf());
  EXPECT_FALSE(close.activeSelf());
  click("DetailBack");
  EXPECT_FALSE(viewer->detailViewHolder->activeSelf());
  EXPECT_TRUE(fieldGroup.activeSelf());
  EXPECT_TRUE(close.activeSelf());
  // The areas must take events again once the view is closed, or later taps on them would be lost.
  for (auto& a : loader().pageAreas()) EXPECT_TRUE(a->CaptureEvents);
}

TEST_F(NotebookScene, AreasSitWhereTheirMetadataPutsThemInAnyCase) {
  openNotebook();
  typePage("4");
  auto& area = *loader().pageAreas().at(0);
  EXPECT_EQ(area.sceneObject().name(), "ClickableArea_4_1");
  Vec3 p = area.sceneObject().transform().position();
  EXPECT_NEAR(p.x, -3.6f, 1e-5);
  EXPECT_NEAR(p.y, 1.35f, 1e-5);
  auto size = area.sceneObject().getComponent<platform::BoxCollider2D>()->size();
  EXPECT_NEAR(size.x, 2.4f, 1e-5);
  EXPECT_NEAR(size.y, 1.5f, 1e-5);
  // The sprite matches the collider at 100 pixels a unit: 2.4 units wide makes 240 pixels.
  EXPECT_NEAR(area.areaRenderer()->sprite()->rect().width, 240, 1e-3);
  typePage("10");
  EXPECT_THAT(areas(), ElementsAre("10_1", "11_1")) << "the lower-case keys of Page10 read as well";
  // Emptied here so that the warning looked for below can only come from turning to page 6.
  clearConsole();
  typePage("6");
  EXPECT_THAT(areas(), IsEmpty());
  EXPECT_TRUE(logged(LogType::WARNING, "No metadata found for page 6"));
  // Page 6 has no areas while the spread before had some, so closing its detail view would expose
  // a loader that still reaches for the old ones.
  touchAt(NotebookContent::zoneCentre(0));
  click("DetailBack");
  EXPECT_FALSE(viewer->detailViewHolder->activeSelf());
  EXPECT_TRUE(messages(LogType::EXCEPTION).empty()) << "closing the view touches no areas of 4-5";
}

// Page0 breaks off in the middle of its JSON and loses its areas, yet the notebook opens and
// turns. In Page2 the entries are judged one by one: the width of -1 and the width of 20 are
// skipped with a warning, and 2_1 remains.
TEST_F(NotebookScene, BadMetadataFilesCostOnlyTheirOwnAreas) {
  withMetadata({{"Page0.json", "{\"Areas\":[{\"Rect\":"},
                {"Page2.json", R"({"Areas":[{"Rect":{"x":-4,"y":0,"width":2,"height":1},"Metadata":"2_1"},
                                            {"Rect":{"x":0,"y":0,"width":-1,"height":1},"Metadata":"2_2"},
                                            {"Rect":{"x":0,"y":0,"width":20,"height":1},"Metadata":"2_3"}]})"}});
  openNotebook();
  EXPECT_TRUE(logged(LogType::ERROR, "[DefaultAreaManager]Could not load metadata from page 0"));
  EXPECT_THAT(areas(), IsEmpty());
  click("NextPage");
  EXPECT_EQ(shown(), "2-3");
  EXPECT_THAT(areas(), ElementsAre("2_1"));
  EXPECT_TRUE(logged(LogType::WARNING, "[DefaultAreaManager]Skipped area 2_2 of page 2: its size is not above 0."));
  EXPECT_TRUE(logged(LogType::WARNING, "[DefaultAreaManager]Skipped area 2_3 of page 2: it is larger than Draw/rect."));
}

// Walks through the whole book, jumps about and opens detail views, recording the highest texture
// memory seen on the way.
TEST_F(NotebookScene, BrowsingEveryPageHoldsAtMostThirteenPagePicturesAndTheAreas) {
  openNotebook();
  size_t peak = 0;
  auto measure = [&] {
    // Measured before and after the pending pictures are finished, since the peak may fall on
    // either side of that.
    peak = std::max(peak, platform::Texture::liveBytes());
    viewer->pictures().finishPending();
    peak = std::max(peak, platform::Texture::liveBytes());
  };
  // Twenty turns reach page 40 from the first spread; the last click tries the end once more.
  for (int i = 0; i < 21; ++i) {
    click("NextPage");
    measure();
  }
  for (const char* page : {"3", "37", "12", "40", "0", "21"}) {
    typePage(page);
    measure();
  }
  for (int i = 0; i < 4; ++i) {
    click("NextChapter");
    measure();
    touchAt(NotebookContent::zoneCentre(i));
    measure();
    click("DetailBack");
  }
  // The first limit comes to 13 x 3,548,160 + 3 x 1,400,000 + 4,000,000 = 54,326,080 bytes, so the
  // fixed limit below it is the stricter of the two.
  EXPECT_LE(peak, 13 * PAGE_BYTES + 3 * AREA_PICTURE_BYTES + 4'000'000);
  EXPECT_LT(peak, 51'000'000u);
  size_t resident = 0;
  // Counts the definitions that still hold their double-page picture after all that browsing; at
  // most five may.
  for (auto& def : viewer->pages) resident += def.page ? 1 : 0;
  EXPECT_LE(resident, 5u);
}

// Checks the scene that was asked for, so the menu itself does not have to load here.
TEST_F(NotebookScene, TheCloseButtonGoesBackToTheMainMenu) {
  openNotebook();
  click("CloseButton");
  EXPECT_EQ(navigator().sceneToLoad(), "Interface");
}

TEST_F(NotebookScene, EscapeAlsoGoesBackToTheMainMenu) {
  openNotebook();
  input->pressKey(platform::KeyCode::ESCAPE);
  step();
  EXPECT_EQ(navigator().sceneToLoad(), "Interface");
}
