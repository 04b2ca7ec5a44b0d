/*
 * Checks a grid made of nested scene objects, where the root's children are rows and their
 * children are cells, addressed by points whose x is the row and y the column. The fixture builds
 * such a tree with chosen row lengths, and the tests ask the resulting GridRep for cells,
 * positions, neighbours, random points and iteration order. Uneven rows are checked together with
 * the messages they log. The last two tests start from GridConstrucor instead, which generates the
 * rows, the cells and the GridRep while the engine steps.
 */
#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/testing/EngineTest.h"
#include "src/gamekit/GridConstrucor.h"
#include "src/gamekit/GridPoint.h"
#include "src/gamekit/GridRep.h"

using platform::LogType;
using platform::SceneObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VyrUtils::GameUtil::GridConstrucor;
using VyrUtils::GameUtil::GridPoint;
using VyrUtils::GameUtil::GridRep;

namespace {

class Grid : public platform::testing::EngineTest {
 protected:
  // A grid object with one row per entry, each of that many cells "c<r><k>".
  GridRep& grid(const std::vector<int>& rowLengths) {
    platform::Engine::BuildScope build(engine());
    auto& root = object("Grid");
    for (size_t r = 0; r < rowLengths.size(); ++r) {
      auto& row = object("row" + std::to_string(r), &root);
      // Row digit first, then column, so "c12" is row 1, column 2. The names stay unambiguous only
      // while both indices are below ten.
      for (int k = 0; k < rowLengths[r]; ++k) object("c" + std::to_string(r) + std::to_string(k), &row);
    }
    // Added last, when the rows and cells it has to read are already in place.
    return root.addComponent<GridRep>();
  }
  // Turns a null cell into "none", so places outside the grid and empty places compare as plain
  // strings.
  static std::string nameAt(GridRep& g, GridPoint p) {
    SceneObject* cell = g.getChild(p);
    return cell ? cell->name() : "none";
  }
  // Keeps the order of the points, so ElementsAre checks the sequence as well as the contents.
  static std::vector<std::string> raw(const std::vector<GridPoint>& points) {
    std::vector<std::string> out;
    for (const auto& p : points) out.push_back(p.ToString(true));
    return out;
  }
};

}  // namespace

TEST_F(Grid, AThreeByFourGridKnowsItsBoundsAndCells) {
  GridRep& g = grid({4, 4, 4});
  EXPECT_EQ(g.rows(), 3);
  EXPECT_EQ(g.Length(), 3);
  EXPECT_EQ(g.cols(), 4);
  EXPECT_TRUE(g.Exists(GridPoint(2, 3)));
  EXPECT_FALSE(g.Exists(GridPoint(3, 0)));
  EXPECT_FALSE(g.Exists(GridPoint(0, -1)));
  EXPECT_EQ(nameAt(g, {5, 5}), "none");
  EXPECT_EQ(nameAt(g, {1, 2}), "c12");
  EXPECT_EQ(g[2][3]->name(), "c23");
  EXPECT_TRUE(g.Exists(g.getChild({2, 1})));
  EXPECT_EQ(g.getPositionOfDirectChild(SceneObject::find("c21")), GridPoint(2, 1));

  // Row by row from the top, left to right.
  std::vector<std::string> walked;
  for (auto& cell : g) walked.push_back(cell->name());
  EXPECT_EQ(walked.size(), 12u);
  EXPECT_EQ(walked.front(), "c00");
  // With four columns, index 4 is the first cell of row 1 (1 * 4 + 0).
  EXPECT_EQ(walked[4], "c10");
  EXPECT_EQ(walked.back(), "c23");
}

TEST_F(Grid, NeighboursComeInTheirOrderOnlyInsideTheGrid) {
  GridRep& g = grid({3, 3, 3});
  // The order is above, below, left, right, and places outside the grid are left out. With
  // diagonals, the cell above and the cell below are each followed by their own left and right:
  // around (1,1) that gives 0,1 then 0,0 and 0,2, then 2,1 with 2,0 and 2,2, and last 1,0 and 1,2.
  // From the corner (0,0) only 1,0, 1,1 and 0,1 remain.
  EXPECT_THAT(raw(g.getNeighbors({0, 0}, false)), ElementsAre("1,0", "0,1"));
  EXPECT_THAT(raw(g.getNeighbors({0, 0}, true)), ElementsAre("1,0", "1,1", "0,1"));
  EXPECT_THAT(raw(g.getNeighbors({1, 1}, false)), ElementsAre("0,1", "2,1", "1,0", "1,2"));
  EXPECT_THAT(raw(g.getNeighbors({1, 1}, true)), ElementsAre("0,1", "0,0", "0,2", "2,1", "2,0", "2,2", "1,0", "1,2"));
  EXPECT_TRUE(g.isNeighbor({1, 1}, {0, 1}));
  EXPECT_FALSE(g.isNeighbor({1, 1}, {0, 0})) << "diagonals are not neighbours";

  SceneObject* middle = g.getChild({1, 1});
  EXPECT_EQ(g.getAbove(middle)->name(), "c01");
  EXPECT_EQ(g.getBelow(middle)->name(), "c21");
  EXPECT_EQ(g.getToLeft(middle)->name(), "c10");
  EXPECT_EQ(g.getToRight(middle)->name(), "c12");
  EXPECT_EQ(g.getAbove(GridPoint(0, 2)), nullptr) << "none at the edge";
  EXPECT_EQ(g.getToRight(GridPoint(0, 2)), nullptr);
  EXPECT_EQ(g.getPositionToRight(GridPoint(0, 2)), GridPoint(0, 3)) << "positions have no bounds test";
}

