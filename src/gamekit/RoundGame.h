#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "src/events/MouseEventType.h"
#include "src/events/ParticleSystemEvent.h"
#include "src/gamekit/LifeHUD.h"
#include "src/gamekit/MainGameScript.h"
#include "src/gamekit/RoundPattern.h"
#include "src/sound/SoundClip.h"
#include "src/sound/SoundManager.h"
#include "src/visual/FadeScreen.h"
#include "src/visual/ObjectSequence.h"
#include "src/visual/ParticleSystemCleaner.h"

namespace gamekit {

// A mini-game played in rounds: a question, taps until the good answer or the last life, stars,
// the black curtain while the next question is laid out, and the end. The game itself only says
// what a question is (the hooks below) and which tap is good; it calls goodAnswer and
// wrongAnswer from its pointer handlers, after RoundPattern::acceptsClick.
template <class AnswerType>
class RoundGame : public Scripts::Interface::MainGameScript<AnswerType> {
 public:
  std::shared_ptr<platform::AudioClip> goodFXClip;
  std::shared_ptr<platform::AudioClip> badFXClip;
  platform::Ref<VyrUtils::Visual::ParticleSystemCleaner> starsFX;
  // None in a game without lives: then no answer ever loses.
  platform::Ref<VyrUtils::GameUtil::LifeHUD> lifeHUD;
  int32_t toAsk = 0;

  // Each game words its log lines a little differently; an empty one is not logged.
  std::string goodLog = "GOOD!";
  std::string badLog = "BAD!";
  std::string endLog = "END GAME!";
  // Some games log their end line before the outro is filed rather than after.
  bool logsEndBeforeDie = false;

  void start() override {
    RoundSounds sounds = RoundPattern::setUpSounds(goodFXClip, badFXClip, resetsSounds);
    sManager = sounds.sManager;
    GoodFXSoundClip = sounds.GoodFXSoundClip;
    BadFXSoundClip = sounds.BadFXSoundClip;
    const auto spoken = spokenClips();
    if (!spoken.empty()) spokenSoundClips = sManager->addSounds(spoken, VyrUtils::Sound::SoundManager::VOICE);
    if (usesCurtain) {
      FSCreen = &RoundPattern::createCurtain();
      FSCreen->FadeEvent.subscribe(this, &RoundGame::FSCreen_FadeEvent);
    }
    setUpPieces();
    // The first question needs no curtain: it is there as the scene appears.
    askQuestion();
  }

  void FSCreen_FadeEvent(VyrUtils::Visual::FadeScreen::FadeScreen&, VyrUtils::Visual::FadeScreen::FadeState state) {
    using VyrUtils::Visual::FadeScreen::FadeState;
    if (state == FadeState::VISIBLE) atCurtainBlack();
    if (state == FadeState::INVISIBLE) atCurtainCleared();
  }

  void RoundGame_ParticleSystemDone(events::ParticleSystemEvent&) { questionDone(); }

  // The relisten button's handler; a clip still playing is not started over.
  void DoRelisten(platform::SceneObject*, events::MouseEventType type) {
    if (!RoundPattern::acceptsClick(type, canClick) || !playingClip) return;
    if (!sManager->IsPlaying(playingClip)) playingClip->Play();
  }

  void ResetMascot() {
    if (auto* face = mascot()) RoundPattern::showFace(*face, RoundPattern::NEUTRAL);
  }

 protected:
  // Pointer components on the pieces and the randomizers; the sounds and the curtain exist by then.
  virtual void setUpPieces() {}
  // Draws and shows one question; playingClip is the one to speak it.
  virtual void layOutQuestion() = 0;
  // The last question's spawned pieces go, moved ones go back, before the next is laid out.
  virtual void clearQuestion() {}
  // Registered on "VOICE" at start, into spokenSoundClips in the same order.
  virtual std::vector<std::shared_ptr<platform::AudioClip>> spokenClips() const { return {}; }
  // Child 0 neutral, 1 happy, 2 sad; none where the game has no mascot.
  virtual VyrUtils::Visual::ObjectSequence* mascot() const { return nullptr; }
  // Fully black: the change of question is never seen.
  virtual void atCurtainBlack() { nextQuestion(); }
  // Clear again: the child may tap, unless the game ended behind the curtain.
  virtual void atCurtainCleared() {
    if (!this->gameIsDead) canClick = true;
  }

