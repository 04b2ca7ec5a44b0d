/*
 * Plays the letter game frame by frame on simulated time and checks questions, sounds, faces,
 * circle drops, the curtain and both endings. A fixture on top of the shared play harness finds
 * the right and wrong circles by comparing the letter each shows with the asked string, and can
 * swap in a small picture set before play begins. Letters and pictures change with every question,
 * so the helpers read the game afresh at each call. Longer runs go through one helper that
 * answers, steps through the curtain and records which voices play when the next picture appears.
 */
#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"
#include "platform/text/Utf8.h"
#include "scenes/Game7Content.h"
#include "src/visual/ObjectSequence.h"
#include "tests/games/GamePlayTest.h"

using Games::Game7::MipoImageLetterGame;
using scenes::Game7Content;

namespace {

// Registration and lookup in usePictures must use the same name, so it is kept here once.
constexpr const char* TEST_PICTURES = "Game7TestPictures";

// Everything here but answerWell and its two records is static and takes the game or a circle as
// argument, so the setup callbacks given to play can use it as well.
class Game7 : public GamePlayTest<MipoImageLetterGame, Game7Content> {
 protected:
  // A picture template of 35 whose only answerable pictures are `words` (index → word); the
  // others begin with a letter no circle shows.
  static void usePictures(MipoImageLetterGame& game, std::map<int, std::string> words) {
    // The words are captured by copy because the builder is stored under the template's name and
    // may run after this function's parameter is gone.
    platform::Templates::registerTemplate(TEST_PICTURES, [words](SceneObject& root) {
      auto& pictures = root.addComponent<ObjectSequence>();
      // All 35 places are filled so that a word keeps the index it was given, which matters
      // because the expected answer depends on the index as well as the word. With {14, "Casă"}
      // alone, child 14 is "Casă" and child 15 is "Xilofon15".
      for (int i = 0; i < 35; ++i) {
        auto found = words.find(i);
        pictures.children.emplace_back(
            &SceneObject::create(found != words.end() ? found->second : "Xilofon" + std::to_string(i), &root));
      }
    });
    game.imageTemplate = platform::Templates::get().prototypeComponent<ObjectSequence>(TEST_PICTURES);
  }

  static SceneObject& circle(MipoImageLetterGame& game, size_t i) { return *game.answerCircle[i]; }
  static std::string letterOn(const SceneObject& c) {
    return MipoImageLetterGame::lettersOf(c)->CurrentChild()->name();
  }
  static uint32_t colourOn(const SceneObject& c) { return MipoImageLetterGame::colourOf(c)->CurrentChildIndex(); }
  // Returns a reference, so there is no null to hand back: a layout without the answer throws and
  // fails the test with the letter it missed.
  static SceneObject& right(MipoImageLetterGame& game) {
    for (auto& c : game.answerCircle)
      if (letterOn(*c) == game.AskString()) return *c;
    throw std::logic_error("no circle shows " + game.AskString());
  }
  // Judged by the letters shown at the moment of the call, in circle order. The pointers stay good
  // for following the same circles as they drop, but after a new layout the list has to be taken
  // again.
  static std::vector<SceneObject*> wrong(MipoImageLetterGame& game) {
    std::vector<SceneObject*> out;
    for (auto& c : game.answerCircle)
      if (letterOn(*c) != game.AskString()) out.push_back(c.get());
    return out;
  }
  // Needs a spawned picture; answerWell tests for one before it calls this between questions.
  static std::string picture(MipoImageLetterGame& game) { return game.SpawnedImage()->CurrentChild()->name(); }
  static uint32_t face() { return SceneObject::find("Mipo")->getComponent<ObjectSequence>()->CurrentChildIndex(); }
  static float y(const SceneObject& o) { return o.transform().position().y; }