TEST_F(Grid, AnObjectThatIsNotACellIsNowhereAndHasNoNeighbours) {
  GridRep& g = grid({3, 3});
  SceneObject& stranger = object("Stranger");
  EXPECT_EQ(g.getPositionOfDirectChild(&stranger), GridPoint(-1, -1));
  // The step is applied to the "not found" point too: one row above (-1,-1) is (-2,-1). A caller
  // must therefore test the object's own position, not the shifted one, to learn that it is no
  // cell.
  EXPECT_EQ(g.getPositionAbove(&stranger), GridPoint(-2, -1));
  EXPECT_FALSE(g.Exists(&stranger));
  // Unlike the position lookups, these calls throw for an object that is no cell. The try block is
  // written out because the message is checked as well as the exception type.
  for (const std::function<void()>& use : std::vector<std::function<void()>>{
           [&] { g.hasAbove(&stranger); }, [&] { g.hasToRight(&stranger); }, [&] { g.getBelow(&stranger); }}) {
    try {
      use();
      ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "Not a child!");
    }
  }
}

TEST_F(Grid, PointsCompareByValueAndTheirRawFormParsesBack) {
  GridPoint a(2, 3);
  GridPoint b(2, 3);
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a.Equals(b));
  EXPECT_FALSE(a.Equals(nullptr));
  EXPECT_FALSE(a == GridPoint(3, 2));
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  EXPECT_EQ(std::hash<GridPoint>{}(a), std::hash<GridPoint>{}(b));
  // The hash must depend on which coordinate is which; a plain sum would give (2,3) and (3,2) the
  // same value.
  EXPECT_NE(a.GetHashCode(), GridPoint(3, 2).GetHashCode());
  EXPECT_EQ(a.ToString(), "(2,3)");
  EXPECT_EQ(a.ToString(true), "2,3");
  EXPECT_EQ(GridPoint::parseRaw(a.ToString(true)), a);
  EXPECT_EQ(GridPoint::parseRaw("-1,-4"), GridPoint(-1, -4));
  EXPECT_EQ(a + b, GridPoint(4, 6));
  EXPECT_EQ(a - GridPoint(1, 1), GridPoint(1, 2));
  EXPECT_EQ(GridPoint::Zero(), GridPoint(0, 0));
  EXPECT_EQ(static_cast<platform::Vec2>(a).y, 3.f);
  // One number alone, letters, nothing at all, a missing side and a fraction must each be refused
  // with the same exception type.
  for (const char* bad : {"5", "a,b", "", "1,", ",2", "1.5,2"})
    EXPECT_THROW(GridPoint::parseRaw(bad), std::invalid_argument) << bad;
}

TEST_F(Grid, RandomPointsNeverRepeatARowOrAColumnInARow) {
  GridRep& g = grid({3, 3, 3});
  GridPoint last = g.getRandomPoint();
  // Each point must differ from the one before in both coordinates. Independent draws would repeat
  // one of three rows about every third time, so 200 rounds would show it.
  for (int i = 0; i < 200; ++i) {
    GridPoint next = g.getRandomPoint();
    // Fatal, since comparing rows and columns means little once a point lies outside the grid.
    ASSERT_TRUE(g.Exists(next)) << next.ToString();
    EXPECT_NE(next.x, last.x);
    EXPECT_NE(next.y, last.y);
    last = next;
  }
}

// With one row there is no other row to move to, so x stays 0 and the draw must still finish,
// while the column keeps changing.
TEST_F(Grid, ASingleRowOrColumnGivesThatCoordinateZero) {
  GridRep& row = grid({4});
  GridPoint last = row.getRandomPoint();
  for (int i = 0; i < 20; ++i) {
    GridPoint next = row.getRandomPoint();
    EXPECT_EQ(next.x, 0);
    EXPECT_NE(next.y, last.y);
    last = next;
  }
}

TEST_F(Grid, WithoutRowsTheGridIsEmpty) {
  GridRep& g = grid({});
  EXPECT_EQ(g.rows(), 0);
  EXPECT_EQ(g.cols(), 0);
  EXPECT_FALSE(g.Exists(GridPoint(0, 0)));
  EXPECT_EQ(g.getChild({0, 0}), nullptr);
  EXPECT_THAT(g.getNeighbors({0, 0}, true), IsEmpty());
  // The fallback point (0,0) is not a cell here, so a caller has to check Exists before using it.
  EXPECT_EQ(g.getRandomPoint(), GridPoint(0, 0));
  EXPECT_FALSE(g.begin() != g.end());
  EXPECT_THAT(messages(LogType::ERROR), IsEmpty());
}

