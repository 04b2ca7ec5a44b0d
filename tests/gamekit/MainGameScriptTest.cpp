/*
 * Checks the two jobs of MainGameScript: ending a game through die, and keeping score of the
 * answers. die turns the scene name and the result into an outro movie, files it as a MovieConfig
 * request and moves to the player scene, or returns to the menu when the name holds no game
 * number. In the scoring tests RegisterQuestion opens a question, the first RegisterAnswer closes
 * it, and the counters and the list of bad answers are read in between.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "GameSceneTest.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/SceneObject.h"
#include "src/gamekit/MainGameScript.h"
#include "src/shell/NavigationEventSystem.h"
#include "src/sound/SoundManager.h"
#include "src/video/MovieConfig.h"

using platform::LogType;
using Scripts::Interface::MainGameScript;
using shell::NavigationEventParams;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using video::MovieConfig;

namespace {

// The template argument is the answer type: ints are compared by value, object pointers by
// identity.
class NumberGame : public MainGameScript<int> {};
class ObjectGame : public MainGameScript<platform::SceneObject*> {};

const char* const NO_QUESTION = "Must call RegisterQuestion first!";
const char* const ALREADY_ANSWERED = "Did not register answer, since one was already registered for this question!";

class MainGameScriptTest : public GameSceneTest {
 protected:
  // The START events raised from now on, as "type/targetType/target".
  void recordStarts() {
    shell::NavigationEventSystem::getInstance()->NavigationStartEvent.subscribe(
        [this](std::shared_ptr<NavigationEventParams> p) {
          starts.push_back(std::to_string(static_cast<int>(p->type)) + "/" +
                           std::to_string(static_cast<int>(p->targetType)) + "/" + p->navigationTarget);
        });
  }
  // Consume also clears the request, so a second call would return "none" and nothing is left over
  // for the next case.
  static std::string pendingMovie() {
    auto request = MovieConfig::Consume();
    return request ? request->targetMovie : "none";
  }

  std::vector<std::string> starts;
};

TEST_F(MainGameScriptTest, OutroIsNamedAfterTheGameNumberAndTheResult) {
  // The digits after "game" go behind the "o", and only state 1 gives the "g" ending; 0, 2 and -1
  // all give "b". So "zavad4game12" with state 1 becomes "c4o12g.mp4".
  struct Case {
    const char* scene;
    int state;
    const char* movie;
  } const cases[] = {
      {"zavad4game3", 1, "c4o3g.mp4"},         {"zavad4game3", 0, "c4o3b.mp4"},   {"zavad4game3", 2, "c4o3b.mp4"},
      {"zavad4game12", 1, "c4o12g.mp4"},       {"zavad4game12", 0, "c4o12b.mp4"}, {"zavad4caietgame7", 1, "c4o7g.mp4"},
      {"caietzavad4game18", -1, "c4o18b.mp4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " state " + std::to_string(c.state));
    enter(c.scene);
    add<NumberGame>().die(c.state);
    EXPECT_EQ(pendingMovie(), c.movie);
    // Without a loading screen the movie scene replaces the game at once.
    EXPECT_EQ(activeScene(), "VideoPlayer");
  }
  EXPECT_TRUE(messages(LogType::ERROR).empty());
}

TEST_F(MainGameScriptTest, DieStopsTheSoundsFilesTheWholeRequestAndStartsOneMovieNavigation) {
  enter("zavad4game12");
  // With loads held back the game stays in its scene, so die can be called again and the chosen
  // scene read from the navigator.
  holdLoads();
  auto sounds = VyrUtils::Sound::SoundManager::getInstance();
  auto clip = sounds->addSound(platform::AudioClip::create("song", 1000, 1, 1000, std::vector<float>(1000)));
  sounds->Play(clip);
  // Without this check, the later test that the clip is silent could pass for a clip that never
  // started.
  ASSERT_TRUE(sounds->IsPlaying(clip));
  NumberGame& game = add<NumberGame>();
  // Subscribed only now, so that entering the scene is not recorded as a start.
  recordStarts();

  game.die(1);
  EXPECT_TRUE(game.gameIsDead);
  EXPECT_FALSE(sounds->IsPlaying(clip));
  EXPECT_THAT(starts, ElementsAre("0/3/"));
  EXPECT_EQ(navigator().sceneToLoad(), "VideoPlayer");

  clearConsole();
  game.die(0);
  game.die(1);
  EXPECT_EQ(messages(LogType::WARNING),
            (std::vector<std::string>{"Cannot call die more than 1 time!!!", "Cannot call die more than 1 time!!!"}));
  EXPECT_THAT(starts, ElementsAre("0/3/"));

  // The repeated calls left the first request untouched: the movie is the "g" one from die(1), not
  // the "b" one that die(0) would have chosen.
  auto request = MovieConfig::Consume();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->targetMovie, "c4o12g.mp4");
  EXPECT_EQ(request->targetScene, "Interface");
  EXPECT_EQ(request->prevScene, "zavad4game12");
  EXPECT_TRUE(request->skipable);
  EXPECT_TRUE(request->useLoadingScreen);
  EXPECT_FALSE(request->showControlUI);
  EXPECT_TRUE(request->showRestartAndContinue);
  EXPECT_TRUE(request->useActionListForNavigation);
  EXPECT_EQ(request->type, MovieConfig::MovieType::STREAMING_ASSETS);
  EXPECT_FALSE(request->hideBackButton);
  EXPECT_FALSE(MovieConfig::Exists());
}

// Such a game used to end stuck in its scene.
TEST_F(MainGameScriptTest, ASceneWithoutAGameNumberGoesBackToTheMainMenu) {
  // Each name lacks the number in its own way: no "game" at all, nothing after it, or letters
  // where digits should be.
  for (const char* scene : {"Menu", "zavad4game", "zavad4gamex", "gameover"}) {
    SCOPED_TRACE(scene);
    clearConsole();
    enter(scene);
    NumberGame& game = add<NumberGame>();
    recordStarts();
    game.die(1);
    EXPECT_THAT(messages(LogType::ERROR), ElementsAre(HasSubstr(scene)));
    EXPECT_FALSE(MovieConfig::Exists());
    EXPECT_EQ(activeScene(), "Interface");
  }
  EXPECT_TRUE(starts.empty());
}

TEST_F(MainGameScriptTest, OnlyTheFirstAnswerToAQuestionCounts) {
  enter("zavad4game5");
  NumberGame& game = add<NumberGame>();
  // Before the first question the script counts as already answered and badAnswers is still null.
  // Each of the three calls below is refused with an error and leaves the counts alone.
  EXPECT_TRUE(game.alreadyAnswered);
  EXPECT_FALSE(game.IsUniqueBadAnswer(1));
  EXPECT_FALSE(game.RegisterAnswer(true, 1));
  EXPECT_FALSE(game.RegisterAnswer(false, 1));
  EXPECT_EQ(messages(LogType::ERROR), (std::vector<std::string>(3, NO_QUESTION)));
  EXPECT_EQ(game.goodAnswerCount, 0);
  EXPECT_FALSE(game.badAnswers);
  clearConsole();

  game.RegisterQuestion(false);
  EXPECT_EQ(game.totalAskedQuestions, 1);
  EXPECT_FALSE(game.alreadyAnswered);
  EXPECT_TRUE(game.IsUniqueBadAnswer(7));
  EXPECT_TRUE(game.RegisterAnswer(false, 7));  // a wrong first answer is the counted one
  EXPECT_FALSE(game.IsUniqueBadAnswer(7));
  EXPECT_TRUE(game.IsUniqueBadAnswer(8));
  EXPECT_TRUE(console().empty());

  EXPECT_FALSE(game.RegisterAnswer(false, 7));
  EXPECT_FALSE(game.RegisterAnswer(true, 8));
  // A late wrong answer is refused for the score but still joins the list, so the list ends as 7
  // and 9. The repeated 7 is not added twice, and the late right answer 8 is not added at all.
  EXPECT_FALSE(game.RegisterAnswer(false, 9));  // still remembered
  EXPECT_EQ(messages(LogType::WARNING), (std::vector<std::string>(3, ALREADY_ANSWERED)));
  EXPECT_THAT(*game.badAnswers, ElementsAre(7, 9));
  EXPECT_EQ(game.goodAnswerCount, 0);

  // Passing true carries the bad answers over, so 7 and 9 stay known in the new question; passing
  // false further down empties the list. The counts of good answers and questions run on in both
  // cases.
  game.RegisterQuestion(true);
  EXPECT_FALSE(game.IsUniqueBadAnswer(7));
  EXPECT_FALSE(game.IsUniqueBadAnswer(9));
  EXPECT_TRUE(game.RegisterAnswer(true, 8));
  EXPECT_EQ(game.goodAnswerCount, 1);

  game.RegisterQuestion(false);
  EXPECT_TRUE(game.IsUniqueBadAnswer(7));
  EXPECT_TRUE(game.badAnswers->empty());
  EXPECT_TRUE(game.RegisterAnswer(true, 8));
  EXPECT_EQ(game.goodAnswerCount, 2);
  EXPECT_EQ(game.totalAskedQuestions, 3);
  EXPECT_TRUE(game.alreadyAnswered);
}

TEST_F(MainGameScriptTest, KeepingBadAnswersOnTheFirstQuestionStartsAnEmptyList) {
  enter("zavad4game5");
  NumberGame& game = add<NumberGame>();
  // There is no earlier list to keep yet, so one has to be created or the next wrong answer would
  // have nowhere to go.
  game.RegisterQuestion(true);
  ASSERT_TRUE(game.badAnswers);
  EXPECT_TRUE(game.badAnswers->empty());
  EXPECT_TRUE(game.RegisterAnswer(false, 3));
  EXPECT_TRUE(console().empty());
}

TEST_F(MainGameScriptTest, ObjectAnswersAreToldApartByIdentity) {
  enter("zavad4game5");
  ObjectGame& game = add<ObjectGame>();
  // Both objects share a name, so comparing by name would wrongly treat the second as already
  // tried.
  platform::SceneObject& first = object("Egg");
  platform::SceneObject& second = object("Egg");
  game.RegisterQuestion(false);
  game.RegisterAnswer(false, &first);
  EXPECT_FALSE(game.IsUniqueBadAnswer(&first));
  EXPECT_TRUE(game.IsUniqueBadAnswer(&second));
}

}  // namespace
