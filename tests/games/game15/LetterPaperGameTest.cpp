/*
 * Plays the letter game by tapping papers and compares the turned papers, mouth, lives, sounds and
 * log with what each tap should cause. The game asks for the letter on one paper by playing the
 * clip named by its lower case. A good tap turns that paper and asks the next letter in the same
 * tap, so a test must save the current paper or letter before tapping if it needs it afterwards. A
 * wrong tap costs a life and leaves the same letter open, and tapping that wrong paper again costs
 * nothing. Changes made in the callback of play() show how the game trims itself to what it can
 * ask.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/Unicode.h"
#include "scenes/Game15Content.h"
#include "src/visual/ObjectSequence.h"
#include "src/visual/ParticleSystemCleaner.h"
#include "tests/games/GamePlayTest.h"

using Games::Game15::LetterPaperGame;
using scenes::Game15Content;

namespace {

constexpr uint32_t NEUTRAL = 0, HAPPY = 1, SAD = 2;

class Game15 : public GamePlayTest<LetterPaperGame, Game15Content> {
 protected:
  std::string letterOn(int paper) const { return game->letters[static_cast<size_t>(paper)]->CurrentChild()->name(); }
  // Clips are named in lower case and the papers show capitals. The Unicode conversion is needed
  // for letters such as "Ș", which a bytewise one would leave as they are.
  std::string asked() const { return platform::text::toLower(letterOn(game->CurrentPaper())); }
  uint32_t mouth() const { return game->mouseMouth->CurrentChildIndex(); }
  void tap(int paper) { click(*game->papers[static_cast<size_t>(paper)]); }
  void tapGood() { tap(game->CurrentPaper()); }
  // A paper neither asked for now nor found.
  int wrongPaper(int skip = 0) const {
    // Goes through the papers in index order and passes over `skip` of those that fit. With paper
    // 0 asked and paper 2 found, wrongPaper() gives 1 and wrongPaper(1) gives 3. The -1 for no
    // fitting paper must not reach tap(), which uses its argument as an index.
    for (int i = 0; i < game->Playable(); ++i) {
      const auto& found = game->ClickedPapers();
      if (i == game->CurrentPaper() || std::find(found.begin(), found.end(), game->papers[i]) != found.end()) continue;
      if (skip-- == 0) return i;
    }
    return -1;
  }
};

}  // namespace

TEST_F(Game15, TenGoodTapsWinAtTheTenthWithEveryPaperAskedOnceAndTheNextLetterAtOnce) {
  play();
  EXPECT_EQ(game->toAsk, 10);
  EXPECT_TRUE(platform::findObjectsOfType<VyrUtils::Visual::FadeScreen::FadeScreen>().empty()) << "no curtain";
  std::set<std::string> shown;
  for (int i = 0; i < Game15Content::PAPERS; ++i) shown.insert(letterOn(i));
  EXPECT_EQ(shown.size(), 10u) << "every paper shows a different letter";

  bool endLoggedFirst = false;
  // Reads the log at the moment navigation starts. Afterwards both the log entry and the outro
  // would be there, and their order could no longer be told.
  shell::NavigationEventSystem::getInstance()->NavigationStartEvent.subscribe(
      [&](std::shared_ptr<NavigationEventParams>) { endLoggedFirst = logged(LogType::LOG, "END GAME !"); });
  std::set<int> papersAsked;
  for (int question = 1; question <= 10; ++question) {
    SCOPED_TRACE(question);
    ASSERT_TRUE(game->CanClick());
    // Saved now because the tap moves CurrentPaper() on to the next letter.
    const int paper = game->CurrentPaper();
    EXPECT_TRUE(papersAsked.insert(paper).second) << "paper " << paper << " asked twice";
    EXPECT_EQ(game->Asked(), question) << "counted when asked";
    EXPECT_TRUE(logged(LogType::LOG, asked()));
    EXPECT_EQ(playing(asked()), 1) << asked() << " said";
    auto& look = *game->papers[static_cast<size_t>(paper)]->getComponent<platform::SpriteRenderer>();
    EXPECT_NE(look.sprite(), game->paperSprites[static_cast<size_t>(paper)]);

    tap(paper);
    EXPECT_EQ(look.sprite(), game->paperSprites[static_cast<size_t>(paper)]) << "the found paper turns";
    EXPECT_EQ(mouth(), HAPPY);
    EXPECT_EQ(playingOn("SFX").size(), 0u) << "no good sound";
    bool starsAtPaper = false;
    // Stars from earlier papers may still be alive, so one burst at this paper's position is
    // enough.
    for (auto* stars : platform::findObjectsOfType<VyrUtils::Visual::ParticleSystemCleaner>())
      starsAtPaper |= stars->transform().position() == game->papers[static_cast<size_t>(paper)]->transform().position();
    EXPECT_TRUE(starsAtPaper);
    if (question < 10) {
      EXPECT_TRUE(game->CanClick()) << "the next letter at once";
      EXPECT_NE(game->CurrentPaper(), paper);
      EXPECT_EQ(playing(asked()), 1);
      EXPECT_TRUE(starts.empty());
    }
  }
  EXPECT_FALSE(game->CanClick());
  EXPECT_TRUE(endLoggedFirst) << "the end is logged before the outro starts";
  ASSERT_TRUE(outroStarted("c4o15g.mp4")) << "ended on the tenth tap, with no wait";
  EXPECT_EQ(lives(), 3);
  EXPECT_EQ(game->ClickedPapers().size(), 10u);
}

TEST_F(Game15, WrongPapersDownToTheLastLifeLose) {
  play();
  for (int life = 2; life >= 0; --life) {
    SCOPED_TRACE(life);
    // Takes the first, second and third wrong paper in turn. The letter stays the same after a
    // wrong tap, and the same paper again would cost no life.
    tap(wrongPaper(2 - life));
    EXPECT_EQ(lives(), life);
    if (life > 0) {
      EXPECT_EQ(playing("badFX"), 3 - life) << "each wrong tap adds a wrong sound; none is over yet";
      EXPECT_EQ(mouth(), SAD);
    }
  }
  EXPECT_EQ(std::count_if(console().begin(), console().end(),
                          [](auto& e) { return e.message.find("bad!") != std::string::npos; }),
            2)
      << "the last life goes without the wrong sound and its log";
  EXPECT_EQ(playing("badFX"), 0) << "the end stops every sound";
  EXPECT_FALSE(game->CanClick());
  ASSERT_TRUE(outroStarted("c4o15b.mp4"));
  tapGood();
  EXPECT_EQ(starts.size(), 1u) << "nothing after the end";
}

TEST_F(Game15, AFoundPaperIsInertAndARepeatedWrongPaperIsSilent) {
  play();
  const int first = game->CurrentPaper();
  tap(first);
  clearConsole();
  tap(first);
  EXPECT_EQ(lives(), 3) << "a found paper costs nothing";
  EXPECT_FALSE(logged(LogType::LOG, "bad!"));
  // The one good tap brought up question 2, and tapping the found paper must not move on to a
  // third.
  EXPECT_EQ(game->Asked(), 2);

  const int wrong = wrongPaper();
  tap(wrong);
  EXPECT_EQ(lives(), 2);
  EXPECT_EQ(playing("badFX"), 1);
  clearConsole();
  tap(wrong);
  EXPECT_EQ(lives(), 2) << "the same wrong paper again";
  EXPECT_EQ(playing("badFX"), 1);
  EXPECT_FALSE(logged(LogType::LOG, "bad!"));
  // The letter has not changed, so wrongPaper() would give the paper already tapped; skipping one
  // gives a fresh one.
  tap(wrongPaper(1));
  EXPECT_EQ(lives(), 1) << "another wrong paper counts";
}

TEST_F(Game15, EveryTapRestartsTheSecondBeforeTheMouthIsNeutralAgain) {
  play();
  struct Case {
    const char* order;
    bool goodFirst;
    uint32_t second;
  };
  // Both cases run in one game. The first ends with a wrong tap on the letter that the second
  // begins with, so the second has to skip that paper. The two wrong taps together leave one life,
  // which keeps the game open to the end.
  for (const Case& c : {Case{"good, then wrong", true, SAD}, Case{"wrong, then good", false, HAPPY}}) {
    SCOPED_TRACE(c.order);
    // A wrong paper not yet tapped for this letter.
    c.goodFirst ? tapGood() : tap(wrongPaper(1));
    EXPECT_EQ(mouth(), c.goodFirst ? HAPPY : SAD);
    advance(0.5);
    c.goodFirst ? tap(wrongPaper()) : tapGood();
    EXPECT_EQ(mouth(), c.second);
    // About 1.3 seconds after the first tap and 0.8 after the second, so a reset still pending
    // from the first would show here. Another 0.3 seconds completes the second tap's own second.
    advance(0.8);
    EXPECT_EQ(mouth(), c.second) << "the first tap's reset was cancelled";
    advance(0.3);
    EXPECT_EQ(mouth(), NEUTRAL);
  }
}

TEST_F(Game15, ARepeatedWrongTapRestartsTheSecondToo) {
  play();
  const int wrong = wrongPaper();
  tap(wrong);
  advance(0.5);
  // Costs no life and makes no sound, yet it must still put off the reset of the mouth.
  tap(wrong);
  advance(0.8);
  EXPECT_EQ(mouth(), SAD) << "a repeated wrong tap restarts it too";
  advance(0.3);
  EXPECT_EQ(mouth(), NEUTRAL);
}

TEST_F(Game15, RelistenRepeatsTheLetterOnlyOnceItHasEnded) {
  play();
  const std::string letter = asked();
  click("RelistenButton");
  EXPECT_EQ(playing(letter), 1) << "not over the letter still playing";
  advance(4.0);
  ASSERT_EQ(playing(letter), 0);
  click("RelistenButton");
  EXPECT_EQ(playing(letter), 1);
}

TEST_F(Game15, LettersWithDiacriticsAreAskedByTheirOwnLowerCase) {
  play();
  std::set<std::string> said;
  // Ten good taps go through all ten papers, so the set ends up with every letter. "a" and "ă"
  // stay separate entries, which shows that the mark is kept in the clip's name.
  for (int question = 0; question < 10; ++question) {
    const std::string capital = letterOn(game->CurrentPaper());
    said.insert(asked());
    EXPECT_EQ(playing(asked()), 1) << capital;
    tapGood();
  }
  EXPECT_EQ(said, (std::set<std::string>{"a", "ă", "b", "c", "e", "î", "m", "o", "ș", "t"}));
}

TEST_F(Game15, MoreQuestionsThanPapersAreCutWithAWarning) {
  play([](LetterPaperGame& g) { g.toAsk = 20; });
  EXPECT_TRUE(logged(LogType::WARNING, "toAsk 20"));
  EXPECT_EQ(game->toAsk, 10);
  for (int question = 0; question < 10; ++question) tapGood();
  ASSERT_TRUE(outroStarted("c4o15g.mp4"));
}

TEST_F(Game15, ACliplessLetterIsLoggedAndNeverDealtAndItsPaperIsPutAway) {
  play([](LetterPaperGame& g) {
    // Taken away before the game deals its letters, so "T" has nothing to say it with.
    std::erase_if(g.LetterClips, [](auto& clip) { return clip->name() == "t"; });
    g.toAsk = 20;
  });
  EXPECT_TRUE(logged(LogType::ERROR, "\"T\""));
  EXPECT_EQ(game->Playable(), 9);
  EXPECT_EQ(game->toAsk, 9);
  for (int i = 0; i < 9; ++i) EXPECT_NE(letterOn(i), "T");
  // Nine letters fill papers 0 to 8, which leaves the last paper with nothing to show.
  EXPECT_FALSE(game->papers[9]->activeSelf());
  for (int question = 0; question < 9; ++question) tapGood();
  EXPECT_EQ(filedMovie(), "c4o15g.mp4");
}

TEST_F(Game15, UnequalPapersLettersAndPicturesPlayTheShortest) {
  struct Case {
    const char* cut;
    std::function<void(LetterPaperGame&)> edit;
    int playable;
  };
  // Each case shortens one list and leaves the others as they were, so the shortened one sets the
  // limit: eight papers with ten letters play eight.
  for (const Case& c : {Case{"papers", [](LetterPaperGame& g) { g.papers.resize(8); }, 8},
                        Case{"found pictures", [](LetterPaperGame& g) { g.paperSprites.resize(6); }, 6},
                        Case{"letter sequences", [](LetterPaperGame& g) { g.letters.resize(7); }, 7}}) {
    SCOPED_TRACE(c.cut);
    // The game is played three times in this test, and an earlier round's log or outro could
    // otherwise satisfy the assertions of the next.
    clearConsole();
    starts.clear();
    play([&](LetterPaperGame& g) {
      c.edit(g);
      g.toAsk = 10;
    });
    EXPECT_TRUE(logged(LogType::ERROR, "playing " + std::to_string(c.playable) + " papers"));
    EXPECT_EQ(game->toAsk, c.playable);
    for (int question = 0; question < c.playable; ++question) {
      // Papers past the shortest list must not be asked, as they would lack a letter or a found
      // picture.
      ASSERT_LT(game->CurrentPaper(), c.playable);
      tapGood();
    }
    EXPECT_EQ(filedMovie(), "c4o15g.mp4");
  }
}
