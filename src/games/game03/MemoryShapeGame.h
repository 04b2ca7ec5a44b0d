#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "src/events/MouseEventType.h"
#include "src/gamekit/MainGameScript.h"
#include "src/gamekit/Randomizer.h"
#include "src/games/game03/ClickableShape.h"
#include "src/sound/SoundClip.h"
#include "src/sound/SoundManager.h"
#include "src/visual/FadeScreen.h"
#include "src/visual/ParticleSystemCleaner.h"

namespace Games::Game3 {

// Memory game: six cards face down hold three pairs of shape kinds; the child turns two at a time
// and each card says its word. No lives: a mismatch only turns the two back.
class MemoryShapeGame : public Scripts::Interface::MainGameScript<int> {
 public:
  static constexpr int TO_FOUND = 3;

  platform::Ref<VyrUtils::Visual::ParticleSystemCleaner> starsFX;
  // Exactly 2 × TO_FOUND cards, their kinds in the same order.
  std::vector<platform::Ref<ClickableShape>> shapes;
  // The pause before two turned cards are judged, and before a round ends.
  float showDuration = 0.25f;
  std::shared_ptr<platform::AudioClip> matchClip;
  // Each clip named by the word it says.
  std::vector<std::shared_ptr<platform::AudioClip>> allWords;
  int32_t rounds = 0;
  int32_t currentRound = 0;

  void start() override;

  bool CanClick() const { return canClick; }
  int32_t Found() const { return found; }
  ClickableShape* FirstSelected() const { return firstSelected.get(); }
  VyrUtils::Visual::FadeScreen::FadeScreen* Curtain() const { return FSCreen.get(); }

  void OnShapeClick(ClickableShape* target, events::MouseEventType type);
  void FSCreen_FadeEvent(VyrUtils::Visual::FadeScreen::FadeScreen& target,
                         VyrUtils::Visual::FadeScreen::FadeState state);

 private:
  void ShowLevel();
  platform::Routine ShowSelected(int left, int right);
  // The word after "_" and one character in the name of the card's shown picture; none, with an
  // error, when the name holds none.
  std::optional<std::string> wordOf(ClickableShape& card) const;
  void sayWord(ClickableShape& card);
  static int kindOf(const ClickableShape& card);

  std::vector<std::shared_ptr<VyrUtils::Sound::SoundClip>> allWordSounds;
  std::optional<VyrUtils::GameUtil::Randomizer> shapeChildRandom;
  platform::Ref<ClickableShape> firstSelected;
  platform::Ref<ClickableShape> secondSelected;
  platform::Ref<VyrUtils::Visual::FadeScreen::FadeScreen> FSCreen;
  bool canClick = true;
  int32_t found = 0;
  std::shared_ptr<VyrUtils::Sound::SoundManager> sManager;
  std::shared_ptr<VyrUtils::Sound::SoundClip> matchSound;
};

}  // namespace Games::Game3
