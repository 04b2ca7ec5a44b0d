/*
 * Drives the notebook viewer through its field, buttons, zones and direct calls, and checks the
 * page on show, the events raised and the pictures held in memory. A turn shows its own page at
 * once, while neighbouring pages and detail pictures come from a worker and are handed over later.
 * Tests therefore step or call finishPending before they look at those. Hovering previews a detail
 * picture and a tap opens it, and both depend on state shared with the rest of the viewer: the
 * open detail view, the contents panel and the pages being cached.
 */
#include <gmock/gmock.h>

#include <string>
#include <thread>
#include <vector>

#include "NotebookFixture.h"
#include "platform/render/Resources.h"
#include "platform/render/Texture.h"
#include "src/events/MouseEventSystem.h"

using namespace notebook_test;
using events::MouseEventType;
using platform::LogType;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Pages 0-1, 2-3 ... 38-39 and the single 40, chapters at 2, 10, 19 and 28, as the notebook has them.
Options fullNotebook() {
  Options o;
  o.pages.clear();
  // Twenty pairs at indices 0 to 19; the single page 40 then becomes index 20.
  for (int p = 0; p < 40; p += 2) o.pages.push_back({p, p + 1});
  o.pages.push_back({40});
  o.chapters = {2, 10, 19, 28};
  return o;
}

std::vector<int32_t> changes(VirtualRevista& viewer, std::vector<int32_t>& into) {
  // The handler keeps a reference to `into`, which must therefore outlive the page changes that
  // follow.
  viewer.PageChanged.subscribe([&into](int32_t p) { into.push_back(p); });
  // Copied before any page change has been recorded, so callers read the vector they passed in.
  return into;
}

}  // namespace

TEST_F(NotebookTest, StartsOnTheFirstPageWithTheRangeOfItsDefinitions) {
  auto& n = load();
  EXPECT_TRUE(n.viewer->isInitialized());
  EXPECT_EQ(n.viewer->minPageNumber(), 0);
  // The upper limit is the left page of the last definition, 6 for 6-7, and not the last page, 7.
  EXPECT_EQ(n.viewer->maxPageNumber(), 6);
  EXPECT_EQ(shown(), "0-1");
  EXPECT_EQ(n.field->text(), "0");
  EXPECT_FALSE(n.previewFrame->activeSelf());
  EXPECT_TRUE(events::MouseEventProccessor::Instance().captureMouseMouveEvents);
}

TEST_F(NotebookTest, TypedPageNumbersLoadTheirLeftPageWithinTheRange) {
  auto& n = load();
  struct Case {
    const char* typed;
    const char* page;
    const char* field;
  };
  // 5 falls back to its left page 4, and 40 is cut to the maximum 6. Text that is no number counts
  // as 0, and so does 99999999999, which does not fit 32 bits and is thus not cut to 6. Spaces
  // around a number are ignored.
  for (const Case& c : std::vector<Case>{{"5", "4-5", "4"},
                                         {"x", "0-1", "0"},
                                         {"-3", "0-1", "0"},
                                         {"", "0-1", "0"},
                                         {"40", "6-7", "6"},
                                         {"99999999999", "0-1", "0"},
                                         {" 3 ", "2-3", "2"}}) {
    // Starts each case from 2-3, so that an expected 0-1 shows a real page load and not a
    // leftover.
    endEdit("2");
    endEdit(c.typed);
    EXPECT_EQ(shown(), c.page) << c.typed;
    EXPECT_EQ(n.field->text(), c.field) << c.typed;
  }
}

TEST_F(NotebookTest, AFinalSinglePageIsReachableByNumberAndByTurning) {
  auto& n = load(fullNotebook());
  EXPECT_EQ(n.viewer->maxPageNumber(), 40);
  endEdit("40");
  EXPECT_EQ(shown(), "40");
  EXPECT_EQ(n.field->text(), "40");
  endEdit("38");
  // 38 + 2 = 40 lands exactly on the maximum, which here is a definition of its own.
  n.viewer->GoNext();
  EXPECT_EQ(shown(), "40");
  EXPECT_TRUE(n.viewer->LoadPage(40));
  EXPECT_EQ(n.viewer->CurrentPageNumber(), 40);
  // The single page has only the two detail pictures of page 40.
  EXPECT_EQ(n.viewer->pages.back().detailSprites.size(), 2u);
  // Index 2 would be the first picture of a right page; past the end of the list the answer is
  // null.
  EXPECT_FALSE(n.viewer->detailSprite(2));
}

