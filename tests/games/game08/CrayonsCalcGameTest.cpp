/*
 * Binds the crayon sum game to the rounds, key and broken-content tests it shares with other row
 * games. A struct of constants tells those tests which object, scene, movies and rules to expect,
 * while its probe adds the one check of its own, the second row of crayons. The tests below hold
 * no steps themselves and forward to the shared bodies.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <utility>

#include "scenes/Game8Content.h"
#include "tests/games/CrayonRowCalcGameTests.h"

using Games::Game8::CrayonsCalcGame;

namespace {

struct Game8Play {
  using Game = CrayonsCalcGame;
  static constexpr const char* NAME = "CrayonsCalcGame";
  static constexpr const char* SCENE = scenes::Game8Content::SCENE;
  static constexpr const char* WON = "c4o8g.mp4";
  static constexpr const char* LOST = "c4o8b.mp4";
  // A hidden answer is no answer.
  static constexpr bool JUDGES_HIDDEN = false;
  static constexpr bool LOGS_GOOD = true;
  static constexpr bool END_LINE_BEFORE_OUTRO = false;
  // The text of the one sum left by onlyOne, so the two must change together: first term 2, second
  // term 3, result 5.
  static constexpr const char* ONLY = "2+3=5";
  static void onlyOne(Game& g) {
    crayoncalc::only(g.simpleCalc->firstTermRange, 2);
    crayoncalc::only(g.simpleCalc->secondTermRange, 3);
  }

  // The second term is drawn as a row of its own.
  struct Probe {
    void laidOut(const Game& game) {
      // A set with one look in it: a row that mixes looks gives a larger set and fails the
      // comparison.
      const std::set<uint32_t> oneLook{static_cast<uint32_t>(game.Look())};
      // A term larger than the row can show is cut to the row's length: with 5 crayons and a
      // second term of 7, 5 are expected.
      const int fits = std::min(game.Calc()->SecondTerm(), static_cast<int>(game.secondCrayonsArray.size()));
      EXPECT_EQ(crayoncalc::shown(game.secondCrayonsArray), std::make_pair(fits, oneLook));
    }
    // Nothing has to be remembered from one question to the next here, so the hook is empty.
    void answered(const Game&) {}
  };
};

using Game8Keys = crayoncalc::Keys<Game8Play>;
using Game8BrokenContent = crayoncalc::Broken<Game8Play>;

}  // namespace

namespace crayoncalc {
// Instantiated inside crayoncalc because the typed suite Rounds belongs to that namespace.
INSTANTIATE_TYPED_TEST_SUITE_P(Game8, Rounds, testing::Types<Game8Play>);
}  // namespace crayoncalc

TEST_P(Game8Keys, TheAnswerPlaceFollowsTheKeys) { theAnswerPlaceFollowsTheKeys(); }
INSTANTIATE_TEST_SUITE_P(Keys, Game8Keys, testing::ValuesIn(crayoncalc::KEY_RULES), crayoncalc::keyRuleName);

TEST_P(Game8BrokenContent, EndsTheGameAtOnceWithItsError) { endsTheGameAtOnceWithItsError(); }
INSTANTIATE_TEST_SUITE_P(Content, Game8BrokenContent, testing::ValuesIn(crayoncalc::brokenContent<Game8Play>()),
                         crayoncalc::brokenContentName<CrayonsCalcGame>);
