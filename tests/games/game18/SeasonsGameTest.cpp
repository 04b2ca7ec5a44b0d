/*
 * Plays the path game by tapping grid cells and advancing a stepped clock. A level's first cell is
 * visited from the start, and each further cell is asked for by a spoken direction. Tapping the
 * last one starts the character's walk, after which come the good sound, the stars and a curtain
 * that hides the change of level. The tests add up those phases to know how long to wait. Setups
 * passed to play() fix the level order, shorten paths or remove clips before the game begins.
 */
#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "scenes/Game18Content.h"
#include "src/games/game18/WayCellMouseEventSystem.h"
#include "src/visual/ObjectSequence.h"
#include "tests/games/GamePlayTest.h"

using Games::Game18::ArrowType;
using Games::Game18::GridWay;
using Games::Game18::SeasonsGame;
using Games::Game18::WayCell;
using Games::Game18::WayCellMouseEventSystem;
using scenes::Game18Content;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VyrUtils::GameUtil::GridPoint;

namespace {

// After the exit: the stars' particles, then the curtain black after 0.7 s and clear 1.2 s later.
constexpr double STARS = 0.6;
constexpr double BLACK = 0.7;
constexpr double CLEAR = 1.9;

// Helpers that work on the level on show. Grid() and NextCell() change as the game goes on, so
// they are read afresh and not stored across levels.
class Game18 : public GamePlayTest<SeasonsGame, Game18Content> {
 protected:
  // Levels in their order, the first shown first.
  static void inOrder(SeasonsGame& g) { g.mixLevels = false; }

  void tap(WayCell& cell) { click(cell.sceneObject()); }
  // Every step of the shown level, each asked cell in turn.
  void walkSteps(SeasonsGame& game) {
    // The first cell is already visited, so a path of five cells takes four taps.
    const size_t cells = game.Grid()->wayCells.size();
    for (size_t i = 1; i < cells; ++i) {
      // Read again on each round because a good tap moves the question on. A failed assertion here
      // leaves this helper only; the calling test carries on.
      ASSERT_TRUE(game.NextCell());
      tap(*game.NextCell());
    }
  }
  // Half a second for each step between cells: five cells are four steps and 2 s.
  static double walkTime(SeasonsGame& game) { return static_cast<double>(game.Grid()->wayCells.size() - 1) * 0.5; }
  // A whole level, up to the next level's first question (or the end).
  void playLevel(SeasonsGame& game) {
    // Belongs to the level on show; once the curtain is black, Grid() gives the next level, whose
    // path may differ in length.
    const double walk = walkTime(game);
    walkSteps(game);
    // For a path of five cells this is 2 + 0.6 + 1.9 + 0.2 = 4.7 s, the last part being a margin
    // past the clear curtain.
    advance(walk + STARS + CLEAR + 0.2);
  }
  static WayCell* cellAt(SeasonsGame& game, int r, int k) { return game.Grid()->getChild(GridPoint(r, k)); }
  // An unvisited cell that is not the one asked for.
  static WayCell* wrongCell(SeasonsGame& game, int skip = 0) {
    // The skip count drops only on cells that pass the other tests, so skip 1 gives the second
    // wrong cell. Nothing left gives null, which the callers do not check for.
    for (auto& cell : *game.Grid())
      if (cell && !cell->used && cell.get() != game.NextCell() && skip-- == 0) return cell.get();
    return nullptr;
  }
  // The levels are inactive while not shown, out of reach of a search by name.
  GridWay* levelNamed(const std::string& name) const {
    // Goes through the game's own list, which holds inactive levels as well. Null entries are
    // passed over, and an unknown name gives null.
    for (auto& level : game->gridWayLevels)
      if (level && level->sceneObject().name() == name) return level.get();
    return nullptr;
  }
};

}  // namespace

TEST_F(Game18, ThreeLevelsWalkedWin) {
  SeasonsGame& game = play();
  EXPECT_EQ(game.toAsk, 3);
  // Keyed by level, so a level shown twice would leave fewer than three entries.
  std::set<GridWay*> shown;
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    ASSERT_TRUE(game.CanClick()) << "playable at once";
    shown.insert(game.Grid());
    playLevel(game);
  }
  EXPECT_EQ(shown.size(), 3u);
  EXPECT_TRUE(logged(LogType::LOG, "END GAME!"));
  EXPECT_EQ(lives(), 3);
  ASSERT_TRUE(outroStarted("c4o18g.mp4"));
  EXPECT_THAT(messages(LogType::ERROR), IsEmpty());
}

