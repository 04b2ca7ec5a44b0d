/*
 * Plays whole rounds of gamekit::RoundGame through a small quiz, and one game outside the round
 * that borrows its wrong-answer helper. QuizGame fills in the steps the round calls and records
 * every question laid out; RoundGameTest builds it, taps buttons by dispatching mouse events and
 * moves time on frame by frame. A good answer closes taps, shows stars, counts the question, then
 * draws the curtain, lays out the next question at black and reopens taps once it has cleared. The
 * last good answer or the last lost life ends the game through die.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameSceneTest.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioServer.h"
#include "platform/audio/ClockAudioDriver.h"
#include "platform/core/Engine.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "src/events/MouseEventSystem.h"
#include "src/gamekit/Randomizer.h"
#include "src/gamekit/RoundGame.h"
#include "src/video/MovieConfig.h"

using events::MouseEventSystem;
using events::MouseEventType;
using gamekit::RoundPattern;
using platform::Ref;
using platform::SceneObject;
using VyrUtils::Sound::SoundManager;
using VyrUtils::Visual::ObjectSequence;
using VyrUtils::Visual::ParticleSystemCleaner;
using VyrUtils::Visual::FadeScreen::FadeState;

namespace {

// Three buttons; question k is answered by button k % 3 and is spoken by clip "q<k>". Each
// question spawns one piece of its own.
class QuizGame : public gamekit::RoundGame<SceneObject*> {
 public:
  // One record per question laid out; curtain stays unset in a game that runs without one.
  struct Layout {
    int question;
    double at;
    std::optional<FadeState> curtain;
  };

  std::vector<Ref<SceneObject>> buttons;
  Ref<SceneObject> relistenButton;
  Ref<ObjectSequence> face;
  std::vector<std::shared_ptr<platform::AudioClip>> Clips;
  std::function<void(int)> onDie;

  using RoundGame::asked;
  using RoundGame::BadFXSoundClip;
  using RoundGame::canClick;
  using RoundGame::FSCreen;
  using RoundGame::resetsSounds;
  using RoundGame::sManager;
  using RoundGame::tracksWrongAnswers;
  using RoundGame::usesCurtain;

  std::vector<Layout> layouts;
  // The reference turns false once the object is destroyed, which lets a test see that the old
  // question was cleared.
  Ref<SceneObject> piece;

  // Hooks a test switches on; unset, the game keeps the round's defaults.
  std::function<void()> atBlack, atCleared;
  bool starsLater = false;         // a good answer shows its stars only at showStarsNow
  int32_t questionsInContent = 0;  // when set, one draw per question from that many
  bool clampsToContent = true;
  using RoundGame::logsEndBeforeDie;
  void showStarsNow() { showStars(); }

  void die(int state) override {
    // The callback comes before the round's own die, so a test sees the sounds and the log as they
    // were just before the ending.
    if (onDie) onDie(state);
    RoundGame::die(state);
  }

 protected:
  void setUpPieces() override {
    // With n questions the draw covers 0 to n - 1 without auto reset, so draw n + 1 throws;
    // drawOrWin in layOutQuestion turns that into a win.
    if (questionsInContent > 0) {
      if (clampsToContent) clampToAsk(questionsInContent);
      questionDraw.emplace(0, questionsInContent - 1, false);
    }
    for (auto& button : buttons)
      button->addComponent<MouseEventSystem>().MouseEvent.subscribe(this, &QuizGame::onButtonClick);
    if (relistenButton)
      relistenButton->addComponent<MouseEventSystem>().MouseEvent.subscribe(this, &QuizGame::DoRelisten);
  }
  void layOutQuestion() override {
    // False means the draw ran out and the game is already won, so nothing may be laid out or
    // recorded. The drawn number itself is dropped, as questions are numbered in the order of
    // their layout.
    if (questionDraw && !drawOrWin([this] { questionDraw->getRandom(*questionDraw->randomRule); })) return;
    // The size before the push is the question's number, starting at 0.
    const int question = static_cast<int>(layouts.size());
    layouts.push_back(
        {question, platform::Time::time(), FSCreen ? std::optional(FSCreen->CurrentState()) : std::nullopt});
    piece = &SceneObject::create("Piece" + std::to_string(question));
    // Numbers past the last clip wrap round: with three clips, question 3 speaks the first one
    // again.
    speak(spokenSoundClips[static_cast<size_t>(question) % spokenSoundClips.size()]);
  }
  void clearQuestion() override { platform::destroy(piece.get()); }
  std::vector<std::shared_ptr<platform::AudioClip>> spokenClips() const override { return Clips; }
  ObjectSequence* mascot() const override { return face.get(); }
  void atCurtainBlack() override { atBlack ? atBlack() : RoundGame::atCurtainBlack(); }
  void atCurtainCleared() override { atCleared ? atCleared() : RoundGame::atCurtainCleared(); }

 private:
  std::optional<VyrUtils::GameUtil::Randomizer> questionDraw;

  void onButtonClick(SceneObject* target, MouseEventType type) {
    // Filters out other mouse events and taps made while the game is closed, before any answer is
    // judged.
    if (!RoundPattern::acceptsClick(type, canClick)) return;
    const auto question = static_cast<size_t>(layouts.back().question);
    // The right button has two ways on: answeredWell alone leaves the stars for showStarsNow,
    // while goodAnswer shows them at the button at once.
    if (target == buttons[question % buttons.size()].get() && starsLater)
      answeredWell(target);
    else if (target == buttons[question % buttons.size()].get())
      goodAnswer(target, target->transform().position());
    else
      wrongAnswer(target);
  }
};

class RoundGameTest : public GameSceneTest {
 protected:
  // These names hold for question 0 only; question 1 is answered by button 1, which is WRONG here.
  static constexpr int GOOD = 0;  // of the first question
  static constexpr int WRONG = 1;
  static constexpr int OTHER_WRONG = 2;

  void SetUp() override {
    GameSceneTest::SetUp();
    platform::SortingLayer::add(RoundPattern::CURTAIN_LAYER);
    // Must be registered before play runs, because play fetches the prototype by this name.
    platform::Templates::registerTemplate("Stars", [](SceneObject& root) {
      auto& particles = root.addComponent<platform::ParticleSystem>();
      // Emission stops after 0.2 s and the last particle dies by 0.5 s. A looping system would
      // never finish, and the round waits for its stars.
      particles.loop = false;
      particles.duration = 0.2f;
      particles.startLifetime = 0.3f;
      root.addComponent<ParticleSystemCleaner>();
    });
    enter("zavad4game5");
    holdLoads();
  }

  static std::shared_ptr<platform::AudioClip> clip(const std::string& name) {
    // A thousand samples on one channel at 1000 per second last exactly one second; the waits in
    // the tests rely on that length.
    return platform::AudioClip::create(name, 1000, 1, 1000, std::vector<float>(1000, 0.1f));
  }

  // A started game in the active scene; `edit` sets it up before its start.
  QuizGame& play(int hearts = 3, const std::function<void(QuizGame&)>& edit = {}) {
    QuizGame* game = nullptr;
    {
      // The game and all it refers to are built in one scope, which closes before the first step.
      platform::Engine::BuildScope build(engine());
      game = &object("Game").addComponent<QuizGame>();
      // A turn other than zero lets a test see that the stars take over the game's rotation.
      game->transform().setLocalRotation(platform::Quat::euler(0, 0, 30));
      game->goodFXClip = clip("good");
      game->badFXClip = clip("bad");
      game->Clips = {clip("q0"), clip("q1"), clip("q2")};
      game->starsFX = platform::Templates::get().prototypeComponent<ParticleSystemCleaner>("Stars");
      // Two good answers win unless edit says otherwise.
      game->toAsk = 2;
      for (int i = 0; i < 3; ++i) {
        game->buttons.emplace_back(&object("Button" + std::to_string(i)));
        game->buttons.back()->transform().setLocalPosition({static_cast<float>(i) - 1, -2, 0});
      }
      game->relistenButton = &object("Relisten");
      auto& lives = object("Lives").addComponent<VyrUtils::GameUtil::LifeHUD>();
      for (int i = 0; i < hearts; ++i)
        lives.hearts.emplace_back(&object("Heart", &lives.sceneObject()).addComponent<platform::SpriteRenderer>());
      game->lifeHUD = &lives;
      auto& mascot = object("Mascot");
      auto& faces = mascot.addComponent<ObjectSequence>();
      // The order matters: RoundPattern's NEUTRAL, HAPPY and SAD are compared with the index of
      // the child shown.
      for (const char* name : {"Neutral", "Happy", "Sad"}) faces.children.emplace_back(&object(name, &mascot));
      game->face = &faces;
      // Comes last, so a test can override anything set above.
      if (edit) edit(*game);
    }
    // Set before the first step, so an ending during the start would be recorded too. The sound
    // and the log are sampled at the moment of death, as later steps would change both.
    game->onDie = [this, game](int state) {
      deaths.push_back(state);
      badPlayingAtEnd = game->sManager->IsPlaying(game->BadFXSoundClip);
      endLoggedBeforeDeath = logged(platform::LogType::LOG, game->endLog);
    };
    step();
    return *game;
  }

  static void tap(QuizGame& game, int button) { click(*game.buttons[static_cast<size_t>(button)]); }
  static void click(SceneObject& target, MouseEventType type = MouseEventType::CLICK) {
    // The event is handled inside this call, so a test can check taps, faces and hearts straight
    // after it; sounds are counted only after a step.
    target.getComponent<MouseEventSystem>()->dispatchMouse(type);
  }
  static size_t plays(const std::string& clip) {
    // The count is not restarted for each game, so a test that plays several compares it with an
    // earlier value.
    return platform::AudioServer::current().clock()->playedClip(clip).size();
  }
  size_t logs(const std::string& text) const {
    const auto all = messages(platform::LogType::LOG);
    return static_cast<size_t>(std::count(all.begin(), all.end(), text));
  }
  static int heartsShown(QuizGame& game) {
    int shown = 0;
    // A lost life is a heart whose renderer is switched off; the object stays in the list.
    for (auto& heart : game.lifeHUD->hearts) shown += heart->enabled() ? 1 : 0;
    return shown;
  }
  static uint32_t faceShown(QuizGame& game) { return game.face->CurrentChildIndex(); }
  static std::string filedMovie() {
    auto request = video::MovieConfig::Consume();
    return request ? request->targetMovie : "none";
  }
  static std::vector<ParticleSystemCleaner*> stars(QuizGame& game) {
    std::vector<ParticleSystemCleaner*> copies;
    // The prototype behind starsFX is left out, so only spawned copies are counted.
    for (auto* s : platform::findObjectsOfType<ParticleSystemCleaner>())
      if (s != game.starsFX.get()) copies.push_back(s);
    return copies;
  }

  // Steps until taps are open again after a good answer: when the stars were done and when taps
  // reopened, unset if that did not happen within four seconds. `eachFrame` runs before each step.
  struct Reopening {
    std::optional<double> starsDone, open;
  };
  Reopening stepUntilTapsReopen(QuizGame& game, const std::function<void(int frame)>& eachFrame = {}) {
    Reopening r;
    for (int frame = 0; frame < 240 && !r.open; ++frame) {
      if (eachFrame) eachFrame(frame);
      step();
      // Looks for asked being exactly 1, so this works for the first good answer of a game only.
      if (!r.starsDone && game.asked == 1) r.starsDone = platform::Time::time();
      if (game.canClick) r.open = platform::Time::time();
    }
    return r;
  }

  std::vector<int> deaths;
  bool badPlayingAtEnd = false;
  bool endLoggedBeforeDeath = false;
};

}  // namespace

TEST_F(RoundGameTest, AGoodAnswerHoldsTapsThroughStarsAndCurtainAndTheNextQuestionIsBuiltAtBlack) {
  QuizGame& game = play();
  tap(game, GOOD);
  EXPECT_FALSE(game.canClick);
  EXPECT_TRUE(logged(platform::LogType::LOG, "GOOD!"));
  // The face, the count and the stars are checked before any step, so they must change within the
  // tap itself.
  EXPECT_EQ(faceShown(game), RoundPattern::HAPPY);
  EXPECT_EQ(game.goodAnswerCount, 1);
  auto spawned = stars(game);
  ASSERT_EQ(spawned.size(), 1u);
  EXPECT_EQ(spawned[0]->transform().position(), game.buttons[GOOD]->transform().position());
  EXPECT_NEAR(spawned[0]->transform().rotation().eulerAngles().z, 30, 1e-3) << "turned as the game is";
  step();
  EXPECT_EQ(plays("good"), 1u);

  // Kept apart because game.piece moves on to the next question's object.
  const Ref<SceneObject> firstPiece = game.piece;
  // Every tap until the curtain has cleared must be ignored.
  const auto [starsDone, open] = stepUntilTapsReopen(game, [&](int frame) {
    // A tap every tenth of a second falls in each phase, stars, darkening and clearing; one
    // accepted tap would cost a heart or play the wrong sound.
    if (frame % 6 == 0) tap(game, OTHER_WRONG);
  });
  ASSERT_TRUE(starsDone && open);
  EXPECT_EQ(heartsShown(game), 3);
  EXPECT_EQ(plays("bad"), 0u);
  ASSERT_EQ(game.layouts.size(), 2u);
  EXPECT_EQ(game.layouts[1].curtain, FadeState::VISIBLE) << "laid out behind the black curtain";
  // The curtain is black 0.7 s after the stars, and taps open 1.2 s after that, 1.9 s in all. Both
  // are noticed on whole frames, hence the slack of two.
  EXPECT_NEAR(game.layouts[1].at - *starsDone, 0.7, 2 * FRAME_STEP);
  EXPECT_NEAR(*open - *starsDone, 1.9, 2 * FRAME_STEP);
  EXPECT_FALSE(firstPiece) << "the last question's piece is gone";
  EXPECT_TRUE(game.piece);
  EXPECT_EQ(faceShown(game), RoundPattern::NEUTRAL);
  EXPECT_EQ(plays("q1"), 1u);

  // The last good answer wins once the stars are done, with no curtain after it.
  tap(game, 1);
  // Button 1 answers question 1, and one second is longer than its stars last.
  advance(1.0);
  EXPECT_EQ(deaths, (std::vector<int>{1}));
  // By default the end line is logged after die, as logsEndBeforeDie is off.
  EXPECT_FALSE(endLoggedBeforeDeath);
  EXPECT_TRUE(logged(platform::LogType::LOG, "END GAME!"));
  EXPECT_EQ(filedMovie(), "c4o5g.mp4");
  EXPECT_EQ(game.asked, 2);
  EXPECT_EQ(game.layouts.size(), 2u);
  EXPECT_EQ(game.FSCreen->CurrentState(), FadeState::INVISIBLE);
  EXPECT_FALSE(game.canClick);
}

TEST_F(RoundGameTest, AWrongAnswerCostsALifeUnlessATrackingGameHasHadItBefore) {
  struct Case {
    bool tracking;
    int heartsLeft;
    // Three taps on two wrong buttons: a tracking game charges each button once and keeps 5 - 2 =
    // 3 hearts, the other charges every tap and keeps 5 - 3 = 2.
    size_t wrongSounds;
  } const cases[] = {{true, 3, 2}, {false, 2, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tracking ? "tracking" : "counting every tap");
    enter("zavad4game5");
    clearConsole();
    QuizGame& game = play(5, [&](QuizGame& g) { g.tracksWrongAnswers = c.tracking; });
    const size_t before = plays("bad");
    for (int button : {WRONG, WRONG, OTHER_WRONG}) {
      tap(game, button);
      step();
    }
    EXPECT_EQ(heartsShown(game), c.heartsLeft);
    EXPECT_EQ(plays("bad") - before, c.wrongSounds);
    EXPECT_EQ(logs("BAD!"), c.wrongSounds);
    EXPECT_TRUE(game.canClick);
    EXPECT_EQ(faceShown(game), RoundPattern::SAD);
    // Just over a second since the last tap, since each wrong answer starts the sad face's time
    // anew.
    advance(1.05);
    EXPECT_EQ(faceShown(game), RoundPattern::NEUTRAL) << "sad for a second after the last wrong answer";
    EXPECT_TRUE(deaths.empty());
  }
}

TEST_F(RoundGameTest, TheWrongAnswerThatTakesTheLastLifeLosesAtOnceWithoutTheWrongSound) {
  QuizGame& game = play(2);
  tap(game, WRONG);
  step();
  ASSERT_EQ(plays("bad"), 1u);
  advance(1.5);  // the first wrong sound is over

  tap(game, OTHER_WRONG);
  EXPECT_EQ(deaths, (std::vector<int>{0}));
  // The earlier wrong sound has ended by now, so a sound playing here could only come from the
  // fatal tap.
  EXPECT_FALSE(badPlayingAtEnd);
  EXPECT_FALSE(game.canClick);
  EXPECT_EQ(heartsShown(game), 0);
  step();
  EXPECT_EQ(plays("bad"), 1u);
  EXPECT_EQ(filedMovie(), "c4o5b.mp4");
  // The fatal answer skips the log line as well as the sound, so only the first tap is counted.
  EXPECT_EQ(logs("BAD!"), 1u);

  // The right button is tapped on purpose: after a loss even a good answer must do nothing.
  tap(game, GOOD);
  advance(1.0);
  EXPECT_EQ(deaths.size(), 1u) << "nothing after the end";
  EXPECT_FALSE(logged(platform::LogType::LOG, "GOOD!"));
}

TEST_F(RoundGameTest, RelistenReplaysTheQuestionOnlyWhenItIsNotPlaying) {
  QuizGame& game = play();
  step();
  ASSERT_EQ(plays("q0"), 1u);
  // Halfway through the one-second clip; the further 0.6 s below takes it past its end.
  advance(0.5);
  click(*game.relistenButton);
  step();
  EXPECT_EQ(plays("q0"), 1u) << "still playing";

  advance(0.6);
  click(*game.relistenButton, MouseEventType::DOWN);
  step();
  EXPECT_EQ(plays("q0"), 1u) << "only a click replays";
  click(*game.relistenButton);
  step();
  EXPECT_EQ(plays("q0"), 2u);

  // The replay has finished by then, so closed taps are the only thing left to hold the replay
  // back.
  advance(1.1);
  tap(game, GOOD);
  click(*game.relistenButton);
  step();
  EXPECT_EQ(plays("q0"), 2u) << "not while the answer is celebrated";
}

TEST_F(RoundGameTest, EveryWayOfSettingUpGivesAPlayableFirstQuestionAtOnce) {
  struct Case {
    bool resetsSounds;
    bool usesCurtain;
    double reopensAfterStars;
  } const cases[] = {{true, true, 1.9}, {false, true, 1.9}, {true, false, 0}, {false, false, 0}};
  // Each case enters the scene again. The manager and the number of plays are read before the game
  // is built, as both carry over from the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.resetsSounds) + std::to_string(c.usesCurtain));
    enter("zavad4game5");
    auto previous = SoundManager::getInstance();
    const size_t spoken = plays("q0");
    QuizGame& game = play(3, [&](QuizGame& g) {
      g.resetsSounds = c.resetsSounds;
      g.usesCurtain = c.usesCurtain;
    });
    // A game that resets sounds must end up with a new manager, and any other must keep the one
    // already there.
    EXPECT_EQ(game.sManager != previous, c.resetsSounds);
    EXPECT_EQ(static_cast<bool>(game.FSCreen), c.usesCurtain);
    if (game.FSCreen) {
      EXPECT_EQ(game.FSCreen->CurrentState(), FadeState::INVISIBLE);
    }
    ASSERT_EQ(game.layouts.size(), 1u);

    tap(game, GOOD);
    EXPECT_FALSE(game.canClick) << "the first tap counts";
    step();
    EXPECT_EQ(plays("q0"), spoken + 1) << "the first question is spoken";
    const auto [starsDone, open] = stepUntilTapsReopen(game);
    ASSERT_TRUE(starsDone && open);
    // Without a curtain, taps reopen as soon as the stars are done, hence the 0 in the table.
    EXPECT_NEAR(*open - *starsDone, c.reopensAfterStars, 2 * FRAME_STEP);
    EXPECT_EQ(game.layouts.size(), 2u);
  }
}

TEST_F(RoundGameTest, AGameMayTakeOverTheStepsAtTheBlackAndTheClearedCurtain) {
  std::optional<double> black, cleared;
  QuizGame& game = play(3, [&](QuizGame& g) {
    g.atBlack = [&] { black = platform::Time::time(); };
    g.atCleared = [&] { cleared = platform::Time::time(); };
  });
  tap(game, GOOD);
  const double tapped = platform::Time::time();
  // Three seconds cover the stars, at most 0.5 s, and the 1.9 s of the curtain.
  advance(3);
  ASSERT_TRUE(black && cleared);
  EXPECT_NEAR(*cleared - *black, RoundPattern::CURTAIN_DELAY + RoundPattern::CURTAIN_SPEED, 2 * FRAME_STEP);
  // The stars come before the curtain, so black must fall later after the tap than the curtain's
  // own time.
  EXPECT_GT(*black - tapped, RoundPattern::CURTAIN_SPEED);
  EXPECT_EQ(game.layouts.size(), 1u) << "no next question unless the game lays it out";
  EXPECT_FALSE(game.canClick) << "nor taps back unless the game opens them";
}

TEST_F(RoundGameTest, TheAnswersPartOfAGoodAnswerComesFirstAndItsStarsWhenTheGameShowsThem) {
  QuizGame& game = play(3, [](QuizGame& g) { g.starsLater = true; });
  tap(game, GOOD);
  EXPECT_FALSE(game.canClick);
  EXPECT_TRUE(logged(platform::LogType::LOG, "GOOD!"));
  EXPECT_EQ(faceShown(game), RoundPattern::HAPPY);
  EXPECT_EQ(game.goodAnswerCount, 1);
  EXPECT_TRUE(stars(game).empty());
  // Long enough for stars and curtain together, so a question still uncounted shows that the round
  // is waiting for the stars.
  advance(2);
  EXPECT_EQ(game.asked, 0) << "the question is done only with its stars";
  game.showStarsNow();
  EXPECT_EQ(stars(game).size(), 1u);
  advance(2);
  EXPECT_EQ(game.asked, 1);
  EXPECT_EQ(game.layouts.size(), 2u);
}

TEST_F(RoundGameTest, EmptyLogLinesAreNotLoggedAndTheEndLineMayComeBeforeTheOutro) {
  QuizGame& game = play(3, [](QuizGame& g) {
    g.goodLog = "";
    g.badLog = "";
    // A single question lets one good answer end the game, with no curtain in between.
    g.toAsk = 1;
    g.logsEndBeforeDie = true;
  });
  tap(game, WRONG);
  tap(game, GOOD);
  advance(1);
  EXPECT_EQ(deaths, std::vector<int>{1});
  // An empty text must suppress the line altogether, not log an empty one.
  EXPECT_EQ(logs(""), 0u);
  EXPECT_EQ(logs("GOOD!"), 0u);
  EXPECT_EQ(logs("BAD!"), 0u);
  EXPECT_EQ(logs("END GAME!"), 1u);
  EXPECT_TRUE(endLoggedBeforeDeath);
}

TEST_F(RoundGameTest, MoreQuestionsThanTheContentHoldsAreCutWithAWarningAndADrawThatRunsOutWins) {
  struct Case {
    bool clamps;
    int expectedToAsk;
  };
  // Both games ask for 5 questions with content for 2. Clamping cuts toAsk to 2 and the second
  // good answer wins as usual. Without it toAsk stays 5, and the third layout finds the draw empty
  // behind the curtain and wins there.
  for (const Case c : {Case{true, 2}, Case{false, 5}}) {
    SCOPED_TRACE(c.clamps);
    // No new scene is entered between the cases, so what the first one recorded has to be cleared
    // by hand.
    deaths.clear();
    clearConsole();
    QuizGame& game = play(3, [&](QuizGame& g) {
      g.toAsk = 5;
      g.questionsInContent = 2;
      g.clampsToContent = c.clamps;
    });
    EXPECT_EQ(game.toAsk, c.expectedToAsk);
    for (int question = 0; question < 2; ++question) {
      tap(game, question % 3);
      // Outlasts the stars and the whole curtain, so taps are open again for the next question.
      advance(2.5);
    }
    EXPECT_EQ(deaths, std::vector<int>{1}) << "two questions played, the game won";
    EXPECT_FALSE(game.canClick) << "a game that ended behind the curtain stays closed when it clears";
    EXPECT_EQ(game.layouts.size(), 2u);
    std::vector<std::string> warned;
    for (const std::string& w : messages(platform::LogType::WARNING))
      if (w.find(c.clamps ? "toAsk 5 is more than the 2" : "Cannot lay out another question") != std::string::npos)
        warned.push_back(w);
    EXPECT_EQ(warned.size(), 1u);
    EXPECT_EQ(filedMovie(), "c4o5g.mp4");
    // The step lets the destruction take effect before the next case builds its own game.
    platform::destroy(game.sceneObject());
    step();
  }
}

namespace {

// A game on MainGameScript alone that prices its wrong answers as the round does.
class TallyGame : public Scripts::Interface::MainGameScript<int> {
 public:
  platform::Ref<VyrUtils::GameUtil::LifeHUD> lifeHUD;
  std::shared_ptr<VyrUtils::Sound::SoundClip> bad;
  Ref<ObjectSequence> face;
  int resets = 0;

  void wrong() {
    // The helper takes the heart and returns false when that was the last one; ending the game is
    // left to the caller. The lambda runs a second after the latest wrong answer, and a new one
    // within that time puts it off.
    if (!RoundPattern::wrongAnswer(*this, lifeHUD.get(), *bad, "BAD", face.get(), "Reset", [this] {
          ++resets;
          RoundPattern::showFace(*face, RoundPattern::NEUTRAL);
        }))
      die(0);
  }
};

}  // namespace

TEST_F(RoundGameTest, AGameWithoutTheRoundPricesAWrongAnswerWithTheSameHelper) {
  // Three hearts are shared with the quiz, so the third wrong answer below is the fatal one.
  QuizGame& quiz = play();  // for its hearts, face and sound manager
  auto& game = object("Tally").addComponent<TallyGame>();
  game.lifeHUD = quiz.lifeHUD;
  game.bad = quiz.BadFXSoundClip;
  game.face = quiz.face;
  step();
  game.wrong();
  step();
  EXPECT_EQ(heartsShown(quiz), 2);
  EXPECT_EQ(plays("bad"), 1u);
  EXPECT_EQ(logs("BAD"), 1u);
  EXPECT_EQ(faceShown(quiz), RoundPattern::SAD);
  advance(0.5);
  game.wrong();
  // This is 1.2 s after the first wrong answer but only 0.7 s after the second; the next 0.4 s
  // makes it 1.1 s and lets the reset run once.
  advance(0.7);
  EXPECT_EQ(game.resets, 0) << "the sad face lasts a second from the last wrong answer";
  advance(0.4);
  EXPECT_EQ(game.resets, 1);
  EXPECT_EQ(faceShown(quiz), RoundPattern::NEUTRAL);
  game.wrong();
  step();
  // The count stands at two from the earlier answers and must not rise.
  EXPECT_EQ(plays("bad"), 2u) << "the last life goes without a sound";
  EXPECT_TRUE(game.gameIsDead);
  EXPECT_EQ(filedMovie(), "c4o5b.mp4");
}