  // Plays the current question's answer and the curtain after it, until clicks are back.
  // The names playing when the next picture comes go to `spokenAtLayout`.
  void answerWell(MipoImageLetterGame& game) {
    // The old picture is kept only as an address to compare with. It is not read again, since it
    // is destroyed behind the curtain.
    const ObjectSequence* shown = game.SpawnedImage();
    click(right(game));
    // Ends when clicks return or when an outro starts, as it does after the last question. The
    // limit of 600 frames turns a game that hangs into failed expectations instead of an endless
    // loop.
    for (int frame = 0; frame < 600 && !game.CanClick() && starts.empty(); ++frame) {
      step();
      if (game.SpawnedImage() && game.SpawnedImage() != shown) {
        shown = game.SpawnedImage();
        // Recorded in the very frame step that brought the new picture, so a name spoken later
        // than its picture shows up as a missing voice.
        spokenAtLayout.push_back({picture(game), playingOn("VOICE")});
      }
    }
  }
  // One entry for each picture that appears inside answerWell. The first question is laid out
  // before that, so a game of three questions leaves two entries.
  std::vector<std::pair<std::string, std::vector<std::string>>> spokenAtLayout;
  // Game time at which the current question's stars finished, empty until then. It is reset for
  // each question because the test waits on it.
  std::optional<double> starsDone;
};

}  // namespace

TEST_F(Game7, GoodAnswersQuestionAfterQuestionWinWithTheOtherCirclesDropping) {
  MipoImageLetterGame& game = play();
  ASSERT_EQ(game.toAsk, 5);
  // One circle's height stands for all of them, as the circles rest on one line.
  const float circleY = y(circle(game, 0));
  std::set<std::string> pictures;
  for (int question = 1; question <= 5; ++question) {
    SCOPED_TRACE(question);
    ASSERT_TRUE(game.CanClick()) << "playable at once, no curtain before it";
    const std::string word = picture(game);
    pictures.insert(word);
    EXPECT_EQ(game.SpawnedImage()->transform().position(), game.spawnPosition->transform().position());
    if (question == 1) {
      EXPECT_THAT(playingOn("VOICE"), testing::ElementsAre(word)) << "named as it is asked";
    }
    for (auto& c : game.answerCircle) EXPECT_FLOAT_EQ(y(*c), circleY) << "every circle back in its place";

    // Emptied before the tap so that the four entries read at the end of the round belong to this
    // question's curtain.
    fades.clear();
    const double tapped = platform::Time::time();
    SceneObject& good = right(game);
    click(good);
    EXPECT_TRUE(logged(LogType::LOG, "GOOD!"));
    EXPECT_EQ(playing("goodFX"), 1);
    EXPECT_FALSE(game.CanClick());
    EXPECT_EQ(face(), 1u);
    auto stars = platform::findObjectsOfType<ParticleSystemCleaner>();
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_EQ(stars[0]->transform().position(), game.spawnPosition->transform().position()) << "stars at the picture";
    // Must come before the wait below, which would otherwise end at once on the previous
    // question's time.
    starsDone.reset();
    stars[0]->ParticleSystemDone.subscribe([&](events::ParticleSystemEvent&) { starsDone = platform::Time::time(); });
    // After 0.1 s the wrong circles are on their way down, and 0.2 s later they must have landed
    // exactly on DROP_Y. Checking both tells a moving drop from a jump.
    advance(0.1);
    for (SceneObject* other : wrong(game)) EXPECT_LT(y(*other), circleY) << "dropping";
    advance(0.2);
    for (SceneObject* other : wrong(game)) EXPECT_FLOAT_EQ(y(*other), MipoImageLetterGame::DROP_Y);
    EXPECT_FLOAT_EQ(y(good), circleY) << "the right circle stays";
    // The tap comes while clicks are off, so even a wrong circle must cost nothing.
    click(*wrong(game).front());
    EXPECT_EQ(lives(), 3) << "taps after a good answer are ignored";

    // The last good answer leads to the outro with no curtain, so the timing checks below do not
    // apply to it.
    if (question == 5) break;
    while (!starsDone) step();
    const double d = *starsDone - tapped;
    // Stops two frames before the curtain should be black. The four frames after the checks end
    // two frames past it, so the change of face and picture is pinned to that narrow window
    // without asking for an exact frame.
    advance(0.7 - 2 * FRAME_STEP);
    EXPECT_EQ(face(), 1u) << "happy until the curtain is black";
    EXPECT_EQ(picture(game), word);
    advance(4 * FRAME_STEP);
    EXPECT_EQ(face(), 0u);
    EXPECT_NE(picture(game), word) << "the next picture, behind the curtain";
    EXPECT_THAT(playingOn("VOICE"), testing::ElementsAre(picture(game))) << "named as it is asked";
    // 1 + 4 × 2 + 1 = 10 sequences; an old picture left behind would make it 11.
    EXPECT_EQ(platform::findObjectsOfType<ObjectSequence>().size(), 1u + 4u * 2u + 1u)
        << "Mipo, the circles' two sequences each and one picture: the last one is gone";
    click(*wrong(game).front());
    EXPECT_EQ(lives(), 3) << "still ignored while the curtain clears";
    // The clock stands two frames past black, so this ends two frames before the 1.2 s are over,
    // with clicks still off. Four more frames cross the limit.
    advance(1.2 - 4 * FRAME_STEP);
    EXPECT_FALSE(game.CanClick());
    advance(4 * FRAME_STEP);
    EXPECT_TRUE(game.CanClick());
    ASSERT_EQ(fades.size(), 4u);
    // Entry 1 holds the time the curtain became black and entry 3 the time it was clear again, 0.7
    // + 1.2 = 1.9 s after the stars.
    EXPECT_NEAR(fades[1].second - tapped, d + 0.7, 2 * FRAME_STEP);
    EXPECT_NEAR(fades[3].second - tapped, d + 1.9, 2 * FRAME_STEP);
  }
  EXPECT_EQ(pictures.size(), 5u) << "no picture twice";
  EXPECT_TRUE(starts.empty());
  // The loop left the fifth question 0.3 s after its tap, while its stars were still playing; this
  // lets them finish and the game end.
  advance(1.5);
  EXPECT_TRUE(logged(LogType::LOG, "GAME DONE!"));
  ASSERT_TRUE(outroStarted("c4o7g.mp4"));
}

