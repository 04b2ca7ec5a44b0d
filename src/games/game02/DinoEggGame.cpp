/*
 * Plays rounds in which every egg of one asked kind must be marked. ShowLevel plans a whole
 * question, spawns the eggs and speaks the request; taps then toggle borders, which are the only
 * record of the child's choice. DoCheck compares those borders with isGoodEgg, and an exact match
 * starts OpenEggs, which hands over to HideAllEggs. That routine counts the round and either fades
 * to the next question or ends the game.
 */
#include "src/games/game02/DinoEggGame.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "src/common/collections/ArrayUtils.h"
#include "src/common/components/GetOrAddComponent.h"
#include "src/common/logging/VYRLogger.h"
#include "src/events/MouseEventSystem.h"
#include "src/events/SequenceMouseEvent.h"
#include "src/gamekit/RoundPattern.h"

namespace Games::Game2 {

using gamekit::RoundPattern;
using VyrUtils::Common::Logging::VYRLogger;
using VyrUtils::GameUtil::Randomizer;
using VyrUtils::Visual::ObjectSequence;

DinoEggGame::DinoEggGame() {
  // Every check counts, and the end line comes before the outro.
  tracksWrongAnswers = false;
  badLog = "BAD....Has unselected good eggs!";
  logsEndBeforeDie = true;
}

int DinoEggGame::kindCount() const { return static_cast<int>(eggTemplate->children.size()); }

void DinoEggGame::setUpPieces() {
  // Each question uses up one kind from eggTypeRandom, which is built once per game, so there can
  // be no more rounds than kinds.
  rounds = RoundPattern::clampToContent(rounds, kindCount(), "rounds", this);
  eggTypeRandom.emplace(eggTemplate->children, false);
  if (checkButton)
    common::GetOrAddComponent<events::MouseEventSystem>(*checkButton).MouseEvent.subscribe(this, &DinoEggGame::DoCheck);
  if (relistenButton)
    common::GetOrAddComponent<events::MouseEventSystem>(*relistenButton)
        .MouseEvent.subscribe(this, &DinoEggGame::DoRelisten);
}

void DinoEggGame::layOutQuestion() { ShowLevel(); }

// Only the opened eggs are left for this step, because OpenEggs and HideAllEggs have already
// destroyed the closed ones.
void DinoEggGame::clearQuestion() {
  for (auto& open : spawnedOpenEggs)
    if (open) platform::destroy(open->sceneObject());
}

void DinoEggGame::ShowLevel() {
  // Everything is drawn first: a randomizer that runs out ends the game before the screen changes.
  int kind = 0;
  std::vector<PlannedEgg> plan;
  const bool drawn = drawOrWin([&] {
    kind = eggTypeRandom->getRandom(*eggTypeRandom->randomRule);
    // The upper bound is excluded: 2 and 5 give 2, 3 or 4 good eggs.
    const int goodEggs = platform::Random::range(goodEggsMin, goodEggsMax);

    Randomizer wrongKinds(eggTemplate->children, false);
    // Blocking the asked kind keeps a wrong egg from looking like a good one. The block is set
    // again after each reset below for the same reason.
    wrongKinds.randomRule->addBlock(kind);
    std::vector<Randomizer> variants;
    for (int k = 0; k < kindCount(); ++k) {
      auto* pictures = eggTemplate->GetSavedComponentAt<ObjectSequence>(k);
      // One randomizer per kind, over that kind's own picture indices. A kind without a saved
      // sequence gets the single index 0.
      variants.emplace_back(0, pictures ? static_cast<int>(pictures->children.size()) - 1 : 0, true);
    }

    // A copy is shuffled, so eggsOPositions keeps its order. The first goodEggs places then take
    // the good eggs: with 4 of 9, indices 0 to 3 are good and 4 to 8 wrong, scattered over the
    // screen.
    std::vector<platform::Vec3> places = eggsOPositions;
    common::ArrayUtils::randomize(places);
    for (size_t i = 0; i < places.size(); ++i) {
      PlannedEgg egg{places[i], kind, 0, static_cast<int>(i) < goodEggs};
      if (!egg.good) {
        // The other kinds take turns, so each pair of wrong eggs shows both.
        if (!wrongKinds.randomRule->hasNumbersLeft()) {
          wrongKinds.randomRule->Reset();
          wrongKinds.randomRule->addBlock(kind);
        }
        egg.kind = wrongKinds.getRandom(*wrongKinds.randomRule);
      }
      auto& variant = variants[static_cast<size_t>(egg.kind)];
      egg.variant = variant.getRandom(*variant.randomRule);
      plan.push_back(egg);
    }
    spawnedGoodEggs = goodEggs;
  });
  // Without a full plan the asked kind and the egg lists stay as they were.
  if (!drawn) return;

  currentSelectedEggType = kind;
  spawnedEggs.clear();
  spawnedOpenEggs.clear();
  for (const PlannedEgg& planned : plan) {
    auto& egg = platform::instantiate(*eggTemplate, planned.at, platform::Quat::identity());
    egg.isGoodEgg = planned.good;
    // The kind has to be set before the pictures are fetched, since GetCurrentSavedComponent
    // answers for the child that is current.
    egg.setCurrentChildIndex(planned.kind);
    egg.sceneObject().addComponent<events::SequenceMouseEvent>().MouseEvent.subscribe(this, &DinoEggGame::OnEggClick);
    if (auto* pictures = egg.GetCurrentSavedComponent<ObjectSequence>())
      pictures->setCurrentChildIndex(planned.variant);
    spawnedEggs.emplace_back(&egg);
  }

  // A kind without a clip is reported, and the question still goes on without its voice.
  if (kind < static_cast<int>(spokenSoundClips.size()))
    speak(spokenSoundClips[static_cast<size_t>(kind)]);
  else
    VYRLogger::LogError("No spoken request for egg kind " + std::to_string(kind), this);
  logAskedKind();
}

void DinoEggGame::logAskedKind() {
  auto* kind = eggTemplate->children[static_cast<size_t>(currentSelectedEggType)].get();
  VYRLogger::Log("Asking for: " + (kind ? kind->name() : std::string()), this);
}

void DinoEggGame::OnEggClick(ObjectSequence* target, events::MouseEventType type) {
  if (!RoundPattern::acceptsClick(type, canClick)) return;
  auto* egg = dynamic_cast<DinoEgg*>(target);
  if (!egg) return;
  if (egg->selected())
    egg->HideBorder();
  else
    egg->ShowBorder();
}

// One egg out of place fails the whole check: with three good eggs, marking two of them fails, and
// so does marking all three plus a wrong one.
void DinoEggGame::DoCheck(platform::SceneObject*, events::MouseEventType type) {
  if (!RoundPattern::acceptsClick(type, canClick)) return;
  const auto eggs = platform::findObjectsOfType<DinoEgg>();
  bool exact = true;
  for (auto* egg : eggs)
    if (egg->isGoodEgg != egg->selected()) exact = false;
  if (!exact) {
    // The marks are wiped only when wrongAnswer returns true; otherwise the borders stay as the
    // child left them.
    if (wrongAnswer(0))
      for (auto* egg : eggs) egg->HideBorder();
    return;
  }
  answeredWell(0);
  if (starsFX)
    RoundPattern::spawnStars(*starsFX, checkButton ? checkButton->transform().position() : platform::Vec3{},
                             platform::Quat::identity());
  startRoutine(OpenEggs());
}

void DinoEggGame::DoRelisten(platform::SceneObject*, events::MouseEventType type) {
  if (!RoundPattern::acceptsClick(type, canClick)) return;
  // A request that is still playing is not started again, so quick taps do not overlap it.
  if (playingClip && !sManager->IsPlaying(playingClip)) sManager->Play(playingClip);
  logAskedKind();
}

platform::Routine DinoEggGame::OpenEggs() {
  // The eggs are held as references and tested again on each turn, because the routine sleeps
  // between them and an egg may be gone by then.
  std::vector<platform::Ref<DinoEgg>> eggs;
  for (auto* egg : platform::findObjectsOfType<DinoEgg>()) eggs.emplace_back(egg);
  for (auto& egg : eggs) {
    if (!egg || !egg->isGoodEgg) continue;
    // The position is copied first, as the stars and the open egg need it and the egg itself is
    // destroyed below.
    const platform::Vec3 at = egg->transform().position();
    if (starsFX) RoundPattern::spawnStars(*starsFX, at, platform::Quat::identity());
    if (openEggTemplate)
      spawnedOpenEggs.emplace_back(&platform::instantiate(*openEggTemplate, at, platform::Quat::identity()));
    platform::destroy(egg->sceneObject());
    co_yield platform::waitForSeconds(OPEN_STEP);
  }
  // Three good eggs take 3 × 0.1 s plus this 1 s before the hiding starts.
  co_yield platform::waitForSeconds(OPEN_PAUSE);
  startRoutine(HideAllEggs());
}

platform::Routine DinoEggGame::HideAllEggs() {
  co_yield platform::waitForSeconds(HIDE_PAUSE);
  for (auto& egg : spawnedEggs) {
    if (egg) {
      if (poofFX) platform::instantiate(*poofFX, egg->transform().position(), transform().rotation());
      platform::destroy(egg->sceneObject());
    }
    // The pause also runs for entries whose egg was already opened, so nine entries take about 0.9
    // s however many were good.
    co_yield platform::waitForSeconds(HIDE_STEP);
  }
  co_yield platform::waitForEndOfFrame();
  // Counted only once the screen is empty. With three rounds, 1 and 2 lead to a fade and 3 ends
  // the game.
  currentRound += 1;
  if (currentRound < rounds) {
    RoundPattern::fadeBetweenQuestions(*FSCreen);
  } else {
    RoundPattern::log(endLog, this);
    die(1);
  }
}

}  // namespace Games::Game2