TEST_F(NotebookTest, TurningPastEitherEndLoadsTheEndAgain) {
  auto& n = load();
  std::vector<int32_t> seen;
  // Subscribed after loading, so the first page's own change is not in the list.
  changes(*n.viewer, seen);
  // 0 - 2 is cut to 0 and 6 + 2 further down to 6. The end page is loaded again, and its change is
  // reported each time.
  n.viewer->GoPrev();
  EXPECT_EQ(shown(), "0-1");
  endEdit("6");
  n.viewer->GoNext();
  EXPECT_EQ(shown(), "6-7");
  EXPECT_THAT(seen, ElementsAre(0, 6, 6));
  // Turning starts from the number in the field, not from the page on show, so unreadable text
  // leaves nothing to count from.
  n.field->setText("abc");
  n.viewer->GoNext();
  n.viewer->GoPrev();
  EXPECT_THAT(seen, ElementsAre(0, 6, 6)) << "an unreadable field turns nothing";
}

TEST_F(NotebookTest, ButtonsTurnByTwoWithTheMouse) {
  auto& n = load();
  click(NEXT_AT);
  click(NEXT_AT);
  EXPECT_EQ(shown(), "4-5");
  click(PREV_AT);
  EXPECT_EQ(shown(), "2-3");
  EXPECT_EQ(n.field->text(), "2");
}

TEST_F(NotebookTest, ChapterJumpsGoToTheNearestStartOnEachSide) {
  Options o;
  o.pages = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}};
  o.chapters = {4, 10};
  auto& n = load(o);
  endEdit("4");
  // Looks for a start below 4. The page's own start does not count, so the notebook stays where it
  // is.
  n.viewer->GoChapter(-1);
  EXPECT_EQ(shown(), "4-5") << "no start before 4";
  n.viewer->GoChapter(1);
  EXPECT_EQ(shown(), "10-11");
  // Only the sign of the jump is accepted, not a distance; other values throw before any page
  // changes.
  EXPECT_THROW(n.viewer->GoChapter(2), std::invalid_argument);
  try {
    n.viewer->GoChapter(0);
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Valid values for direction are -1 and 1!");
  }
  // The pointer takes the previous-chapter button, which leads from 10 back to the start at 4.
  click({-7.5f, -3});
  EXPECT_EQ(shown(), "4-5");
}

TEST_F(NotebookTest, AChapterStartingOnARightPageIsPassedOnTheWayOn) {
  auto& n = load(fullNotebook());
  endEdit("10");
  // The next start after 10 is 19, a right page, so the pair 18-19 is shown.
  n.viewer->GoChapter(1);
  EXPECT_EQ(shown(), "18-19");
  EXPECT_EQ(n.field->text(), "18") << "the area loader reads the page back as its left page";
  // Seen from the 18 in the field, 19 would be the next start again. It belongs to the pair on
  // show, so the jump has to pass it and reach 28, or it would never get on.
  n.viewer->GoChapter(1);
  EXPECT_EQ(shown(), "28-29");
  n.viewer->GoChapter(-1);
  EXPECT_EQ(shown(), "18-19");
  // Backwards the same pair is left for the nearest start below it, 10.
  n.viewer->GoChapter(-1);
  EXPECT_EQ(shown(), "10-11");
}

TEST_F(NotebookTest, TheCacheKeepsTwoDefinitionsOnEachSideAndReleasesTheRest) {
  Options o;
  o.pages.clear();
  // Nine definitions, at indices 0 to 8, leave room for a window of five that touches neither end.
  for (int p = 0; p < 18; p += 2) o.pages.push_back({p, p + 1});
  auto& n = load(o);
  endEdit("2");
  n.viewer->pictures().finishPending();
  // Page 2 is index 1. Two on each side would be -1 to 3, cut at the start to 0 to 3.
  EXPECT_THAT(cached(), ElementsAre(0, 1, 2, 3));
  endEdit("10");
  EXPECT_EQ(shown(), "10-11") << "the page asked for shows in the same frame";
  n.viewer->pictures().finishPending();
  // Page 10 is index 5, so indices 3 to 7 stay. Index 3 was cached before and is kept, while 0 to
  // 2 are let go.
  EXPECT_THAT(cached(), ElementsAre(3, 4, 5, 6, 7));
  EXPECT_FALSE(platform::Resources::hasSprite("pages/0-1"));
  EXPECT_FALSE(platform::Resources::hasSprite("pages/2-3"));
  EXPECT_TRUE(platform::Resources::hasSprite("pages/14-15"));
  // Detail pictures are held for the definition on show alone, while page pictures are kept for
  // the whole window.
  for (size_t i = 0; i < n.viewer->pages.size(); ++i) EXPECT_EQ(n.viewer->pages[i].detailSprites.empty(), i != 5) << i;
  EXPECT_FALSE(platform::Resources::hasSprite("details/2_1"));
  EXPECT_TRUE(platform::Resources::hasSprite("details/10_1"));
}