TEST_F(Grid, AShortRowIsAnErrorWithEmptyPlacesAndALongRowIsCut) {
  // The first row fixes three columns. Row 1 has two cells, so (1,2) stays empty and one error is
  // logged; row 2 has four, so c23 is left out with one warning.
  GridRep& g = grid({3, 2, 4});
  EXPECT_EQ(g.cols(), 3) << "the first row's length";
  ASSERT_EQ(messages(LogType::ERROR).size(), 1u);
  EXPECT_THAT(messages(LogType::ERROR)[0], ::testing::HasSubstr("row1"));
  ASSERT_EQ(messages(LogType::WARNING).size(), 1u);
  EXPECT_THAT(messages(LogType::WARNING)[0], ::testing::HasSubstr("row2"));
  EXPECT_EQ(nameAt(g, {1, 1}), "c11");
  EXPECT_EQ(nameAt(g, {1, 2}), "none") << "the missing place";
  EXPECT_EQ(nameAt(g, {2, 2}), "c22");
  EXPECT_FALSE(g.Exists(SceneObject::find("c23"))) << "dropped";
  // Below (0,2) lies the empty place (1,2), so the result is null although that position is inside
  // the bounds. The next check starts from the empty place itself and still finds c22.
  EXPECT_EQ(g.getBelow(GridPoint(0, 2)), nullptr);
  EXPECT_EQ(g.getBelow(GridPoint(1, 2))->name(), "c22");
  std::vector<std::string> walked;
  // Iteration visits empty places as null cells, giving 3 * 3 = 9 entries, so a loop over an
  // uneven grid must test each cell before using it.
  for (auto& cell : g) walked.push_back(cell ? cell->name() : "none");
  EXPECT_THAT(walked, ElementsAre("c00", "c01", "c02", "c10", "c11", "none", "c20", "c21", "c22"));
}

TEST_F(Grid, TheConstructorLaysOutNamedCellsOneColliderApartAndLeavesAGrid) {
  // The collider's size of 1 by 1 sets the distance between neighbouring cells.
  platform::Templates::registerTemplate("GridTestCell", [](SceneObject& root) {
    root.addComponent<platform::BoxCollider2D>().setSize({1, 1});
  });
  auto& root = object("Built");
  // Away from the origin, so that the world positions checked at the end differ from the local
  // ones.
  root.transform().setLocalPosition({10, 20, 0});
  auto& maker = root.addComponent<GridConstrucor>();
  maker.rows = 2;
  maker.cols = 3;
  maker.CellTemplate = {"GridTestCell"};
  step();

  EXPECT_EQ(root.getComponent<GridConstrucor>(), nullptr) << "gone after building";
  ASSERT_EQ(root.transform().childCount(), 2);
  for (int r = 0; r < 2; ++r) {
    auto& row = root.transform().children()[static_cast<size_t>(r)]->sceneObject();
    EXPECT_EQ(row.name(), "row" + std::to_string(r));
    // Rows go downwards: row r sits at local y = -r, and its cells run to the right from x = 0.
    EXPECT_FLOAT_EQ(row.transform().localPosition().y, -static_cast<float>(r));
    ASSERT_EQ(row.transform().childCount(), 3);
    for (int k = 0; k < 3; ++k) {
      auto& cell = row.transform().children()[static_cast<size_t>(k)]->sceneObject();
      EXPECT_EQ(cell.name(), "cell_" + std::to_string(r) + "_" + std::to_string(k));
      EXPECT_FLOAT_EQ(cell.transform().localPosition().x, static_cast<float>(k));
      EXPECT_FLOAT_EQ(cell.transform().localPosition().y, 0);
    }
  }
  auto* g = root.getComponent<GridRep>();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->rows(), 2);
  EXPECT_EQ(g->cols(), 3);
  EXPECT_EQ(nameAt(*g, {1, 2}), "cell_1_2");
  // World x is 10 + 2 columns * 1 = 12, and world y is 20 - 1 row * 1 = 19.
  EXPECT_FLOAT_EQ(g->getChild({1, 2})->transform().position().x, 12);
  EXPECT_FLOAT_EQ(g->getChild({1, 2})->transform().position().y, 19);
}

TEST_F(Grid, AConstructorWhoseTemplateHasNoBoxColliderBuildsNothing) {
  platform::Templates::registerTemplate("GridTestBareCell", [](SceneObject&) {});
  auto& root = object("Built");
  auto& maker = root.addComponent<GridConstrucor>();
  maker.rows = 2;
  maker.cols = 2;
  maker.CellTemplate = {"GridTestBareCell"};
  // Several steps, so that an error repeated on each frame would be counted more than once.
  step(3);
  EXPECT_EQ(messages(LogType::ERROR).size(), 1u) << "said once";
  EXPECT_EQ(root.transform().childCount(), 0);
  EXPECT_EQ(root.getComponent<GridRep>(), nullptr);
}