// The letters are drawn at random, so eight layouts are checked instead of one. With toAsk at 35
// the game cannot end before the eighth.
TEST_F(Game7, EachQuestionOffersTheAnswerOnceAmongDifferentWrongLettersInDifferentColours) {
  MipoImageLetterGame& game = play([](MipoImageLetterGame& g) { g.toAsk = 35; });
  for (int question = 1; question <= 8; ++question) {
    SCOPED_TRACE(question);
    const std::string word = picture(game);
    const int index = game.SpawnedImage()->CurrentChildIndex();
    // The index goes in with the word because it can decide between a one-letter and a two-letter
    // answer.
    EXPECT_EQ(game.AskString(), MipoImageLetterGame::answerOf(word, index));
    EXPECT_TRUE(word.starts_with(game.AskString()));
    std::set<std::string> letters;
    std::set<uint32_t> colours;
    int showingAnswer = 0;
    for (auto& c : game.answerCircle) {
      letters.insert(letterOn(*c));
      colours.insert(colourOn(*c));
      // The comparison adds 1 or 0, so the sum is the number of circles showing the answer.
      showingAnswer += letterOn(*c) == game.AskString();
    }
    EXPECT_EQ(showingAnswer, 1);
    // Four different letters on four circles also rule out two wrong circles sharing one.
    EXPECT_EQ(letters.size(), 4u) << "different wrong letters";
    EXPECT_EQ(colours.size(), 4u) << "every circle its own colour";
    answerWell(game);
  }
}