TEST_F(Game18, WrongCellsLoseWithoutAWrongSoundOnTheLast) {
  SeasonsGame& game = play();
  // The skip count rises with each call so that three different cells are tapped; the same wrong
  // cell again within one step would cost nothing.
  tap(*wrongCell(game, 0));
  EXPECT_EQ(lives(), 2);
  EXPECT_EQ(playing("badFX"), 1);
  EXPECT_TRUE(logged(LogType::LOG, "BAD"));
  tap(*wrongCell(game, 1));
  EXPECT_EQ(lives(), 1);
  // Lets the first two wrong sounds end, so the count of 0 below speaks for the last tap alone.
  advance(0.5);
  tap(*wrongCell(game, 2));
  EXPECT_EQ(lives(), 0);
  EXPECT_EQ(playing("badFX"), 0) << "the last life goes without a wrong sound";
  EXPECT_FALSE(game.CanClick());
  ASSERT_TRUE(outroStarted("c4o18b.mp4"));
  // This would be the right cell, so the unchanged index shows that taps are ignored and not
  // merely judged wrong.
  tap(*game.NextCell());
  EXPECT_EQ(game.CurrentCellIndex(), 0) << "nothing after the end";
  EXPECT_EQ(starts.size(), 1u);
}

TEST_F(Game18, TheStepRules) {
  // The fixed order matters here: the cell positions, the five-cell path and the first direction
  // below are those of Level1.
  SeasonsGame& game = play(inOrder);
  GridWay* first = game.Grid();
  ASSERT_EQ(first, levelNamed("Level1"));
  WayCell& start = *first->wayCells.front();
  WayCell& last = *first->wayCells.back();
  auto* character = SceneObject::find("Character")->getComponent<ObjectSequence>();
  auto* seasons = SceneObject::find("Seasons")->getComponent<ObjectSequence>();

  // Laid out: the start visited with its arrow, the character left of it in the season drawn.
  EXPECT_EQ(start.CurrentChildIndex(), WayCell::VISITED);
  ASSERT_EQ(game.Arrows().size(), 1u);
  EXPECT_EQ(game.Arrows()[0]->transform().parent(), &start.transform());
  EXPECT_EQ(character->CurrentChildIndex(), seasons->CurrentChildIndex());
  // The character waits 2.25 to the left of the first cell, and the season stands as far to the
  // right of the last.
  EXPECT_NEAR(character->transform().position().x, start.transform().position().x - 2.25f, 1e-4);
  EXPECT_NEAR(character->transform().position().y, start.transform().position().y, 1e-4);
  EXPECT_NEAR(seasons->transform().position().x, last.transform().position().x + 2.25f, 1e-4);
  EXPECT_EQ(game.AskedArrowType(), ArrowType::RIGHT);
  EXPECT_THAT(playingOn("VOICE"), ElementsAre("dreapta"));
  auto* shownArrow = SceneObject::find("Arrow")->getComponent<ObjectSequence>();
  EXPECT_EQ(shownArrow->CurrentChildIndex(), static_cast<uint32_t>(ArrowType::RIGHT));

  // The cell is given as a function, so it is looked up when its case runs. Lives and sounds are
  // running totals, not changes per case.
  struct Case {
    const char* what;
    std::function<WayCell*()> cell;
    int lives;
    int badSounds;
  };
  advance(2);  // the first direction has been spoken
  for (const Case& c : {Case{"the visited start is ignored", [&] { return &start; }, 3, 0},
                        Case{"another cell costs a life", [&] { return cellAt(game, 0, 0); }, 2, 1},
                        Case{"again in that step nothing", [&] { return cellAt(game, 0, 0); }, 2, 1},
                        Case{"the exit out of turn costs a life", [&] { return &last; }, 1, 2}}) {
    SCOPED_TRACE(c.what);
    tap(*c.cell());
    EXPECT_EQ(lives(), c.lives);
    // The clock does not move between the cases, so wrong sounds pile up and two play together by
    // the last one.
    EXPECT_EQ(playing("badFX"), c.badSounds);
    EXPECT_TRUE(game.CanClick());
    EXPECT_EQ(game.CurrentCellIndex(), 0);
  }
  // Lets those sounds end; otherwise the check that a step makes no sound would still find them.
  advance(1);

  // A good step: visited, its arrow, no sound, taps stay on, the next direction asked.
  WayCell& second = *first->wayCells[1];
  tap(second);
  EXPECT_EQ(second.CurrentChildIndex(), WayCell::VISITED);
  EXPECT_TRUE(second.used);
  ASSERT_EQ(game.Arrows().size(), 2u);
  EXPECT_EQ(game.Arrows()[1]->transform().parent(), &second.transform());
  EXPECT_EQ(game.Arrows()[1]->CurrentChildIndex(), static_cast<uint32_t>(second.cellArrowType));
  EXPECT_THAT(playingOn("SFX"), IsEmpty()) << "a step has no sound";
  EXPECT_TRUE(game.CanClick());
  // The second cell is done, so the question has moved on to index 2.
  EXPECT_EQ(game.NextCell(), first->wayCells[2].get());
  tap(second);
  EXPECT_EQ(lives(), 1) << "a visited cell is ignored";

  // The rest of the path; the exit starts the walk.
  for (size_t i = 2; i < first->wayCells.size(); ++i) tap(*first->wayCells[i]);
  // The moment of the exit tap, from which the length of the walk is measured below.
  const double exitAt = platform::Time::time();
  EXPECT_FALSE(game.CanClick());
  EXPECT_TRUE(logged(LogType::LOG, "MATCH DONE!"));
  EXPECT_TRUE(logged(LogType::LOG, "2")) << "five cells walk in two seconds";
  EXPECT_EQ(playing("goodFX"), 0);
  // One frame runs before the arrows are looked at. Whatever entries remain in Arrows() must then
  // test as empty.
  step();
  for (auto& placed : game.Arrows()) EXPECT_FALSE(placed) << "the arrows go at the exit";
  EXPECT_EQ(start.transform().childCount(), 2) << "only its two looks";

  // Takes off the frame already run, so the clock stands 0.1 s before the arrival. The 0.15 s
  // further down then ends 0.05 s after it.
  advance(2 - (platform::Time::time() - exitAt) - 0.1);
  EXPECT_EQ(playing("goodFX"), 0) << "still walking";
  EXPECT_LT(character->transform().position().x, last.transform().position().x);
  advance(0.15);
  EXPECT_EQ(playing("goodFX"), 1) << "the good sound once the character arrives";
  EXPECT_NEAR(character->transform().position().x, last.transform().position().x, 1e-3);
  EXPECT_NEAR(character->transform().position().y, last.transform().position().y, 1e-3);

  // The stars, then the next level laid out at black, its first direction asked once clear.
  fades.clear();
  // Ends shortly after black and well before clear: the new level is in place, but its first
  // direction has not been spoken.
  advance(STARS + BLACK + 0.1);
  ASSERT_FALSE(fades.empty());
  EXPECT_EQ(game.Grid(), levelNamed("Level2"));
  EXPECT_FALSE(first->sceneObject().activeSelf());
  EXPECT_THAT(playingOn("VOICE"), IsEmpty()) << "not asked behind the curtain";
  EXPECT_FALSE(game.CanClick());
  // Both constants count from the end of the stars, so the difference is the 1.2 s between black
  // and clear.
  advance(CLEAR - BLACK);
  EXPECT_TRUE(game.CanClick());
  EXPECT_EQ(game.Asked(), 1);
  EXPECT_EQ(playingOn("VOICE").size(), 1u);
  EXPECT_EQ(game.NextCell(), game.Grid()->wayCells[1].get());
}

