/*
 * Lets the child stack scoops to match the count in a picture's name. Setup parses the names,
 * blocks pictures that could not be answered and limits the number of questions to the rest. Each
 * layout draws a picture and the scoop colours, replaces the shown copy, speaks its clip and
 * empties the cone. Taps then only move `currentGlobIndex`, which is both the shown state of the
 * globe and the answer DoCheck compares with the picture's count.
 */
#include "src/games/game14/MouseIcecreamGame.h"

#include <algorithm>
#include <charconv>

#include "platform/core/Engine.h"
#include "platform/core/Templates.h"
#include "src/common/logging/VYRLogger.h"
#include "src/events/MouseEventSystem.h"
#include "src/gamekit/RoundPattern.h"

namespace Games::Game14 {

using gamekit::RoundPattern;
using VyrUtils::Common::Logging::VYRLogger;
using VyrUtils::GameUtil::Randomizer;
using VyrUtils::Visual::ObjectSequence;

std::optional<int> MouseIcecreamGame::countOf(const std::string& pictureName) {
  const std::string part = pictureName.substr(0, pictureName.find('_'));
  int count = 0;
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), count);
  // The number must fill the whole part before the underscore: "3_apple" gives 3, while "3x_apple"
  // stops at the x and gives none, as do an empty part and a number too large for int.
  if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
  return count;
}

