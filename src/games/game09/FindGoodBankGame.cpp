/*
 * Plays a spoken clue and waits for a tap on the place it belongs to; a right tap seats a
 * character there. A place and its clue share an index, and currentBank holds the one being asked.
 * The first find of a round leads straight to another clue, while the last one goes through
 * goodAnswer. The characters stay until the curtain is black, and the next round is asked only
 * once it has cleared.
 */
#include "src/games/game09/FindGoodBankGame.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Templates.h"
#include "src/common/components/GetOrAddComponent.h"
#include "src/common/logging/VYRLogger.h"
#include "src/events/MouseEventSystem.h"
#include "src/gamekit/RoundPattern.h"

namespace Games::Game9 {

using gamekit::RoundPattern;
using VyrUtils::Common::Logging::VYRLogger;
using VyrUtils::GameUtil::Randomizer;
using VyrUtils::Visual::ObjectSequence;

namespace {
bool endsWith(const std::string& text, const std::string& end) {
  // The size is tested first because the subtraction is unsigned and would wrap around for a text
  // shorter than the ending.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
}  // namespace

// The ending sets the side and a digit before an underscore sets the size, independently of each
// other. "P1_3" ends in 3 and contains "1_", so it gets x -0.35 and scale 1.1; "P2" keeps x 0 and
// scale 1.
FindGoodBankGame::Seat FindGoodBankGame::SeatFor(const std::string& placeName) {
  Seat seat{{0, 0.5f, 0}, 1.0f};
  if (endsWith(placeName, "1"))
    seat.position.x = 0.35f;
  else if (endsWith(placeName, "3"))
    seat.position.x = -0.35f;
  if (placeName.find("1_") != std::string::npos)
    seat.scale = 1.1f;
  else if (placeName.find("3_") != std::string::npos)
    seat.scale = 0.7f;
  return seat;
}

void FindGoodBankGame::setUpPieces() {
  // Only a place with its clue can be asked for; each is asked once, two a round.
  const size_t places = std::min(banks.size(), clips.size());
  if (banks.size() != clips.size())
    VYRLogger::LogError("There are " + std::to_string(banks.size()) + " places but " + std::to_string(clips.size()) +
                            " clues; asking only for the first " + std::to_string(places),
                        this);
  // The division rounds down: seven places make three rounds and one place is left over.
  clampToAsk(static_cast<int32_t>(places) / FINDS_PER_ROUND);
  // The upper bound is the last index that has both a place and a clue.
  bankRandom.emplace(0, static_cast<int>(places) - 1, false);
  if (charactersTemplate) characterRandomm.emplace(charactersTemplate->children, true);
  for (auto& bank : banks)
    if (bank)
      common::GetOrAddComponent<events::MouseEventSystem>(*bank).MouseEvent.subscribe(this,
                                                                                      &FindGoodBankGame::OnBankClick);
  if (relistenButton)
    common::GetOrAddComponent<events::MouseEventSystem>(*relistenButton)
        .MouseEvent.subscribe(this, &FindGoodBankGame::DoRelisten);
}

void FindGoodBankGame::layOutQuestion() { Ask(); }

void FindGoodBankGame::Ask() {
  int drawn = -1;
  // If nothing could be drawn, currentBank keeps its value and no clue starts.
  if (!drawOrWin([&] { drawn = bankRandom->getRandom(*bankRandom->randomRule); })) return;
  currentBank = drawn;
  PlayCurrentQ();
}

void FindGoodBankGame::PlayCurrentQ() {
  // An index without a clip is ignored, which covers a negative currentBank too.
  if (currentBank < 0 || currentBank >= static_cast<int>(spokenSoundClips.size())) return;
  playingClip = spokenSoundClips[static_cast<size_t>(currentBank)];
  // A clue that is still playing is left to finish rather than started again.
  if (!sManager->IsPlaying(playingClip)) playingClip->Play();
}

int FindGoodBankGame::bankIndex(const platform::SceneObject* place) const {
  for (size_t i = 0; i < banks.size(); ++i)
    if (banks[i].get() == place) return static_cast<int>(i);
  // No place has this index, so an object outside the list cannot match a drawn bank.
  return -1;
}

void FindGoodBankGame::OnBankClick(platform::SceneObject* target, events::MouseEventType type) {
  if (!RoundPattern::acceptsClick(type, canClick) || !target) return;
  if (bankIndex(target) != currentBank) {
    wrongAnswer(target);
    return;
  }
  found += 1;
  // Both finds of a round seat their character, so this comes before the two cases part.
  seatCharacter(*target);
  if (found < FINDS_PER_ROUND) {
    // The round goes on at once with the next clue, taps left on.
    RoundPattern::log(goodLog, this);
    GoodFXSoundClip->Play();
    RegisterAnswer(true, target);
    // Asked only after the answer is registered, since it replaces currentBank with the next
    // place.
    askQuestion();
    return;
  }
  goodAnswer(target);
}

void FindGoodBankGame::seatCharacter(platform::SceneObject& place) {
  if (!charactersTemplate || !characterRandomm) return;
  auto& character = platform::instantiate(*charactersTemplate);
  character.setCurrentChildIndex(characterRandomm->getRandom(*characterRandomm->randomRule));
  auto& t = character.transform();
  // The parent is set first because the position and scale below are meant relative to the place.
  t.setParent(&place.transform());
  const Seat seat = SeatFor(place.name());
  t.setLocalPosition(seat.position);
  t.setLocalScale({seat.scale, seat.scale, seat.scale});
  // Characters collects those of the whole round for removal, while spawnedCharacter is just the
  // latest.
  Characters.emplace_back(&character);
  spawnedCharacter = &character;
}

void FindGoodBankGame::atCurtainBlack() {
  // The seated characters go unseen; the next round waits until the curtain has cleared.
  for (auto& character : Characters)
    if (character) platform::destroy(character->sceneObject());
  // The latest character is normally in the list and already destroyed by the loop; the search
  // keeps it from being destroyed twice.
  if (spawnedCharacter && std::find(Characters.begin(), Characters.end(), spawnedCharacter) == Characters.end())
    platform::destroy(spawnedCharacter->sceneObject());
}

void FindGoodBankGame::atCurtainCleared() {
  canClick = true;
  // The count and the list must start empty before the question, or the first find of the new
  // round would already end it.
  found = 0;
  Characters.clear();
  askQuestion();
}

}  // namespace Games::Game9