TEST_F(Game18, LevelsAreShuffledOnceAndPlayedInThatOrder) {
  std::vector<GridWay*> order;
  SeasonsGame& game = play();
  // Read once play() has returned, so this is the order after shuffling and the one the levels
  // must follow.
  for (auto& level : game.gridWayLevels) order.push_back(level.get());
  for (int level = 0; level < 3; ++level) {
    EXPECT_EQ(game.Grid(), order[static_cast<size_t>(level)]);
    playLevel(game);
  }
  std::vector<GridWay*> after;
  for (auto& level : game.gridWayLevels) after.push_back(level.get());
  EXPECT_EQ(after, order) << "shuffled once, not again between levels";
}

TEST_F(Game18, RandomLevelsComeOnceEachBeforeAnyComesAgainAndReplayFromTheirStart) {
  SeasonsGame& game = play([](SeasonsGame& g) {
    g.randomLevels = true;
    // Eight is two full rounds of the four levels, which lets the second round show what a
    // replayed level looks like.
    g.toAsk = 8;
  });
  EXPECT_EQ(game.toAsk, 8) << "drawn levels may repeat";
  std::vector<GridWay*> shown;
  for (int level = 0; level < 8; ++level) {
    SCOPED_TRACE(level);
    GridWay* grid = game.Grid();
    shown.push_back(grid);
    // From here on each level has been walked before, so these checks show that laying it out
    // again resets it.
    if (level >= 4) {
      WayCell& start = *grid->wayCells.front();
      EXPECT_EQ(start.CurrentChildIndex(), WayCell::VISITED);
      EXPECT_EQ(game.CurrentCellIndex(), 0);
      for (auto& cell : *grid) {
        // Showing a level twice must not add a second handler to a cell, or one click could count
        // twice.
        EXPECT_EQ(cell->getComponents<WayCellMouseEventSystem>().size(), 1u);
        // The start is visited from the beginning, so the two checks below do not hold for it.
        if (cell.get() == &start) continue;
        EXPECT_FALSE(cell->used);
        EXPECT_EQ(cell->CurrentChildIndex(), WayCell::PLAIN);
      }
    }
    playLevel(game);
  }
  // Each half must hold all four levels; the order within a half is free.
  EXPECT_EQ(std::set<GridWay*>(shown.begin(), shown.begin() + 4).size(), 4u);
  EXPECT_EQ(std::set<GridWay*>(shown.begin() + 4, shown.end()).size(), 4u);
  EXPECT_EQ(lives(), 3);
  EXPECT_EQ(filedMovie(), "c4o18g.mp4");
}

