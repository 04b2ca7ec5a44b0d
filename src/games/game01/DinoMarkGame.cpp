/*
 * Runs a round of counting questions. start prepares the sounds, randomizers and buttons, then
 * AskQ draws and shows a question, doButtonClick judges the taps, and DoGoodAnim asks the next
 * question or ends the round. canClick gates the taps: a good answer or the end of the game clears
 * it, and AskQ sets it again once the new marks are in place.
 */
#include "src/games/game01/DinoMarkGame.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Templates.h"
#include "src/common/components/GetOrAddComponent.h"
#include "src/common/logging/VYRLogger.h"
#include "src/events/MouseEventSystem.h"
#include "src/gamekit/RoundPattern.h"

namespace Games::Game1 {

using gamekit::RoundPattern;
using VyrUtils::Common::Logging::VYRLogger;

namespace {
constexpr double STARS_WAIT = 0.5;
constexpr double END_WAIT = 1.0;
}  // namespace

void DinoMarkGame::start() {
  FSCreen = &RoundPattern::createCurtain();
  auto sounds = RoundPattern::setUpSounds(goodFXClip, badFXClip);
  sManager = sounds.sManager;
  GoodFXSoundClip = sounds.GoodFXSoundClip;
  BadFXSoundClip = sounds.BadFXSoundClip;
  // Has to exist before AskQ, which dereferences it. It lasts the whole game, unlike
  // positionRandom, which is rebuilt for each question.
  dinoRandom.emplace(dino->children, false);
  for (auto& button : buttons)
    if (button)
      common::GetOrAddComponent<events::MouseEventSystem>(*button).MouseEvent.subscribe(this,
                                                                                        &DinoMarkGame::doButtonClick);
  clampToAsk();
  AskQ();
}

void DinoMarkGame::clampToAsk() {
  // Counts 8 to 10 give 10 - 8 + 1 = 3 questions, so five dinosaur kinds still give a limit of 3,
  // and two kinds lower it to 2.
  toAsk = RoundPattern::clampToContent(
      toAsk, std::min<int32_t>(MAX_MARKS - MIN_MARKS + 1, static_cast<int32_t>(dino->children.size())), "toAsk", this);
}

void DinoMarkGame::AskQ() {
  badButtons.clear();
  positionRandom.emplace(markPositions, false);
  int dinoKind = 0;
  std::vector<int> places;
  // The kind and the places are drawn into locals before the scene is touched, so a failed draw
  // returns with the old dinosaur and marks still standing.
  const bool drawn = RoundPattern::drawOrEnd(
      [&] {
        markCount = numberRandom.getRandom(*numberRandom.randomRule);
        dinoKind = dinoRandom->getRandom(*dinoRandom->randomRule);
        for (int i = 0; i < markCount; ++i) places.push_back(positionRandom->getRandom(*positionRandom->randomRule));
      },
      [this] {
        canClick = false;
        die(1);
      },
      this);
  if (!drawn) return;
  dino->setCurrentChildIndex(dinoKind);

  for (auto& mark : spawnedMarks)
    if (mark) platform::destroy(mark->sceneObject());
  spawnedMarks.clear();
  for (int place : places) {
    auto& mark =
        platform::instantiate(*markTemplate, markPositions[static_cast<size_t>(place)], platform::Quat::identity());
    // The marks take the dinosaur's own index, so their look follows its kind.
    mark.CurrentChildIndex(dino->CurrentChildIndex());
    spawnedMarks.emplace_back(&mark);
  }

  canClick = true;
  asked += 1;
  VYRLogger::Log(markCount, this);
  RegisterQuestion(false);
}

bool DinoMarkGame::isGoodButton(const platform::SceneObject& button) const {
  // The whole trailing number, so that a button 18 never answers a count of 8.
  const std::string& name = button.name();
  size_t digits = name.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
  // Compared as text: a name ending in "8" after a letter matches a count of 8, one ending in "08"
  // does not, and a name without trailing digits never does.
  return digits < name.size() && name.substr(digits) == std::to_string(markCount);
}

void DinoMarkGame::doButtonClick(platform::SceneObject* target, events::MouseEventType type) {
  if (!RoundPattern::acceptsClick(type, canClick) || !target) return;
  if (isGoodButton(*target)) {
    RegisterAnswer(true, target);
    startRoutine(DoGoodAnim(target));
    GoodFXSoundClip->Play();
    // Clearing this after startRoutine is harmless, since the routine reaches AskQ, which sets it
    // again, only after its waits.
    canClick = false;
    return;
  }
  // Asked before a life is taken and before the answer is registered below, so a button rejected
  // here costs no life.
  if (!IsUniqueBadAnswer(target)) return;
  if (lifeHUD->decreaseLifes() <= 0) {
    canClick = false;
    die(0);
    return;
  }
  badButtons.push_back(target);
  VYRLogger::Log("bad click", this);
  BadFXSoundClip->Play();
  RegisterAnswer(false, target);
}

platform::Routine DinoMarkGame::DoGoodAnim(platform::Ref<platform::SceneObject> target) {
  // The target may be gone by the time it is read, in which case the stars appear at the origin.
  RoundPattern::spawnStars(*starsFX, target ? target->transform().position() : platform::Vec3{},
                           platform::Quat::identity());
  co_yield platform::waitForSeconds(STARS_WAIT);
  // AskQ has already counted the current question: with toAsk 3, asked is 3 after the third one
  // and the game ends.
  if (asked < toAsk) {
    RoundPattern::fadeBetweenQuestions(*FSCreen);
    // Waits for the curtain so that the marks are exchanged behind it.
    co_yield platform::waitForSeconds(RoundPattern::CURTAIN_SPEED);
    AskQ();
  } else {
    co_yield platform::waitForSeconds(END_WAIT);
    VYRLogger::Log("end game good!", this);
    die(1);
  }
}

}  // namespace Games::Game1
