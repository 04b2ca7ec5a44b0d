#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "src/events/MouseEventType.h"
#include "src/gamekit/Randomizer.h"
#include "src/gamekit/RoundGame.h"
#include "src/visual/FadeScreen.h"
#include "src/visual/ObjectSequence.h"

namespace Games::Game7 {

// Initial letters: a picture is shown and named, and the child taps the circle with the letter
// the word begins with (for four pictures, its first two letters). Mipo looks on.
class MipoImageLetterGame : public gamekit::RoundGame<platform::SceneObject*> {
 public:
  // The pictures answered by their first two letters rather than one.
  static constexpr std::array<int, 4> TWO_LETTER_PICTURES{15, 31, 32, 34};
  // The letter listed right after this picture's answer is never offered beside it.
  static constexpr int NEXT_LETTER_BLOCKED_PICTURE = 31;
  static constexpr float DROP_Y = -4;
  static constexpr double DROP_SECONDS = 0.25;

  // The spoken names, each named as its picture.
  std::vector<std::shared_ptr<platform::AudioClip>> Clips;
  // Where the picture and the stars appear.
  platform::Ref<platform::SceneObject> spawnPosition;
  platform::Ref<platform::SceneObject> relistenButton;
  // Each holds its colour sequence first and its letter sequence second, the same children in
  // every circle; a letter child is named by the text it shows.
  std::vector<platform::Ref<platform::SceneObject>> answerCircle;
  // One child per picture, named by its word.
  platform::Ref<VyrUtils::Visual::ObjectSequence> imageTemplate;
  platform::Ref<VyrUtils::Visual::ObjectSequence> mipo;

  MipoImageLetterGame() {
    mascotResetName = "ResetMipo";
    badLog = "bad!";
    endLog = "GAME DONE!";
  }

  void ResetMipo() { ResetMascot(); }

  // What the picture at `index` named `word` is answered by: its first character, or its first
  // two for the two-letter pictures. A character is a code point, so "Ș" is one.
  static std::string answerOf(const std::string& word, int index);
  static VyrUtils::Visual::ObjectSequence* colourOf(const platform::SceneObject& circle);
  static VyrUtils::Visual::ObjectSequence* lettersOf(const platform::SceneObject& circle);

  int32_t Asked() const { return asked; }
  bool CanClick() const { return canClick; }
  const std::string& AskString() const { return askString; }
  VyrUtils::Visual::ObjectSequence* SpawnedImage() const { return spawnedImage.get(); }
  VyrUtils::Visual::FadeScreen::FadeScreen* Curtain() const { return FSCreen.get(); }

 protected:
  void setUpPieces() override;
  void layOutQuestion() override { DoAsk(); }
  void clearQuestion() override;
  std::vector<std::shared_ptr<platform::AudioClip>> spokenClips() const override { return Clips; }
  VyrUtils::Visual::ObjectSequence* mascot() const override { return mipo.get(); }

 private:
  void DoAsk();
  void OnAnswerCircleClick(platform::SceneObject* target, events::MouseEventType type);
  static void drop(platform::SceneObject& circle);

  std::optional<VyrUtils::GameUtil::Randomizer> imageRandom;
  platform::Ref<VyrUtils::Visual::ObjectSequence> spawnedImage;
  std::string askString;
};

}  // namespace Games::Game7