TEST_F(Game18, MoreLevelsAskedThanFollowTheStartAreCutWithAWarning) {
  SeasonsGame& game = play([](SeasonsGame& g) {
    g.mixLevels = false;
    // In list order from the first level there are four to play, so six is cut to 4.
    g.toAsk = 6;
  });
  EXPECT_EQ(game.toAsk, 4);
  EXPECT_FALSE(messages(LogType::WARNING).empty());
  for (int level = 0; level < 4; ++level) {
    SCOPED_TRACE(level);
    ASSERT_TRUE(game.CanClick());
    ASSERT_EQ(game.Grid(), levelNamed("Level" + std::to_string(level + 1)));
    playLevel(game);
  }
  EXPECT_EQ(filedMovie(), "c4o18g.mp4");
  EXPECT_EQ(starts.size(), 1u);
}

TEST_F(Game18, APathStoppingShortFinishesOnItsLastCellAndOneOfACellIsLeftOut) {
  // Level1 loses its exit and ends on an ordinary cell, while Level2 keeps only its start, which
  // leaves no step to ask for.
  SeasonsGame& game = play([](SeasonsGame& g) {
    g.mixLevels = false;
    g.gridWayLevels[0]->wayCells.pop_back();
    g.gridWayLevels[1]->wayCells.resize(1);
  });
  ASSERT_EQ(messages(LogType::ERROR).size(), 2u);
  EXPECT_THAT(messages(LogType::ERROR)[0], ::testing::HasSubstr("Level1"));
  EXPECT_THAT(messages(LogType::ERROR)[1], ::testing::HasSubstr("Level2"));
  ASSERT_EQ(game.gridWayLevels.size(), 3u);
  // The one-cell level is taken out of the list, so Level3 moves up to index 1.
  EXPECT_EQ(game.gridWayLevels[1].get(), levelNamed("Level3"));

  WayCell* shortEnd = game.Grid()->wayCells.back().get();
  // Being last in the path is therefore what finishes the level, not the exit mark.
  EXPECT_FALSE(shortEnd->isExitCell);
  walkSteps(game);
  EXPECT_TRUE(logged(LogType::LOG, "MATCH DONE!"));
  // Four cells are left, and three steps of half a second make 1.5 s.
  EXPECT_TRUE(logged(LogType::LOG, "1.5"));
  advance(1.5 + STARS + CLEAR + 0.2);
  EXPECT_EQ(game.Grid(), levelNamed("Level3")) << "the left-out level is skipped";
  EXPECT_TRUE(game.CanClick());
}

