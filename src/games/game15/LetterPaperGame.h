#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Sprite.h"
#include "src/events/MouseEventType.h"
#include "src/gamekit/Randomizer.h"
#include "src/gamekit/RoundGame.h"
#include "src/visual/ObjectSequence.h"

namespace Games::Game15 {

// Letter papers: every paper shows a different letter, a voice says one and the child taps its
// paper. A found paper turns and stays found, and the next letter is said at once. The answer is
// the tapped paper.
class LetterPaperGame : public gamekit::RoundGame<platform::SceneObject*> {
 public:
  static constexpr const char* RESET_MOUTH = "ResetMouth";

  // The found picture of each paper, in paper order.
  std::vector<std::shared_ptr<platform::Sprite>> paperSprites;
  // The spoken letters, each named by its letter in lower case.
  std::vector<std::shared_ptr<platform::AudioClip>> LetterClips;
  std::vector<platform::Ref<platform::SceneObject>> papers;
  // The letter each paper shows, in paper order; the children are the letters, named by them.
  std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>> letters;
  platform::Ref<VyrUtils::Visual::ObjectSequence> mouseMouth;
  platform::Ref<platform::SceneObject> relistenButton;

  LetterPaperGame() {
    toAsk = 10;
    usesCurtain = false;
    badLog = "bad!";
    endLog = "END GAME !";
    mascotResetName = RESET_MOUTH;
  }

  void ResetMouth() { ResetMascot(); }

  int32_t Asked() const { return asked; }
  bool CanClick() const { return canClick; }
  // The paper asked for now; -1 before the first and after the end.
  int CurrentPaper() const { return currentPaper; }
  const std::vector<platform::Ref<platform::SceneObject>>& ClickedPapers() const { return clickedPapers; }
  // How many papers are in play: the parallel lists cut to the shortest.
  int Playable() const { return playable; }

 protected:
  void setUpPieces() override;
  void layOutQuestion() override;
  std::vector<std::shared_ptr<platform::AudioClip>> spokenClips() const override { return LetterClips; }
  VyrUtils::Visual::ObjectSequence* mascot() const override { return mouseMouth.get(); }

 private:
  void ShowLevel();
  void OnPaperClick(platform::SceneObject* target, events::MouseEventType type);
  void found(int paper);
  // The mouth goes back to neutral a second after the last tap.
  void restartMouthReset();
  std::shared_ptr<VyrUtils::Sound::SoundClip> findClip(const std::string& name) const;
  int paperIndex(const platform::SceneObject* target) const;
  // The letters the clips cannot say are left out of the deal, each with an error.
  void blockClipless();

  std::optional<VyrUtils::GameUtil::Randomizer> letterRandom;
  std::vector<platform::Ref<platform::SceneObject>> clickedPapers;
  int currentPaper = -1;
  int playable = 0;
};

}  // namespace Games::Game15
