/*
 * The game runs in two nested loops. Within a level, GetCell asks for the next path cell and
 * OnWayCellClick advances until the end is reached. Then walk, walked and levelDone follow one
 * another through the tween and star callbacks. Between levels the curtain takes over: its fade
 * events show the next level while the screen is covered and reopen clicking once it is clear.
 */
#include "src/games/game18/SeasonsGame.h"

#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "src/common/collections/ArrayUtils.h"
#include "src/common/components/GetOrAddComponent.h"
#include "src/common/logging/VYRLogger.h"
#include "src/events/MouseEventSystem.h"
#include "src/gamekit/RoundPattern.h"
#include "src/games/game18/WayCellMouseEventSystem.h"

namespace Games::Game18 {

using gamekit::RoundPattern;
using VyrUtils::Common::Logging::VYRLogger;
using VyrUtils::Visual::FadeScreen::FadeScreen;
using VyrUtils::Visual::FadeScreen::FadeState;

namespace {

// In a row of five children, the cell with sibling index 4 is at the end. A cell without a parent
// never is.
bool endsAtRowEnd(const WayCell& cell) {
  const platform::Transform* row = cell.transform().parent();
  return row && cell.transform().siblingIndex() == row->childCount() - 1;
}

}  // namespace

void SeasonsGame::start() {
  auto sounds = RoundPattern::setUpSounds(goodFXClip, badFXClip);
  sManager = sounds.sManager;
  GoodFXSoundClip = sounds.GoodFXSoundClip;
  BadFXSoundClip = sounds.BadFXSoundClip;
  if (Clips.size() < static_cast<size_t>(ARROW_TYPES))
    VYRLogger::LogWarning("Only " + std::to_string(Clips.size()) + " of " + std::to_string(ARROW_TYPES) +
                              " direction clips; the others are not spoken.",
                          this);
  if (!Clips.empty()) SoundClips = sManager->addSounds(Clips, VyrUtils::Sound::SoundManager::VOICE);
  FSCreen = &RoundPattern::createCurtain();
  FSCreen->FadeEvent.subscribe(this, &SeasonsGame::FSCreen_FadeEvent);
  checkLevels();
  if (gridWayLevels.empty()) {
    VYRLogger::LogError("No level to play.", this);
    canClick = false;
    return;
  }
  // Built after checkLevels, so that drawn indices fit the levels that remain.
  levelRandom.emplace(gridWayLevels, false);
  seasonRandom.emplace(seasonSequence->children, true);
  if (relistenButton)
    common::GetOrAddComponent<events::MouseEventSystem>(*relistenButton)
        .MouseEvent.subscribe(this, &SeasonsGame::DoRelisten);
  // Needs at least one level, which the check above ensures: with none, the clamp's upper bound
  // would be -1, below its lower one.
  clampToAsk();
  // The first level appears without a fade, so the two steps that FSCreen_FadeEvent takes for
  // later levels are called directly.
  ShowLevel();
  GetCell();
}

void SeasonsGame::checkLevels() {
  std::erase_if(gridWayLevels, [this](const platform::Ref<GridWay>& level) {
    if (!level) return true;
    const std::string name = level->sceneObject().name();
    // The first cell is given as the start, so a path needs a second one to leave anything to tap.
    if (level->wayCells.size() < 2 ||
        std::any_of(level->wayCells.begin(), level->wayCells.end(), [](auto& c) { return !c; })) {
      VYRLogger::LogError("The path of " + name + " needs at least two cells; the level is left out.", this);
      return true;
    }
    if (!endsAtRowEnd(*level->wayCells.back()))
      VYRLogger::LogError("The path of " + name + " does not end at a row end; it finishes on its last cell.", this);
    return false;
  });
}

void SeasonsGame::clampToAsk() {
  // Random play refills its draws and may repeat levels, so their number sets no limit.
  if (randomLevels) return;
  const int32_t levels = static_cast<int32_t>(gridWayLevels.size());
  currentLevelIndex = std::clamp<int32_t>(currentLevelIndex, 0, levels - 1);
  // Starting at index 2 of five levels leaves three to play.
  toAsk = RoundPattern::clampToContent(toAsk, levels - currentLevelIndex, "toAsk", this);
}

void SeasonsGame::ShowLevel() {
  // Mixed only once: another shuffle between levels would move levels already played back into the
  // range still ahead.
  if (mixLevels && !levelsMixed) {
    common::ArrayUtils::randomize(gridWayLevels);
    levelsMixed = true;
  }
  if (randomLevels) {
    // Refilled when every level has been drawn, so toAsk may exceed the number of levels. The draw
    // replaces the index that levelDone has advanced.
    if (!levelRandom->randomRule->hasNumbersLeft()) levelRandom->randomRule->Reset();
    currentLevelIndex = levelRandom->getRandom(*levelRandom->randomRule);
  }
  if (_grid) _grid->sceneObject().setActive(false);
  SpawnedArrows.clear();
  currentCellIndex = 0;

  _grid = gridWayLevels[static_cast<size_t>(currentLevelIndex)];
  _grid->sceneObject().setActive(true);
  currentLevelWay = _grid->wayCells;

  for (auto& cell : *_grid) {
    if (!cell) continue;
    cell->setCurrentChildIndex(WayCell::PLAIN);
    cell->used = false;
    // The component marks a cell as already wired. Without this test, a level shown again would
    // subscribe twice and handle each tap two times.
    if (!cell->getComponent<WayCellMouseEventSystem>())
      cell->sceneObject().addComponent<WayCellMouseEventSystem>().MouseEvent.subscribe(this,
                                                                                       &SeasonsGame::OnWayCellClick);
  }
  WayCell& first = *currentLevelWay.front();
  first.setCurrentChildIndex(WayCell::VISITED);
  // The start cell is given, so tapping it is ignored rather than punished.
  first.used = true;
  placeArrow(first);

  const int season = seasonRandom->getRandom(*seasonRandom->randomRule);
  seasonSequence->setCurrentChildIndex(season);
  // The same index dresses the character for the season, so both sequences must list the seasons
  // in the same order.
  character->setCurrentChildIndex(season);

  const platform::Vec3 from = first.transform().position();
  const platform::Vec3 to = currentLevelWay.back()->transform().position();
  character->transform().setPosition({from.x - OFF_PATH, from.y, 0});
  seasonSequence->transform().setPosition({to.x + OFF_PATH, to.y, 0});
  GetExit();
}

void SeasonsGame::GetExit() {
  for (int r = 0; r < _grid->rows(); ++r) {
    GridWayCellArray& row = (*_grid)[r];
    // The last cell of every row becomes an exit, whether or not the path uses it. Empty rows and
    // empty end places are skipped.
    if (row.Length() > 0 && row[row.Length() - 1]) row[row.Length() - 1]->isExitCell = true;
  }
}

void SeasonsGame::placeArrow(WayCell& cell) {
  auto& placed = platform::instantiate(*arrowTemplate, cell.transform().position(), transform().rotation());
  placed.setCurrentChildIndex(static_cast<int>(cell.cellArrowType));
  SpawnedArrows.emplace_back(&placed);
  placed.transform().setParent(&cell.transform());
}

void SeasonsGame::GetCell() {
  RegisterQuestion(false);
  // currentCellIndex is the last cell reached, so the one asked for lies one further: 1 right
  // after the start.
  const size_t next = static_cast<size_t>(currentCellIndex) + 1;
  if (next >= currentLevelWay.size()) return;
  nextCell = currentLevelWay[next];
  currentAskedArrowType = nextCell->cellArrowType;
  arrow->setCurrentChildIndex(static_cast<int>(currentAskedArrowType));
  speak(currentAskedArrowType);
}

void SeasonsGame::speak(ArrowType type) {
  const size_t index = static_cast<size_t>(type);
  // Clips follow the order of ArrowType. With only two of them, RIGHT and LEFT are spoken, while
  // UP, index 2, stays silent.
  if (index < SoundClips.size() && SoundClips[index]) SoundClips[index]->Play();
}

void SeasonsGame::DoRelisten(platform::SceneObject*, events::MouseEventType type) {
  if (!RoundPattern::acceptsClick(type, canClick)) return;
  const size_t index = static_cast<size_t>(currentAskedArrowType);
  if (index < SoundClips.size() && SoundClips[index] && !sManager->IsPlaying(SoundClips[index]))
    SoundClips[index]->Play();
}

void SeasonsGame::OnWayCellClick(WayCell* target, events::MouseEventType type) {
  // Cells already visited are ignored, so tapping back along the path costs nothing.
  if (!RoundPattern::acceptsClick(type, canClick) || !target || target->used) return;
  // The direction alone is not enough: another cell with the same arrow is still wrong, as only
  // the next cell of the path counts.
  if (target != nextCell.get() || !target->isWayCell || target->cellArrowType != currentAskedArrowType) {
    TakeLife(target);
    return;
  }
  target->setCurrentChildIndex(WayCell::VISITED);
  placeArrow(*target);
  VYRLogger::Log("GOOD!", this);
  RegisterAnswer(true, target);
  target->used = true;
  // Must precede GetCell, which looks one cell past this index.
  currentCellIndex += 1;
  // A path that stops short of its row end still finishes on its last cell.
  const bool atEnd = target->isExitCell || target == currentLevelWay.back().get();
  if (!atEnd) {
    GetCell();
    return;
  }
  // Stays closed through walk, stars and fade, until the curtain is invisible again.
  canClick = false;
  VYRLogger::Log("MATCH DONE!", this);
  walk();
}

void SeasonsGame::walk() {
  for (auto& placed : SpawnedArrows)
    if (placed) platform::destroy(placed->sceneObject());
  SpawnedArrows.clear();
  std::vector<platform::Vec3> points;
  for (auto& cell : currentLevelWay) points.push_back(cell->transform().position());
  // One step fewer than cells: five cells make four steps, 2 seconds in all.
  const double duration = points.empty() ? 0 : static_cast<double>(points.size() - 1) * STEP_SECONDS;
  VYRLogger::Log(duration, this);
  // The callback holds a reference it can test, in case the tween ends after the game object is
  // gone.
  platform::Ref<SeasonsGame> self = this;
  platform::tweenPath(character->transform(), points, duration).setEase(platform::Ease::LINEAR).onComplete([self] {
    if (self) self->walked();
  });
}

void SeasonsGame::walked() {
  GoodFXSoundClip->Play();
  if (!starsFX) {
    // Content without stars goes on at once rather than stall.
    levelDone();
    return;
  }
  RoundPattern::spawnStars(*starsFX, {}, transform().rotation())
      .ParticleSystemDone.subscribe(this, &SeasonsGame::SeasonsGame_ParticleSystemDone);
}

void SeasonsGame::SeasonsGame_ParticleSystemDone(events::ParticleSystemEvent&) { levelDone(); }

void SeasonsGame::levelDone() {
  asked += 1;
  // Counts finished levels, this one included: with toAsk at 3, the third gives 3 < 3 and ends the
  // game.
  if (asked < toAsk) {
    // Advanced before the fade, because ShowLevel reads it as soon as the curtain covers the
    // screen.
    currentLevelIndex += 1;
    RoundPattern::fadeBetweenQuestions(*FSCreen);
  } else {
    die(1);
    VYRLogger::Log("END GAME!", this);
  }
}

void SeasonsGame::FSCreen_FadeEvent(FadeScreen&, FadeState state) {
  // The switch happens behind the curtain; clicks and the spoken direction wait until it has gone.
  if (state == FadeState::VISIBLE) ShowLevel();
  if (state == FadeState::INVISIBLE) {
    canClick = true;
    GetCell();
  }
}

void SeasonsGame::TakeLife(WayCell* target) {
  // Repeating a wrong tap that was already counted costs no further life.
  if (!IsUniqueBadAnswer(target)) return;
  // A false result means the game is lost: it ends with 0, where a completed game ends with 1.
  if (!RoundPattern::wrongAnswer(*this, lifeHUD.get(), *BadFXSoundClip, "BAD")) {
    canClick = false;
    die(0);
    return;
  }
  RegisterAnswer(false, target);
}

}  // namespace Games::Game18