TEST_F(Game18, WithFewerDirectionClipsTheOthersAreSilent) {
  SeasonsGame& game = play([](SeasonsGame& g) {
    g.mixLevels = false;
    // Starting at the second of four levels leaves three to play.
    g.currentLevelIndex = 1;
    // Only the first two directions keep a clip. A direction without one is still asked and can be
    // answered, as the taps below show.
    g.Clips.resize(2);
  });
  EXPECT_FALSE(messages(LogType::WARNING).empty());
  EXPECT_EQ(game.toAsk, 3);
  // Gives any first direction time to end, so the silence checked below belongs to the second
  // question.
  advance(2);
  tap(*game.NextCell());
  EXPECT_EQ(game.AskedArrowType(), ArrowType::DOWN);
  EXPECT_THAT(playingOn("VOICE"), IsEmpty());
  click("RelistenButton");
  EXPECT_THAT(playingOn("VOICE"), IsEmpty());
  EXPECT_TRUE(game.CanClick());
}

TEST_F(Game18, TheRelistenButtonRepeatsTheDirectionOnlyWhenItHasEnded) {
  SeasonsGame& game = play(inOrder);
  // Pressed while the direction is still being spoken; a second start would bring the count to 2.
  click("RelistenButton");
  EXPECT_EQ(playing("dreapta"), 1) << "not started over";
  advance(2);
  EXPECT_EQ(playing("dreapta"), 0);
  click("RelistenButton");
  EXPECT_EQ(playing("dreapta"), 1);
  EXPECT_TRUE(game.CanClick());
}

TEST_F(Game18, EveryPathFollowsItsArrowsThroughTheGridToItsOnlyRowEnd) {
  play(inOrder);
  for (int i = 1; i <= Game18Content::LEVELS; ++i) {
    SCOPED_TRACE(i);
    GridWay& grid = *levelNamed("Level" + std::to_string(i));
    // Levels not on show are inactive, so each is switched on before its grid is examined.
    grid.sceneObject().setActive(true);
    ASSERT_EQ(grid.rows(), Game18Content::ROWS);
    ASSERT_EQ(grid.cols(), Game18Content::COLS);
    const auto& path = grid.wayCells;
    ASSERT_GE(path.size(), 2u);
    // In a grid point x is the row and y the column, so each path starts in the left column.
    EXPECT_EQ(grid.getPositionOfDirectChild(path.front().get()).y, 0);
    for (size_t k = 0; k < path.size(); ++k) {
      WayCell* cell = path[k].get();
      EXPECT_TRUE(cell->isWayCell);
      // The last cell has nothing to its right, and no earlier cell may be in that position.
      EXPECT_EQ(!grid.hasToRight(cell), k + 1 == path.size()) << "only the last cell ends a row";
      if (k == 0) continue;
      WayCell* before = path[k - 1].get();
      // Null until a direction is matched, so an arrow value outside the four cases would fail the
      // comparison below.
      WayCell* next = nullptr;
      // A cell's arrow tells how it is reached from the cell before it, not where to go next, so
      // the neighbour is looked up from the previous cell.
      switch (cell->cellArrowType) {
        case ArrowType::RIGHT: next = grid.getToRight(before); break;
        case ArrowType::LEFT: next = grid.getToLeft(before); break;
        case ArrowType::UP: next = grid.getAbove(before); break;
        case ArrowType::DOWN: next = grid.getBelow(before); break;
      }
      EXPECT_EQ(next, cell) << k;
    }
    // The path's cells are all marked, as checked above, so an equal count leaves no mark for a
    // cell outside the path.
    int marked = 0;
    for (auto& cell : grid) marked += cell->isWayCell ? 1 : 0;
    EXPECT_EQ(marked, static_cast<int>(path.size())) << "no way cell off the path";
  }
}