std::string MouseIcecreamGame::clipOf(const std::string& pictureName) {
  const auto first = pictureName.find('_');
  if (first == std::string::npos) return "";
  const auto second = pictureName.find('_', first + 1);
  // A second underscore ends the sound part, so "3_apple_2" gives "apple": the underscores are at
  // 1 and 7, and five characters are taken from index 2.
  return pictureName.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

std::string MouseIcecreamGame::CurrentPicture() const {
  if (currentPicture < 0 || !objectsTemplate) return "";
  auto& child = objectsTemplate->children[static_cast<size_t>(currentPicture)];
  return child ? child->name() : "";
}

// Child 0 is the empty cone, so five children allow at most 4 scoops. Without a globe the limit is
// 0 and no count passes blockBadPictures.
int MouseIcecreamGame::lastGlobIndex() const { return globe ? static_cast<int>(globe->children.size()) - 1 : 0; }

void MouseIcecreamGame::setUpPieces() {
  cornet->addComponent<events::MouseEventSystem>().MouseEvent.subscribe(this, &MouseIcecreamGame::OnCornetClick);
  const auto pictures = objectsTemplate ? objectsTemplate->children.size() : 0;
  // Has to exist before blockBadPictures, which adds its blocks to this randomizer's rule.
  objectRandom.emplace(0, static_cast<int>(pictures) - 1, false);
  clampToAsk(blockBadPictures());
  for (auto* scoop : globe->sceneObject().getComponentsInChildren<platform::PolygonCollider2D>(true)) {
    allGlobes.emplace_back(scoop);
    scoop->sceneObject().addComponent<events::MouseEventSystem>().MouseEvent.subscribe(
        this, &MouseIcecreamGame::OnGlobeClick);
  }
  checkButton->addComponent<events::MouseEventSystem>().MouseEvent.subscribe(this, &MouseIcecreamGame::DoCheck);
  relistenButton->addComponent<events::MouseEventSystem>().MouseEvent.subscribe(this, &MouseIcecreamGame::DoRelisten);
}

int MouseIcecreamGame::blockBadPictures() {
  if (!objectsTemplate) return 0;
  int good = 0;
  for (size_t i = 0; i < objectsTemplate->children.size(); ++i) {
    const std::string name = objectsTemplate->children[i] ? objectsTemplate->children[i]->name() : "";
    const auto count = countOf(name);
    std::string fault;
    // A count of 0 is refused because DoCheck ignores an empty cone, so that question could never
    // be answered.
    if (!count)
      fault = "its count is not a number";
    else if (*count < 1 || *count > lastGlobIndex())
      fault = "its count is not one of the ice cream's 1.." + std::to_string(lastGlobIndex()) + " scoops";
    else if (!findClip(clipOf(name)))
      fault = "no clip is named \"" + clipOf(name) + "\"";
    if (fault.empty()) {
      ++good;
      continue;
    }
    VYRLogger::LogError("The picture \"" + name + "\" cannot be asked: " + fault, this);
    objectRandom->randomRule->addBlock(static_cast<int>(i));
  }
  return good;
}

std::shared_ptr<VyrUtils::Sound::SoundClip> MouseIcecreamGame::findClip(const std::string& name) const {
  // A picture name without a sound part yields "", which must not match a clip.
  if (name.empty()) return nullptr;
  for (auto& clip : spokenSoundClips)
    if (clip && clip->Name() == name) return clip;
  return nullptr;
}

std::vector<int> MouseIcecreamGame::drawColors() const {
  std::vector<int> colors;
  // The bottom scoop of the one-scoop state stands for all the others: its number of children is
  // taken as the number of colours.
  const auto* firstScoop =
      lastGlobIndex() >= 1 && globe->children[1] && globe->children[1]->transform().childCount() > 0
          ? globe->children[1]->transform().child(0).sceneObject().getComponent<ObjectSequence>()
          : nullptr;
  // An empty list makes RandomizerColors leave the scoops as they are.
  if (!firstScoop) return colors;
  Randomizer colorRandom(0, static_cast<int>(firstScoop->children.size()) - 1, false);
  for (int k = 0; k < lastGlobIndex(); ++k) colors.push_back(colorRandom.getRandom(*colorRandom.randomRule));
  return colors;
}

void MouseIcecreamGame::RandomizerColors(const std::vector<int>& colors) {
  for (auto& state : globe->children) {
    if (!state) continue;
    auto& stack = state->transform();
    // Scoop k gets the same colour in every state, so adding one never recolours those below. With
    // colours 2, 0, 3, 1 the two-scoop state shows 2, 0 and the three-scoop state 2, 0, 3.
    for (int k = 0; k < stack.childCount() && k < static_cast<int>(colors.size()); ++k)
      if (auto* scoop = stack.child(k).sceneObject().getComponent<ObjectSequence>())
        scoop->setCurrentChildIndex(colors[static_cast<size_t>(k)]);
  }
}

void MouseIcecreamGame::layOutQuestion() {
  int picture = -1;
  std::vector<int> colors;
  // Everything is drawn first: a draw that runs out leaves the last question as it was.
  if (!drawOrWin([&] {
        picture = objectRandom->getRandom(*objectRandom->randomRule);
        colors = drawColors();
      }))
    return;
  RandomizerColors(colors);
  // Only the copy of the last question is destroyed; the template stays, since later copies and
  // the picture names come from it.
  if (currentObject) platform::destroy(currentObject->sceneObject());
  const auto& at = objectsTemplate->transform();
  currentObject = &platform::instantiate(*objectsTemplate, at.position(), at.rotation());
  currentObject->setCurrentChildIndex(picture);
  // Set before the log and the clip below, as both find the picture through CurrentPicture.
  currentPicture = picture;
  currentGlobIndex = 0;
  VYRLogger::Log(std::to_string(countOf(CurrentPicture()).value_or(0)), this);
  PlayCurrentObjectClip();
  ShowGlobe();
}

void MouseIcecreamGame::PlayCurrentObjectClip() {
  auto clip = findClip(clipOf(CurrentPicture()));
  playingClip = clip;
  if (clip && !sManager->IsPlaying(clip)) clip->Play();
}

void MouseIcecreamGame::ShowGlobe() { globe->setCurrentChildIndex(currentGlobIndex); }

void MouseIcecreamGame::OnCornetClick(platform::SceneObject*, events::MouseEventType type) {
  if (!RoundPattern::acceptsClick(type, canClick)) return;
  // Stops at the tallest stack: with a limit of 4, a tap at 4 stays at 4.
  currentGlobIndex = std::min(currentGlobIndex + 1, lastGlobIndex());
  ShowGlobe();
}

void MouseIcecreamGame::OnGlobeClick(platform::SceneObject*, events::MouseEventType type) {
  if (!RoundPattern::acceptsClick(type, canClick)) return;
  // The tapped scoop does not matter; whichever it is, the stack loses one from the top, down to
  // the empty cone.
  currentGlobIndex = std::max(currentGlobIndex - 1, 0);
  ShowGlobe();
}

void MouseIcecreamGame::DoCheck(platform::SceneObject*, events::MouseEventType type) {
  // Checking an empty cone is ignored and does not count as a wrong answer.
  if (!RoundPattern::acceptsClick(type, canClick) || currentGlobIndex == 0) return;
  if (countOf(CurrentPicture()) == currentGlobIndex) {
    // The happy face stays until the curtain covers it, whatever sad face was pending.
    cancelInvoke(RESET_MOUTH);
    goodAnswer(currentGlobIndex);
    return;
  }
  // The stack is emptied for another try only when wrongAnswer returns true; otherwise the scoops
  // stay.
  if (!wrongAnswer(currentGlobIndex)) return;
  currentGlobIndex = 0;
  ShowGlobe();
}

}  // namespace Games::Game14