  // Tracking games count each wrong answer once per question; the others every tap.
  bool tracksWrongAnswers = true;
  bool resetsSounds = true;
  // Without a curtain the next question follows the stars at once.
  bool usesCurtain = true;
  // The name the sad face's reset runs under, so a later wrong answer can cancel it.
  std::string mascotResetName = "ResetMascot";

  void askQuestion() {
    layOutQuestion();
    if (tracksWrongAnswers) this->RegisterQuestion(false);
  }

  void speak(std::shared_ptr<VyrUtils::Sound::SoundClip> clip) {
    playingClip = std::move(clip);
    if (playingClip) playingClip->Play();
  }

  // A good answer: its own part, then the stars at `starsAt` (the world origin unless the game
  // shows them at the answer); the next question or the win follows when they are done.
  void goodAnswer(const AnswerType& answer, platform::Vec3 starsAt = {}) {
    answeredWell(answer);
    showStars(starsAt);
  }

  // The answer's part of a good answer: taps closed, the log, the good sound, the happy face and
  // the answer registered. A game that shows its stars later or elsewhere calls showStars then.
  void answeredWell(const AnswerType& answer) {
    canClick = false;
    RoundPattern::log(goodLog, this);
    GoodFXSoundClip->Play();
    if (auto* face = mascot()) RoundPattern::showFace(*face, RoundPattern::HAPPY);
    if (tracksWrongAnswers) this->RegisterAnswer(true, answer);
  }

  // The stars' part: when they are done the question is; content without stars goes on at once
  // rather than stall.
  void showStars(platform::Vec3 starsAt = {}) {
    if (!starsFX) {
      questionDone();
      return;
    }
    auto& stars = RoundPattern::spawnStars(*starsFX, starsAt, this->transform().rotation());
    stars.ParticleSystemDone.subscribe(this, &RoundGame::RoundGame_ParticleSystemDone);
  }

  // True when the answer cost a life and the game goes on; a repeat in a tracking game costs
  // nothing, and the last life ends the game at once, without the wrong sound.
  bool wrongAnswer(const AnswerType& answer) {
    if (tracksWrongAnswers && !this->IsUniqueBadAnswer(answer)) return false;
    if (!RoundPattern::wrongAnswer(*this, lifeHUD.get(), *BadFXSoundClip, badLog, mascot(), mascotResetName,
                                   [this] { ResetMascot(); })) {
      canClick = false;
      this->die(0);
      return false;
    }
    if (tracksWrongAnswers) this->RegisterAnswer(false, answer);
    return true;
  }

  // toAsk cut to the questions the content can tell apart, with a warning.
  void clampToAsk(int32_t limit) { toAsk = RoundPattern::clampToContent(toAsk, limit, "toAsk", this); }
  // Runs a question's draws before anything changes; false when a randomizer ran out, and then
  // the game has ended won.
  bool drawOrWin(const std::function<void()>& draws) {
    return RoundPattern::drawOrEnd(
        draws,
        [this] {
          canClick = false;
          this->die(1);
        },
        this);
  }

  // The last question's pieces go and the next one is laid out, the mascot back to neutral.
  void nextQuestion() {
    ResetMascot();
    clearQuestion();
    askQuestion();
  }

  int32_t asked = 0;
  bool canClick = true;
  platform::Ref<VyrUtils::Visual::FadeScreen::FadeScreen> FSCreen;
  std::shared_ptr<VyrUtils::Sound::SoundManager> sManager;
  std::shared_ptr<VyrUtils::Sound::SoundClip> GoodFXSoundClip;
  std::shared_ptr<VyrUtils::Sound::SoundClip> BadFXSoundClip;
  std::vector<std::shared_ptr<VyrUtils::Sound::SoundClip>> spokenSoundClips;
  // The current question's spoken clip, for the relisten button.
  std::shared_ptr<VyrUtils::Sound::SoundClip> playingClip;

 private:
  void questionDone() {
    asked += 1;
    if (asked >= toAsk) {
      if (logsEndBeforeDie) RoundPattern::log(endLog, this);
      this->die(1);
      if (!logsEndBeforeDie) RoundPattern::log(endLog, this);
    } else if (FSCreen) {
      RoundPattern::fadeBetweenQuestions(*FSCreen);
    } else {
      nextQuestion();
      canClick = true;
    }
  }
};

}  // namespace gamekit
