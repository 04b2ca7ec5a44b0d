/*
 * Holds a grid of cell handles and answers questions about places, neighbours and random points in
 * it. awake() leads to onCreated(), which fills the grid from the child transforms unless rows
 * were already set, and then makes the randomizers for that size. Lookups go either by GridPoint
 * or by cell pointer; a pointer is first turned into its place by searching the grid. Places
 * outside the grid give null or false from the lookups, whereas operator[] and the neighbour
 * queries on a foreign cell pointer throw.
 */
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "src/common/collections/MultiDimensionalArray.h"
#include "src/common/logging/VYRLogger.h"
#include "src/gamekit/GridPoint.h"
#include "src/gamekit/Randomizer.h"
#include "src/gamekit/SemiRandom.h"

namespace VyrUtils::GameUtil {

// A rectangular grid read from its object's hierarchy: one child per row, one grandchild per
// cell. T1 is the cell (the scene object itself or a component found on it); T2 is a row of
// handles to T1 with a constructor taking its length.
template <class T1, class T2>
class GridRepGenereic : public platform::Component {
 public:
  using Cell = platform::Ref<T1>;
  using Cells = common::MultiDimensionalArray<Cell>;

  // Indexed by GridPoint::x, then y. Rows set before awake() are kept and the hierarchy is not
  // read.
  std::vector<T2> grid;
  // Both stay empty until onCreated() runs, and getRandomPoint() dereferences them unchecked, so
  // no point may be drawn from a larger grid before that.
  std::optional<Randomizer> rowRandom;
  std::optional<Randomizer> cellRandom;

  void awake() override { onCreated(); }

  int rows() const { return static_cast<int>(grid.size()); }
  int Length() const { return rows(); }
  // Every row is cut or padded to this when the grid is read.
  int cols() const { return grid.empty() ? 0 : grid.front().Length(); }
  // Throws std::out_of_range for a bad row, unlike getChild(), which returns null.
  T2& operator[](int index) { return grid.at(checkedRow(index)); }

  // No row and no column comes twice in a row; a single one is 0 without a draw.
  GridPoint getRandomPoint() {
    // The randomizers are created over 1 to the count, hence the minus 1: a draw of 3 means index
    // 2. Row and column are drawn independently of each other.
    return {rows() > 1 ? rowRandom->getRandom(*rowRandom->randomRule) - 1 : 0,
            cols() > 1 ? cellRandom->getRandom(*cellRandom->randomRule) - 1 : 0};
  }

  bool Exists(const GridPoint& poz) const { return poz.x >= 0 && poz.x < rows() && poz.y >= 0 && poz.y < cols(); }
  bool Exists(const T1* cell) {
    // Null is refused up front so that it can't match a cell left empty by a short row.
    if (!cell) return false;
    for (auto it = GetEnumerator(); it.MoveNext();)
      if (it.Current().get() == cell) return true;
    return false;
  }

  // These four look at one coordinate only and don't check that the point itself lies in the grid;
  // getChild() does that for the getters below.
  bool hasAbove(const GridPoint& p) const { return p.x > 0; }
  bool hasBelow(const GridPoint& p) const { return p.x < rows() - 1; }
  bool hasToLeft(const GridPoint& p) const { return p.y > 0; }
  bool hasToRight(const GridPoint& p) const { return p.y < cols() - 1; }
  // The overloads taking a cell throw std::invalid_argument when it is not in the grid.
  bool hasAbove(const T1* cell) const { return hasAbove(placeOf(cell)); }
  bool hasBelow(const T1* cell) const { return hasBelow(placeOf(cell)); }
  bool hasToLeft(const T1* cell) const { return hasToLeft(placeOf(cell)); }
  bool hasToRight(const T1* cell) const { return hasToRight(placeOf(cell)); }

  // Plain arithmetic without a bounds check: above (0,2) is (-1,2), which Exists() then refuses.
  static GridPoint getPositionAbove(const GridPoint& p) { return {p.x - 1, p.y}; }
  static GridPoint getPositionBelow(const GridPoint& p) { return {p.x + 1, p.y}; }
  static GridPoint getPositionToLeft(const GridPoint& p) { return {p.x, p.y - 1}; }
  static GridPoint getPositionToRight(const GridPoint& p) { return {p.x, p.y + 1}; }
  // No throw for a foreign cell here: its place (-1,-1) is shifted by one, and each of the four
  // results still lies outside the grid, such as (0,-1) for below.
  GridPoint getPositionAbove(const T1* cell) const { return getPositionAbove(getPositionOfDirectChild(cell)); }
  GridPoint getPositionBelow(const T1* cell) const { return getPositionBelow(getPositionOfDirectChild(cell)); }
  GridPoint getPositionToLeft(const T1* cell) const { return getPositionToLeft(getPositionOfDirectChild(cell)); }
  GridPoint getPositionToRight(const T1* cell) const { return getPositionToRight(getPositionOfDirectChild(cell)); }

  T1* getChild(const GridPoint& poz) const {
    if (!Exists(poz)) return nullptr;
    // May still be null inside the grid, when the row was short or the wanted component was not
    // found.
    return grid[static_cast<size_t>(poz.x)][poz.y].get();
  }
  std::vector<T1*> getChildren(const std::vector<GridPoint>& points) const {
    std::vector<T1*> out;
    out.reserve(points.size());
    // Places outside the grid add a null, so the result lines up index by index with the points.
    for (const auto& p : points) out.push_back(getChild(p));
    return out;
  }

