/*
 * The public fields are the content and settings a scene supplies, and the private ones hold the
 * progress of play. start must run first, because it prepares the sounds, curtain and randomizers
 * that the event handlers rely on. After that, play moves only through those handlers and the
 * callbacks of the walk, while the getters just expose the state.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "src/events/MouseEventType.h"
#include "src/events/ParticleSystemEvent.h"
#include "src/gamekit/LifeHUD.h"
#include "src/gamekit/MainGameScript.h"
#include "src/gamekit/Randomizer.h"
#include "src/games/game18/ArrowType.h"
#include "src/games/game18/GridWay.h"
#include "src/games/game18/WayCell.h"
#include "src/sound/SoundClip.h"
#include "src/sound/SoundManager.h"
#include "src/visual/FadeScreen.h"
#include "src/visual/ObjectSequence.h"
#include "src/visual/ParticleSystemCleaner.h"

namespace Games::Game18 {

// A hidden path through a grid: the child taps each next cell in the direction shown and spoken;
// at the exit the character walks the path to the season picture.
class SeasonsGame : public Scripts::Interface::MainGameScript<WayCell*> {
 public:
  // The walk's pace per path cell, and where the character and the picture stand off the path.
  static constexpr double STEP_SECONDS = 0.5;
  // A path starting at x = 0 puts the character at -2.25; the picture stands as far to the right
  // of the last cell.
  static constexpr float OFF_PATH = 2.25f;

  // Character, seasonSequence, arrowTemplate and arrow are used without a null check, so they must
  // be set before start.
  platform::Ref<VyrUtils::Visual::ObjectSequence> character;
  platform::Ref<VyrUtils::Visual::ObjectSequence> seasonSequence;
  // One clip per direction, in the order of ArrowType.
  std::vector<std::shared_ptr<platform::AudioClip>> Clips;
  std::shared_ptr<platform::AudioClip> goodFXClip;
  std::shared_ptr<platform::AudioClip> badFXClip;
  // Optional: without it the next level follows the walk directly.
  platform::Ref<VyrUtils::Visual::ParticleSystemCleaner> starsFX;
  // Copied onto each visited cell, whereas `arrow` is a single object that shows the direction
  // being asked.
  platform::Ref<VyrUtils::Visual::ObjectSequence> arrowTemplate;
  platform::Ref<VyrUtils::Visual::ObjectSequence> arrow;
  platform::Ref<platform::SceneObject> relistenButton;
  // start removes unplayable levels and mixLevels reorders the rest, so an index may no longer
  // match the order supplied.
  std::vector<platform::Ref<GridWay>> gridWayLevels;
  // Counts levels, not cells. Unless randomLevels is set, it is limited to the levels from
  // currentLevelIndex onwards.
  int32_t toAsk = 0;
  bool mixLevels = false;
  bool randomLevels = false;
  // Set beforehand, it chooses the first level of an ordered game; randomLevels overwrites it with
  // each draw.
  int32_t currentLevelIndex = 0;
  platform::Ref<VyrUtils::GameUtil::LifeHUD> lifeHUD;

  void start() override;

  void DoRelisten(platform::SceneObject* target, events::MouseEventType type);
  void OnWayCellClick(WayCell* target, events::MouseEventType type);
  void FSCreen_FadeEvent(VyrUtils::Visual::FadeScreen::FadeScreen& target,
                         VyrUtils::Visual::FadeScreen::FadeState state);
  void SeasonsGame_ParticleSystemDone(events::ParticleSystemEvent& target);

  int32_t Asked() const { return asked; }
  bool CanClick() const { return canClick; }
  GridWay* Grid() const { return _grid.get(); }
  WayCell* NextCell() const { return nextCell.get(); }
  ArrowType AskedArrowType() const { return currentAskedArrowType; }
  int32_t CurrentCellIndex() const { return currentCellIndex; }
  const std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>>& Arrows() const { return SpawnedArrows; }
  VyrUtils::Visual::FadeScreen::FadeScreen* Curtain() const { return FSCreen.get(); }

 private:
  void ShowLevel();
  void GetExit();
  void GetCell();
  void TakeLife(WayCell* target);
  // Paths under two cells are left out; one that ends off a row end is only reported.
  void checkLevels();
  void clampToAsk();
  void placeArrow(WayCell& cell);
  void speak(ArrowType type);
  void walk();
  void walked();
  void levelDone();

  int32_t asked = 0;
  // Null until the first ShowLevel; afterwards the one level this game has switched on.
  platform::Ref<GridWay> _grid;
  std::optional<VyrUtils::GameUtil::Randomizer> levelRandom;
  bool levelsMixed = false;
  std::vector<platform::Ref<WayCell>> currentLevelWay;
  // Position in currentLevelWay of the last cell reached, 0 being the start cell.
  int32_t currentCellIndex = 0;
  ArrowType currentAskedArrowType = ArrowType::RIGHT;
  bool canClick = true;
  platform::Ref<VyrUtils::Visual::FadeScreen::FadeScreen> FSCreen;
  std::shared_ptr<VyrUtils::Sound::SoundManager> sManager;
  // Filled from Clips and indexed by direction; it stays empty when there are no clips, so readers
  // check the bounds.
  std::vector<std::shared_ptr<VyrUtils::Sound::SoundClip>> SoundClips;
  std::shared_ptr<VyrUtils::Sound::SoundClip> GoodFXSoundClip;
  std::shared_ptr<VyrUtils::Sound::SoundClip> BadFXSoundClip;
  // The only cell whose tap is accepted as right; GetCell replaces it after each step.
  platform::Ref<WayCell> nextCell;
  // The arrows on the path so far, the start cell's included; walk destroys them before the
  // character sets off.
  std::vector<platform::Ref<VyrUtils::Visual::ObjectSequence>> SpawnedArrows;
  std::optional<VyrUtils::GameUtil::Randomizer> seasonRandom;
};

}  // namespace Games::Game18
