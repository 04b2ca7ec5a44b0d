/*
 * Deals six cards as three pairs and judges them two at a time. OnShapeClick turns a card, says
 * its word and remembers it; the second card closes the taps and starts ShowSelected, which turns
 * both back or locks them. After the third pair the routine ends the game or starts a fade, and
 * FSCreen_FadeEvent resets and deals the cards again behind the curtain. The flag canClick and the
 * two selected references carry the state between these steps.
 */
#include "src/games/game03/MemoryShapeGame.h"

#include <array>

#include "platform/core/Math.h"
#include "platform/core/Templates.h"
#include "src/common/collections/ArrayUtils.h"
#include "src/common/logging/VYRLogger.h"
#include "src/gamekit/RoundPattern.h"
#include "src/games/game03/MemoryClickableShapeMouseEvent.h"

namespace Games::Game3 {

using gamekit::RoundPattern;
using VyrUtils::Common::Logging::VYRLogger;
using VyrUtils::Sound::SoundManager;
using VyrUtils::Visual::ObjectSequence;
using VyrUtils::Visual::FadeScreen::FadeScreen;
using VyrUtils::Visual::FadeScreen::FadeState;

void MemoryShapeGame::start() {
  // The sounds of the scene before stay registered.
  sManager = SoundManager::getInstance();
  // This sound sits on a layer apart from the words, so sayWord can silence the voices without
  // cutting it off.
  matchSound = sManager->addSound(matchClip, SoundManager::SFX);
  allWordSounds = sManager->addSounds(allWords, SoundManager::VOICE);

  if (shapes.size() != 2 * TO_FOUND || !shapes.front() || !shapes.front()->shapeSet) {
    VYRLogger::LogError("The memory game needs " + std::to_string(2 * TO_FOUND) + " cards with their shapes, not " +
                            std::to_string(shapes.size()),
                        this);
    // With the wrong cards nothing further is set up, and closed taps keep the handlers from
    // working on an unprepared game.
    canClick = false;
    return;
  }
  const auto kinds = static_cast<int32_t>(shapes.front()->shapeSet->children.size());
  // Each round uses up three kinds, so 10 kinds allow 10 / 3 = 3 rounds.
  rounds = RoundPattern::clampToContent(rounds, kinds / TO_FOUND, "rounds", this);
  shapeChildRandom.emplace(shapes.front()->shapeSet->children, false);

  FSCreen = &RoundPattern::createCurtain();
  FSCreen->FadeEvent.subscribe(this, &MemoryShapeGame::FSCreen_FadeEvent);
  for (auto& card : shapes)
    if (card)
      card->sceneObject().addComponent<MemoryClickableShapeMouseEvent>().MouseEvent.subscribe(
          this, &MemoryShapeGame::OnShapeClick);
  ShowLevel();
}

void MemoryShapeGame::ShowLevel() {
  std::array<int, TO_FOUND> kinds{};
  const bool drawn = RoundPattern::drawOrEnd(
      [&] {
        for (int& kind : kinds) kind = shapeChildRandom->getRandom(*shapeChildRandom->randomRule);
      },
      [this] {
        // Too few kinds left means no further deal: taps close and the game ends with the cards
        // untouched.
        canClick = false;
        die(1);
      },
      this);
  if (!drawn) return;

  // Only the order of the references changes; the cards keep their places on screen, so the pairs
  // fall at random spots.
  common::ArrayUtils::randomize(shapes);
  // The first three cards take picture 0 of a kind each, the other three picture 1 of the same.
  for (size_t i = 0; i < shapes.size(); ++i) {
    ClickableShape* card = shapes[i].get();
    if (!card || !card->shapeSet) continue;
    // Cards 1 and 4 both get kinds[1], card 1 with picture 0 and card 4 with picture 1.
    const int kind = kinds[i % TO_FOUND];
    card->shapeSet->setCurrentChildIndex(kind);
    if (auto* pictures = card->shapeSet->GetSavedComponentAt<ObjectSequence>(kind))
      pictures->setCurrentChildIndex(i < TO_FOUND ? 0 : 1);
  }
}

// A pair is matched by kind and not by picture, since its two pictures differ. A card without a
// shape set yields -1.
int MemoryShapeGame::kindOf(const ClickableShape& card) {
  return card.shapeSet ? static_cast<int>(card.shapeSet->CurrentChildIndex()) : -1;
}

std::optional<std::string> MemoryShapeGame::wordOf(ClickableShape& card) const {
  auto* pictures = card.shapeSet ? card.shapeSet->GetCurrentSavedComponent<ObjectSequence>() : nullptr;
  auto* picture = pictures ? pictures->CurrentChild() : nullptr;
  if (!picture) {
    VYRLogger::LogError("Card " + card.sceneObject().name() + " shows no picture to name", this);
    return std::nullopt;
  }
  const std::string& name = picture->name();
  // For "3_aHouse_1" the part between the underscores is "aHouse", and dropping its first
  // character leaves "House". Without a second underscore the part runs to the end of the name.
  const size_t split = name.find('_');
  const std::string part =
      split == std::string::npos ? std::string() : name.substr(split + 1, name.find('_', split + 1) - split - 1);
  if (part.size() < 2) {
    VYRLogger::LogError("Picture " + name + " names no word after \"_\" and one character", this);
    return std::nullopt;
  }
  return part.substr(1);
}

void MemoryShapeGame::sayWord(ClickableShape& card) {
  // Earlier words are stopped before the lookup, so they fall silent even when this card turns out
  // to have no word.
  for (auto& sound : sManager->getAudibleSoundsByLayer(SoundManager::VOICE)) sound->Stop();
  const auto word = wordOf(card);
  if (!word) return;
  for (auto& clip : allWordSounds)
    if (clip && clip->Name() == *word) {
      sManager->Play(clip);
      return;
    }
  VYRLogger::LogError("No spoken word \"" + *word + "\"", this);
}

void MemoryShapeGame::OnShapeClick(ClickableShape* target, events::MouseEventType type) {
  if (!RoundPattern::acceptsClick(type, canClick) || !target || target->isLocked) return;
  // The card already turned in this try.
  if (target == firstSelected.get()) return;
  target->Show();
  sayWord(*target);
  if (!firstSelected) {
    firstSelected = target;
    return;
  }
  secondSelected = target;
  // Taps stay closed until the pair is judged, so no third card can be turned meanwhile.
  canClick = false;
  startRoutine(ShowSelected(kindOf(*firstSelected), kindOf(*secondSelected)));
}

platform::Routine MemoryShapeGame::ShowSelected(int left, int right) {
  // Gives the second card time to show: the default 0.25 s equals the time its cover takes to
  // lift.
  co_yield platform::waitForSeconds(showDuration);
  if (left != right) {
    VYRLogger::Log("BAD!", this);
    if (firstSelected) firstSelected->Hide();
    if (secondSelected) secondSelected->Hide();
    // Both references must be empty before taps reopen, or the next card would be taken as the
    // second of this pair.
    firstSelected = nullptr;
    secondSelected = nullptr;
    canClick = true;
    co_return;
  }

  found += 1;
  VYRLogger::Log("GOOD!", this);
  for (auto* card : {firstSelected.get(), secondSelected.get()}) {
    if (!card) continue;
    // A locked card ignores taps and stays face up until ResetShape.
    card->Freeze();
    if (starsFX) RoundPattern::spawnStars(*starsFX, card->transform().position(), transform().rotation());
  }
  if (matchSound) matchSound->Play();
  firstSelected = nullptr;
  secondSelected = nullptr;
  if (found < TO_FOUND) {
    canClick = true;
    co_return;
  }

  VYRLogger::Log("Match Done!", this);
  // Reset here for the next deal; taps remain closed through the pause that follows.
  found = 0;
  co_yield platform::waitForSeconds(showDuration);
  // With two rounds, 1 leads to a fade and 2 ends the game.
  currentRound += 1;
  if (currentRound >= rounds) {
    die(1);
    co_return;
  }
  // Every card is locked until black, so the taps let in now find nothing to turn.
  RoundPattern::fadeBetweenQuestions(*FSCreen);
  canClick = true;
}

// The cards are turned back and dealt anew only while the curtain covers them, so the child does
// not see the pictures change.
void MemoryShapeGame::FSCreen_FadeEvent(FadeScreen&, FadeState state) {
  if (state == FadeState::VISIBLE) {
    for (auto& card : shapes)
      if (card) card->ResetShape();
    ShowLevel();
  }
  if (state == FadeState::INVISIBLE) canClick = true;
}

}  // namespace Games::Game3