TEST_F(Game7, TheTwoLetterPicturesAndTheCommaBelowLetterAreAskedByTheirCharacters) {
  // "Casă" is answered by "C", but "Ceas" at 15 by "Ce"; "Șarpe" by the one character "Ș".
  MipoImageLetterGame& game = play([](MipoImageLetterGame& g) {
    usePictures(g, {{14, "Casă"}, {15, "Ceas"}, {19, "Șarpe"}});
    g.toAsk = 3;
  });
  // A sorted map, so the expected order below holds in whatever order the pictures were drawn.
  std::map<std::string, std::string> asked;
  for (int question = 1; question <= 3 && starts.empty(); ++question) {
    asked[picture(game)] = game.AskString();
    answerWell(game);
  }
  ASSERT_EQ(spokenAtLayout.size(), 2u);
  for (auto& [word, voices] : spokenAtLayout) EXPECT_THAT(voices, testing::ElementsAre(word)) << "named when asked";
  EXPECT_THAT(asked, testing::ElementsAre(testing::Pair("Casă", "C"), testing::Pair("Ceas", "Ce"),
                                          testing::Pair("Șarpe", "Ș")));
  // "Ș" takes two bytes in UTF-8 but decodes to one character, so an answer cut by bytes would
  // fail here.
  EXPECT_EQ(platform::text::decodeUtf8(asked["Șarpe"]).size(), 1u);
  EXPECT_EQ(filedMovie(), "c4o7g.mp4");
}

TEST_F(Game7, APictureNoCircleAnswersIsLoggedAndSkippedAndRunningOutEndsWon) {
  MipoImageLetterGame& game = play([](MipoImageLetterGame& g) {
    usePictures(g, {{0, "Arici"}, {1, "Banană"}});
    g.toAsk = 5;
  });
  std::set<std::string> asked;
  // The game must end by itself once its two pictures are used up. The bound on the set stops the
  // loop if it goes on to ask pictures it should have skipped.
  while (starts.empty() && asked.size() < 5) {
    asked.insert(picture(game));
    EXPECT_EQ(lives(), 3);
    answerWell(game);
  }
  EXPECT_THAT(asked, testing::ElementsAre("Arici", "Banană")) << "only pictures a circle answers";
  const auto errors = messages(LogType::ERROR);
  // 35 pictures less the 2 that can be answered leaves 33; a picture skipped twice would raise the
  // count.
  EXPECT_EQ(errors.size(), 33u) << "each skipped picture once";
  EXPECT_THAT(errors, testing::Each(testing::HasSubstr("taking the next picture")));
  EXPECT_THAT(messages(LogType::WARNING), testing::Contains(testing::HasSubstr("ending the game")));
  EXPECT_EQ(filedMovie(), "c4o7g.mp4");
}

// The scene's own picture set holds 35, so toAsk is lowered from 50 to 35, and the warning names
// the value that was asked for.
TEST_F(Game7, MoreQuestionsThanPicturesAreCutWithAWarning) {
  MipoImageLetterGame& game = play([](MipoImageLetterGame& g) { g.toAsk = 50; });
  EXPECT_EQ(game.toAsk, 35);
  EXPECT_THAT(messages(LogType::WARNING), testing::Contains(testing::HasSubstr("toAsk 50")));
}

TEST_F(Game7, WithPicture31TheLetterAfterItsAnswerIsNeverOffered) {
  // Five letters on the circles: the answer "Ci", the blocked "D" after it and three others, so
  // the wrong letters can only be those three.
  MipoImageLetterGame& game = play([](MipoImageLetterGame& g) {
    usePictures(g, {{31, "Cireașă"}});
    g.toAsk = 1;
    for (auto& c : g.answerCircle) {
      auto& letters = MipoImageLetterGame::lettersOf(*c)->children;
      // The letters are removed from each circle during setup, before the game draws from them.
      std::erase_if(letters, [](const platform::Ref<SceneObject>& l) {
        return !std::set<std::string>{"A", "Ci", "D", "E", "F"}.contains(l->name());
      });
    }
  });
  ASSERT_EQ(game.AskString(), "Ci");
  std::set<std::string> offered;
  // Three wrong circles with different letters must use up A, E and F exactly, so the result does
  // not depend on the draw. Had "D" been allowed, it would turn up in some runs and fail the
  // match.
  for (SceneObject* c : wrong(game)) offered.insert(letterOn(*c));
  EXPECT_THAT(offered, testing::ElementsAre("A", "E", "F"));
}