  T1* getAbove(const GridPoint& p) const { return hasAbove(p) ? getChild(getPositionAbove(p)) : nullptr; }
  T1* getBelow(const GridPoint& p) const { return hasBelow(p) ? getChild(getPositionBelow(p)) : nullptr; }
  T1* getToLeft(const GridPoint& p) const { return hasToLeft(p) ? getChild(getPositionToLeft(p)) : nullptr; }
  T1* getToRight(const GridPoint& p) const { return hasToRight(p) ? getChild(getPositionToRight(p)) : nullptr; }
  // Null means there is no cell on that side or it is empty; a cell that is not in the grid throws
  // instead.
  T1* getAbove(const T1* cell) const { return getAbove(placeOf(cell)); }
  T1* getBelow(const T1* cell) const { return getBelow(placeOf(cell)); }
  T1* getToLeft(const T1* cell) const { return getToLeft(placeOf(cell)); }
  T1* getToRight(const T1* cell) const { return getToRight(placeOf(cell)); }

  // (-1,-1) for anything that is not one of the cells.
  GridPoint getPositionOfDirectChild(const T1* child) const {
    // A linear search over the whole grid, so each call that takes a cell pointer costs up to rows
    // times columns comparisons. The null test keeps an empty cell from being reported as the
    // place of a null child.
    if (child)
      for (int r = 0; r < rows(); ++r)
        for (int k = 0; k < cols(); ++k)
          if (grid[static_cast<size_t>(r)][k].get() == child) return {r, k};
    return {-1, -1};
  }

  // Above, below, left, right; with diagonals above, above-left, above-right, below, below-left,
  // below-right, left, right. Only places inside the grid.
  std::vector<GridPoint> getNeighbors(const GridPoint& position, bool includeDiagonal) const {
    const int x = position.x;
    const int y = position.y;
    std::vector<GridPoint> around;
    if (includeDiagonal)
      around = {{x - 1, y},     {x - 1, y - 1}, {x - 1, y + 1}, {x + 1, y},
                {x + 1, y - 1}, {x + 1, y + 1}, {x, y - 1},     {x, y + 1}};
    else
      around = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    std::vector<GridPoint> inside;
    // The filter keeps the order of the candidates: without diagonals, the corner (0,0) of a 3 by
    // 3 grid yields (1,0) and then (0,1).
    for (const auto& p : around)
      if (Exists(p)) inside.push_back(p);
    return inside;
  }
  bool isNeighbor(const GridPoint& a, const GridPoint& b) const {
    // Only the four straight directions count; a diagonal place or the point itself is no
    // neighbour.
    for (const auto& p : getNeighbors(a, false))
      if (p == b) return true;
    return false;
  }

  // Every cell, row by row from the top, each row over its own length.
  common::Enumerator<Cell> GetEnumerator() {
    // The position lives in the closure, so each enumerator walks on its own. It holds this grid
    // by pointer and hands out pointers into the rows, so the grid must outlive it and its rows
    // must not be replaced during a walk.
    return common::Enumerator<Cell>([this, r = 0, k = 0]() mutable -> Cell* {
      while (r < rows()) {
        T2& row = grid[static_cast<size_t>(r)];
        // k moves on before the return, so the next call continues with the following cell; empty
        // cells are handed out as well.
        if (k < row.Length()) return &row[k++];
        ++r;
        k = 0;
      }
      return nullptr;
    });
  }
  typename Cells::iterator begin() { return typename Cells::iterator(GetEnumerator()); }
  std::default_sentinel_t end() { return {}; }

 protected:
  // Reads the hierarchy when no rows were set, then makes the two randomizers.
  virtual void onCreated() {
    // The grid has to be complete before the randomizers are made, as their upper bounds come from
    // rows() and cols().
    if (grid.empty()) readHierarchy();
    rowRandom = Randomizer::CreateRandomizer<RandomizerRules::SemiRandom>(1, rows(), false);
    cellRandom = Randomizer::CreateRandomizer<RandomizerRules::SemiRandom>(1, cols(), false);
  }

 private:
  using Logger = VyrUtils::Common::Logging::VYRLogger;

  void readHierarchy() {
    const auto& rowObjects = transform().children();
    if (rowObjects.empty()) return;
    // The first row sets the width for all. Rows of 3, 2 and 4 children become three rows of 3:
    // the second ends in an empty handle and the third loses its last child.
    const int length = rowObjects.front()->childCount();
    for (platform::Transform* rowObject : rowObjects) {
      const int found = rowObject->childCount();
      if (found < length)
        Logger::LogError("Row " + rowObject->sceneObject().name() + " has " + std::to_string(found) + " cells of " +
                             std::to_string(length) + "; the missing ones stay empty.",
                         this);
      else if (found > length)
        Logger::LogWarning("Row " + rowObject->sceneObject().name() + " has " + std::to_string(found) +
                               " cells; only the first " + std::to_string(length) + " are used.",
                           this);
      T2 row(length);
      for (int k = 0; k < length && k < found; ++k) row[k] = cellOf(rowObject->children()[static_cast<size_t>(k)]);
      grid.push_back(std::move(row));
    }
  }

  static Cell cellOf(platform::Transform* cell) {
    // The branch is chosen at compile time, since a scene object is its own cell and is not looked
    // up as a component.
    if constexpr (std::is_same_v<T1, platform::SceneObject>)
      return &cell->sceneObject();
    else
      return cell->sceneObject().template getComponent<T1>();
  }

  GridPoint placeOf(const T1* cell) const {
    GridPoint p = getPositionOfDirectChild(cell);
    // Only x needs testing, because a found cell has a row of at least 0.
    if (p.x < 0) throw std::invalid_argument("Not a child!");
    return p;
  }

  size_t checkedRow(int index) const {
    if (index < 0 || index >= rows()) throw std::out_of_range("Index was outside the bounds of the array.");
    return static_cast<size_t>(index);
  }
};

}  // namespace VyrUtils::GameUtil