TEST_F(NotebookTest, NeighboursArriveFromAWorkerWithoutHoldingUpTheTurn) {
  auto& n = load();
  endEdit("2");
  EXPECT_TRUE(n.viewer->pages[1].page) << "the page on show is decoded at once";
  // Right after the turn the neighbours are still outstanding, which shows that the turn did not
  // wait for them.
  EXPECT_GT(n.viewer->pictures().pendingCount(), 0);
  // The worker is real: frames go by until its pictures have arrived.
  for (int i = 0; i < 5000 && n.viewer->pictures().pendingCount() > 0; ++i) {
    // Yielding gives the worker time and the step takes in what has arrived. The limit of 5000
    // rounds makes a worker that delivers nothing fail the check below instead of hanging the
    // test.
    std::this_thread::yield();
    step();
  }
  EXPECT_EQ(n.viewer->pictures().pendingCount(), 0);
  EXPECT_THAT(cached(), ElementsAre(0, 1, 2, 3));
  // Detail pictures come the same way; index 3 is the last of the four on 2-3.
  EXPECT_TRUE(n.viewer->detailSprite(3));
}

TEST_F(NotebookTest, PicturesLetGoOfAreNoLongerCountedAsLiveTextures) {
  Options o;
  o.pages.clear();
  for (int p = 0; p < 30; p += 2) o.pages.push_back({p, p + 1});
  auto& n = load(o);
  n.viewer->pictures().finishPending();
  // The base for the comparison: the first definition is complete, with its two following pages
  // and four details.
  const size_t settled = platform::Texture::liveBytes();
  for (int p = 2; p < 30; p += 2) {
    endEdit(std::to_string(p));
    // Waiting on each page makes sure its pictures were really held before the next turn lets them
    // go.
    n.viewer->pictures().finishPending();
  }
  // Pages at the far end hold as many pictures as those at the start (three pages, four details).
  const size_t perPicture = 16 * 12 * 4;
  // A picture takes 16 * 12 * 4 = 768 bytes, so the allowance is 1536. Keeping the pictures of the
  // fourteen turns would go far beyond it.
  EXPECT_LE(platform::Texture::liveBytes(), settled + 2 * perPicture);
}

TEST_F(NotebookTest, AQuarterZoneTapOpensItsDetailAndLocksNavigation) {
  auto& n = load();
  std::vector<bool> views;
  n.viewer->DetailedViewEnabled.subscribe([&](bool open) { views.push_back(open); });
  endEdit("4");
  // Zones 0 and 1 belong to the left page and 2 and 3 to the right one, so zone 2 on 4-5 is 5_1.
  click(ZONE_AT[2]);
  EXPECT_TRUE(n.detailHolder->activeSelf());
  ASSERT_TRUE(n.detailView->sprite());
  EXPECT_EQ(n.detailView->sprite()->name(), "5_1");
  EXPECT_FALSE(n.viewer->canNavigate);
  EXPECT_FALSE(events::MouseEventProccessor::Instance().captureMouseMouveEvents);
  // Called directly, so it is the viewer's own lock that is tested and not the detail view
  // covering the buttons.
  n.viewer->GoNext();
  n.viewer->GoPrev();
  n.viewer->DoNextChapterClick(nullptr, MouseEventType::CLICK);
  EXPECT_EQ(shown(), "4-5") << "the page buttons do nothing while the detail view is open";
  click(ZONE_AT[0]);
  EXPECT_EQ(n.detailView->sprite()->name(), "5_1") << "a second tap does not replace the picture";
  click(BACK_AT);
  EXPECT_FALSE(n.detailHolder->activeSelf());
  EXPECT_TRUE(n.viewer->canNavigate);
  EXPECT_TRUE(events::MouseEventProccessor::Instance().captureMouseMouveEvents);
  // One event for opening and one for closing: neither the refused tap nor the refused turns add
  // any.
  EXPECT_THAT(views, ElementsAre(true, false));
}

TEST_F(NotebookTest, AZoneWithoutAPictureNeitherPreviewsNorOpens) {
  Options o;
  // 3_2 is the second picture of the right page, which is zone 3 on 2-3.
  o.withoutPictures = {"details/3_2"};
  auto& n = load(o);
  endEdit("2");
  n.viewer->HandleMouseEvent(n.zones[3], MouseEventType::ENTER);
  EXPECT_FALSE(n.previewFrame->activeSelf());
  n.viewer->HandleMouseEvent(n.zones[3], MouseEventType::CLICK);
  EXPECT_FALSE(n.detailHolder->activeSelf());
  // A tap that opens nothing must not lock navigation, as there would be no detail view to close.
  EXPECT_TRUE(n.viewer->canNavigate);
}