TEST_F(Game7, WrongCirclesDropOnceEachAndTheLastLifeEndsAtOnce) {
  MipoImageLetterGame& game = play();
  const float circleY = y(circle(game, 0));
  const std::vector<SceneObject*> bad = wrong(game);
  click(*bad[0]);
  EXPECT_EQ(lives(), 2);
  EXPECT_EQ(playing("badFX"), 1);
  EXPECT_TRUE(logged(LogType::LOG, "bad!"));
  EXPECT_EQ(face(), 2u);
  EXPECT_TRUE(game.CanClick());
  // Long enough for a whole drop, so the two circles not tapped are compared once any movement
  // would be over.
  advance(0.3);
  EXPECT_FLOAT_EQ(y(*bad[0]), MipoImageLetterGame::DROP_Y) << "the tapped circle drops";
  EXPECT_FLOAT_EQ(y(*bad[1]), circleY);
  EXPECT_FLOAT_EQ(y(right(game)), circleY);
  advance(0.2);
  // Half a second after the first tap its sound has ended, so a count of 0 below means that no new
  // one was started.
  click(*bad[0]);
  EXPECT_EQ(lives(), 2) << "a second tap on the same wrong circle does nothing";
  EXPECT_EQ(playing("badFX"), 0);
  // 0.3 + 0.2 + 0.6 = 1.1 s after the first tap. Had the ignored second tap restarted the sad
  // face, it would last until 1.5 s and show here.
  advance(0.6);
  EXPECT_EQ(face(), 0u) << "sad for 1 s";

  click(*bad[1]);
  EXPECT_EQ(lives(), 1);
  // Lets the second tap's sad face and sound run out, so that what is seen after the last tap
  // comes from that tap alone.
  advance(1.1);
  click(*bad[2]);
  EXPECT_EQ(lives(), 0);
  EXPECT_EQ(playing("badFX"), 0) << "no wrong sound for the last life";
  EXPECT_FALSE(game.CanClick());
  EXPECT_EQ(face(), 0u) << "no sad face";
  advance(0.3);
  EXPECT_FLOAT_EQ(y(*bad[2]), circleY) << "the last wrong circle does not drop";
  ASSERT_TRUE(outroStarted("c4o7b.mp4"));
  click(right(game));
  EXPECT_EQ(starts.size(), 1u) << "nothing after the end";
}

// The count of playing voices tells the cases apart: 1 before and after a refused click, and 0 to
// 1 when the name is said again.
TEST_F(Game7, RelistenReplaysTheNameOnlyWhenItIsOverAndClicksAreOn) {
  MipoImageLetterGame& game = play();
  SceneObject& relisten = *game.relistenButton;
  const std::string word = picture(game);
  ASSERT_EQ(playing(word), 1);
  click(relisten);
  EXPECT_EQ(playing(word), 1) << "not started again while it plays";
  for (int frame = 0; frame < 600 && playing(word) > 0; ++frame) step();
  ASSERT_EQ(playing(word), 0);
  click(relisten);
  EXPECT_EQ(playing(word), 1) << "said again";
  // The name has to be over before the good answer; otherwise its tail would be counted in the
  // last check, which expects no voice.
  for (int frame = 0; frame < 600 && playing(word) > 0; ++frame) step();
  click(right(game));
  click(relisten);
  EXPECT_EQ(playing(word), 0) << "not while clicks are off";
}

// The outro has not started at 0.3 s and has by 1.5 s, which places the win after the stars. No
// fade at all may be recorded in between.
TEST_F(Game7, WithOneQuestionTheGameIsWonAfterTheStarsWithoutACurtain) {
  MipoImageLetterGame& game = play([](MipoImageLetterGame& g) { g.toAsk = 1; });
  click(right(game));
  advance(0.3);
  EXPECT_TRUE(starts.empty()) << "the stars play first";
  advance(1.2);
  EXPECT_TRUE(logged(LogType::LOG, "GAME DONE!"));
  EXPECT_EQ(filedMovie(), "c4o7g.mp4");
  EXPECT_TRUE(fades.empty()) << "no curtain";
}