TEST_F(NotebookTest, HoveringAZoneWhileHeldPreviewsItsPicture) {
  auto& n = load();
  press(ZONE_AT[1]);
  // The press enters the zone, and the preview is checked one step later.
  step();
  EXPECT_TRUE(n.previewFrame->activeSelf());
  ASSERT_TRUE(n.previewImage->sprite());
  EXPECT_EQ(n.previewImage->sprite()->name(), "0_2");
  moveTo(ZONE_AT[3]);
  step();
  EXPECT_EQ(n.previewImage->sprite()->name(), "1_2");
  // Moving on has to clear the flag of zone 1, or two zones would compete for the preview.
  EXPECT_THAT(n.viewer->isOver(), ElementsAre(false, false, false, true));
  release();
  step();
}

TEST_F(NotebookTest, OfTwoHoveredZonesTheHigherIndexIsPreviewed) {
  auto& n = load();
  n.viewer->HandleMouseEvent(n.zones[2], MouseEventType::ENTER);
  // Zone 0 is entered last but does not take over: the index decides, not the order of entering.
  // On 0-1 zone 2 stands for 1_1.
  n.viewer->HandleMouseEvent(n.zones[0], MouseEventType::ENTER);
  EXPECT_EQ(n.previewImage->sprite()->name(), "1_1");
  n.viewer->HandleMouseEvent(n.zones[2], MouseEventType::EXIT);
  // Zone 0 was still marked as hovered, so its picture comes forward without a new mouse event.
  EXPECT_EQ(n.previewImage->sprite()->name(), "0_1");
  n.viewer->HandleMouseEvent(n.zones[0], MouseEventType::EXIT);
  EXPECT_FALSE(n.previewFrame->activeSelf());
}

TEST_F(NotebookTest, ADetailArrivingUnderARestingPointerDoesNotWaitForTheHoveredZonesOwn) {
  auto& n = load();
  // With the first page's details loaded, the hover below previews at once.
  n.viewer->pictures().finishPending();
  n.viewer->HandleMouseEvent(n.zones[1], MouseEventType::ENTER);
  ASSERT_EQ(n.previewImage->sprite()->name(), "0_2");
  // The page turns under the pointer, which still rests on zone 1.
  n.viewer->GoNext();
  // The hover on zone 1 outlives the turn and now stands for 2_2, which the worker has not yet
  // delivered.
  ASSERT_TRUE(n.viewer->pictures().isPending("details/2_2"));
  // Loading one picture by name announces its arrival to the viewer, which then looks at the
  // hovered zone again. That look may not force 2_2 to load.
  n.viewer->pictures().load("details/2_1");
  EXPECT_TRUE(n.viewer->pictures().isPending("details/2_2")) << "another picture's arrival waited for zone 1's";
  EXPECT_FALSE(n.previewFrame->activeSelf()) << "the old page's picture is not previewed on the new page";
  // This time the arriving picture is the hovered zone's own, so the preview opens although the
  // pointer has not moved.
  n.viewer->pictures().load("details/2_2");
  EXPECT_TRUE(n.previewFrame->activeSelf());
  EXPECT_EQ(n.previewImage->sprite()->name(), "2_2");
}

TEST_F(NotebookTest, TheContentsPanelBlocksPreviewsAndItsEntriesJump) {
  Options o = fullNotebook();
  auto& n = load(o);
  std::vector<bool> panel;
  n.viewer->ContentHandler.subscribe([&](bool open) { panel.push_back(open); });
  click({-7.5f, 4.3f});
  EXPECT_TRUE(n.content->activeSelf());
  EXPECT_TRUE(n.viewer->BlockPreview());
  n.viewer->HandleMouseEvent(n.zones[0], MouseEventType::ENTER);
  EXPECT_FALSE(n.previewFrame->activeSelf()) << "zones are ignored while the panel is open";
  // Entries follow the chapter list, so the third one stands for start 19 and shows 18-19. It also
  // closes the panel.
  n.entries[2]->sceneObject().getComponent<platform::Button>()->onClick.invoke();
  EXPECT_EQ(shown(), "18-19");
  EXPECT_FALSE(n.content->activeSelf());
  EXPECT_FALSE(n.viewer->BlockPreview());
  click({-7.5f, 4.3f});
  n.closeContent->onClick.invoke();
  EXPECT_FALSE(n.content->activeSelf());
  // Each opening and closing is announced once, whether an entry or the close button ended it.
  EXPECT_THAT(panel, ElementsAre(true, false, true, false));
}

TEST_F(NotebookTest, UnblockingPreviewsWaitsForTheEndOfTheFrame) {
  auto& n = load();
  n.viewer->BlockPreview(true);
  // With an argument the method sets the block, without one it reads it. Blocking counts at once,
  // but the release is only seen after the step.
  n.viewer->BlockPreview(false);
  EXPECT_TRUE(n.viewer->BlockPreview());
  step();
  EXPECT_FALSE(n.viewer->BlockPreview());
}

TEST_F(NotebookTest, AContentPageLoadsTwiceForAnEvenPage) {
  auto& n = load();
  std::vector<int32_t> seen;
  changes(*n.viewer, seen);
  n.viewer->LoadContentPage(4);
  n.viewer->LoadContentPage(3);
  // A content page is loaded by its left page first and then by its own number: 4 gives 4 and 4,
  // while 3 gives 2 and 3.
  EXPECT_THAT(seen, ElementsAre(4, 4, 2, 3));
  // Unlike a number typed into the field, a page outside the definitions is refused here and not
  // cut to the range.
  EXPECT_FALSE(n.viewer->LoadPage(12));
  EXPECT_EQ(shown(), "2-3");
}

TEST_F(NotebookTest, LateSubscribersToInitializedAreCalledAtOnce) {
  auto& n = load();
  int calls = 0;
  // The viewer is already initialized, so the handler runs inside the subscription. It is still
  // registered and can be removed by its id.
  auto id = n.viewer->subscribeInitialized([&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(n.viewer->unsubscribeInitialized(id));
}

TEST_F(NotebookTest, UnpairedNextButtonsAreLeftUnwiredWithAWarning) {
  Options o;
  o.nextButtons = 2;
  o.prevButtons = 1;
  auto& n = load(o);
  EXPECT_TRUE(
      logged(LogType::WARNING, "The notebook has 2 next buttons but 1 previous ones; only the pairs are wired."));
  // The second next button sits one unit below the first and has no previous button to pair with,
  // so its click changes nothing.
  click({NEXT_AT.x, NEXT_AT.y - 1});
  EXPECT_EQ(shown(), "0-1");
  click(NEXT_AT);
  EXPECT_EQ(shown(), "2-3");
  EXPECT_EQ(n.nextButtons[1]->getComponent<events::MouseEventSystem>(), nullptr);
}

TEST_F(NotebookTest, ZonesPastFourAreIgnoredWithAWarning) {
  Options o;
  // Four zones match the four detail pictures of a pair. The fifth, at index 4, gets no mouse
  // events at all.
  o.extraZones = 1;
  auto& n = load(o);
  EXPECT_TRUE(logged(LogType::WARNING, "Quarter zone Zone4 is past the four the notebook shows; ignored."));
  EXPECT_EQ(n.zones[4]->getComponent<events::MouseEventSystem>(), nullptr);
}

TEST_F(NotebookTest, WithoutChapterStartsTheChapterButtonsHide) {
  auto& n = load();
  EXPECT_FALSE(n.nextChapter->activeSelf());
  EXPECT_FALSE(n.prevChapter->activeSelf());
}

TEST_F(NotebookTest, AnAtlasGivesThePicturesByName) {
  Options o;
  o.atlas = true;
  o.areas = false;
  auto& n = load(o);
  // The files go after the first load, so the pictures of later pages can come only from the
  // atlas.
  std::filesystem::remove_all(root / "pages");
  std::filesystem::remove_all(root / "details");
  endEdit("4");
  EXPECT_EQ(shown(), "4-5");
  // Atlas pictures are there at once, so the whole window is filled without the worker.
  EXPECT_EQ(n.viewer->pictures().pendingCount(), 0);
  EXPECT_THAT(cached(), ElementsAre(0, 1, 2, 3));
  n.viewer->HandleMouseEvent(n.zones[1], MouseEventType::CLICK);
  ASSERT_TRUE(n.detailView->sprite());
  EXPECT_EQ(n.detailView->sprite()->name(), "4_2");
}

TEST_F(NotebookTest, AMissingPageShowsNothingAndTheNotebookGoesOn) {
  Options o;
  o.withoutPictures = {"pages/4-5"};
  auto& n = load(o);
  endEdit("4");
  EXPECT_EQ(shown(), "none");
  // The turn counts from the field, which moved to 4 although no picture was found, so 4 + 2 = 6
  // is reached.
  n.viewer->GoNext();
  EXPECT_EQ(shown(), "6-7");
}
