/*
 * Runs a word puzzle in which clouds trade places until their parts read in order. Ask draws a
 * word, spawns its balloon, has scramble spread the parts and plays the spoken word. Two taps on
 * clouds lead to Swap, which moves them on screen and holds back clicks until the move ends.
 * IsGoodOrder judges by where the clouds stand, not by their order in the list, and serves both
 * scramble and DoCheck.
 */
#include "src/games/game11/BalloonWordGame.h"

#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/tween/TransformTweens.h"
#include "src/common/collections/ArrayUtils.h"
#include "src/common/components/GetOrAddComponent.h"
#include "src/common/logging/VYRLogger.h"
#include "src/events/MouseEventSystem.h"
#include "src/events/SequenceMouseEvent.h"
#include "src/gamekit/RoundPattern.h"

namespace Games::Game11 {

using gamekit::RoundPattern;
using platform::Ref;
using VyrUtils::Common::Logging::VYRLogger;
using VyrUtils::Visual::ObjectSequence;

BalloonWordGame::BalloonWordGame() {
  // Every wrong check counts, and the end line comes before the outro.
  tracksWrongAnswers = false;
  logsEndBeforeDie = true;
}

// Null when the balloon has fewer than two sequences; setUpPieces then counts zero words, and Ask
// goes on without a picture.
ObjectSequence* BalloonWordGame::pictures(const platform::SceneObject& balloon) {
  auto sequences = balloon.getComponentsInChildren<ObjectSequence>(true);
  return sequences.size() >= 2 ? sequences[1] : nullptr;
}

// Goes through the cloud's current child, so the word has to be selected on the cloud before its
// parts are looked up.
ObjectSequence* BalloonWordGame::PartsShown(const ObjectSequence& cloud) {
  auto* word = cloud.CurrentChild();
  return word ? word->getComponentInChildren<ObjectSequence>(true) : nullptr;
}

// Reads the transform's children, whereas words are looked up in the sequence's own `children`,
// where index 0 is word 0.
platform::SceneObject* BalloonWordGame::SelectionMark(const ObjectSequence& cloud) {
  const auto& t = cloud.transform();
  return t.childCount() > 0 ? &t.child(0).sceneObject() : nullptr;
}

std::vector<Ref<ObjectSequence>> BalloonWordGame::SortByDistance(const std::vector<Ref<ObjectSequence>>& objects,
                                                                 platform::Vec3 mesureFrom) {
  // Sorting a copy leaves the caller's list as it was. An empty entry counts as distance 0 and so
  // comes to the front.
  std::vector<Ref<ObjectSequence>> sorted = objects;
  auto distance = [&](const Ref<ObjectSequence>& o) {
    return o ? (o->transform().localPosition() - mesureFrom).length() : 0.0f;
  };
  std::stable_sort(sorted.begin(), sorted.end(), [&](const Ref<ObjectSequence>& a, const Ref<ObjectSequence>& b) {
    return distance(a) < distance(b);
  });
  return sorted;
}

bool BalloonWordGame::IsGoodOrder() const {
  const auto read = SortByDistance(clouds, READ_FROM);
  // The k-th nearest cloud must show part k. Clouds at distances 3, 8 and 13 showing parts 0, 2
  // and 1 fail at k = 1. An empty entry fails too, while an empty list passes.
  for (size_t k = 0; k < read.size(); ++k) {
    auto* parts = read[k] ? PartsShown(*read[k]) : nullptr;
    if (!parts || parts->CurrentChildIndex() != k) return false;
  }
  return true;
}

void BalloonWordGame::setUpPieces() {
  // The words are counted on the template's prototype, so no balloon has to be spawned yet.
  auto* words = ballonTemplate ? pictures(platform::Templates::get().prototype(ballonTemplate.name)) : nullptr;
  if (!words) VYRLogger::LogError("The balloon has no sequence of word pictures", this);
  const int wordCount = words ? static_cast<int>(words->children.size()) : 0;
  ballonObjectRandom.emplace(0, wordCount - 1, false);
  // Has to follow the emplace above, since left-out words are blocked in that randomizer's rule.
  blockUnsolvableWords(wordCount);
  for (auto& cloud : clouds)
    if (cloud)
      cloud->sceneObject().addComponent<events::SequenceMouseEvent>().MouseEvent.subscribe(
          this, &BalloonWordGame::OnCloudClick);
  if (relistenButton)
    common::GetOrAddComponent<events::MouseEventSystem>(*relistenButton)
        .MouseEvent.subscribe(this, &BalloonWordGame::DoRelisten);
  if (checkButton)
    common::GetOrAddComponent<events::MouseEventSystem>(*checkButton)
        .MouseEvent.subscribe(this, &BalloonWordGame::DoCheck);
}

// A word needs at least as many parts as there are clouds, because scramble gives part i to the
// cloud at list index i. With three clouds, a word of two parts has nothing for index 2 and is
// left out. An empty cloud entry rules out every word.
void BalloonWordGame::blockUnsolvableWords(int words) {
  int playable = 0;
  for (int word = 0; word < words; ++word) {
    std::string fault;
    for (size_t c = 0; c < clouds.size() && fault.empty(); ++c) {
      const auto* cloud = clouds[c].get();
      const auto* child = cloud && word < static_cast<int>(cloud->children.size())
                              ? cloud->children[static_cast<size_t>(word)].get()
                              : nullptr;
      const auto* parts = child ? child->getComponentInChildren<ObjectSequence>(true) : nullptr;
      if (!parts)
        fault = "cloud " + std::to_string(c) + " cannot show it";
      else if (parts->children.size() < clouds.size())
        fault = "it has " + std::to_string(parts->children.size()) + " parts on cloud " + std::to_string(c) +
                ", fewer than the " + std::to_string(clouds.size()) + " clouds";
    }
    if (fault.empty()) {
      ++playable;
      continue;
    }
    VYRLogger::LogError("Word " + std::to_string(word) + " is left out: " + fault, this);
    // Blocking keeps the numbering, so the remaining words still match their pictures and clips.
    ballonObjectRandom->randomRule->addBlock(word);
  }
  clampToAsk(playable);
}

void BalloonWordGame::layOutQuestion() { Ask(); }

void BalloonWordGame::clearQuestion() {
  if (ballon) platform::destroy(*ballon);
  ballon = nullptr;
}

void BalloonWordGame::clearSelection() {
  // A cloud left pending by the last word must not swap with the next word's first tap.
  clickedCloud = nullptr;
  for (auto& cloud : clouds)
    if (auto* mark = cloud ? SelectionMark(*cloud) : nullptr) mark->setActive(false);
}

void BalloonWordGame::Ask() {
  clearSelection();
  int word = -1;
  // When no word is drawn, currentWord and the balloon stay untouched and nothing is laid out.
  if (!drawOrWin([&] { word = ballonObjectRandom->getRandom(*ballonObjectRandom->randomRule); })) return;
  currentWord = word;
  ballon = &platform::instantiate(ballonTemplate);
  auto* shown = pictures(*ballon);
  if (shown) shown->setCurrentChildIndex(word);
  // A word that already reads right could be checked without a single swap, so the game ends
  // rather than ask it.
  if (!scramble(word)) {
    VYRLogger::LogError("The word parts could not be put out of order in " + std::to_string(MAX_SHUFFLES) +
                            " shuffles; the clouds need to be two or more, at different distances. Ending the game",
                        this);
    canClick = false;
    die(1);
    return;
  }
  auto* picture = shown ? shown->CurrentChild() : nullptr;
  VYRLogger::Log("Asking for: " + (picture ? picture->name() : std::string()), this);
  PlayQ();
}

// Shuffles the list, not the places: the clouds stay put and the parts follow the list index. With
// A nearer than B, the order B, A puts part 1 on A and part 0 on B, which is accepted; A, B reads
// right and is shuffled again. A single cloud always reads right, so every try fails.
bool BalloonWordGame::scramble(int word) {
  for (int tries = 0; tries < MAX_SHUFFLES; ++tries) {
    common::ArrayUtils::randomize(clouds);
    for (size_t i = 0; i < clouds.size(); ++i) {
      if (!clouds[i]) continue;
      clouds[i]->setCurrentChildIndex(word);
      if (auto* parts = PartsShown(*clouds[i])) parts->setCurrentChildIndex(static_cast<int>(i));
    }
    if (!IsGoodOrder()) return true;
  }
  return false;
}

void BalloonWordGame::PlayQ() {
  // Also covers the -1 that currentWord holds before the first draw.
  if (currentWord < 0 || currentWord >= static_cast<int>(spokenSoundClips.size())) {
    VYRLogger::LogError("No spoken word for word " + std::to_string(currentWord), this);
    return;
  }
  playingClip = spokenSoundClips[static_cast<size_t>(currentWord)];
  if (!sManager->IsPlaying(playingClip)) playingClip->Play();
}

void BalloonWordGame::OnCloudClick(ObjectSequence* target, events::MouseEventType type) {
  if (!RoundPattern::acceptsClick(type, canClick) || !target) return;
  if (auto* mark = SelectionMark(*target)) mark->setActive(true);
  // A second tap on the same cloud swaps it with itself: nothing moves, and its mark goes out when
  // the tween ends.
  if (clickedCloud)
    Swap(*clickedCloud, *target);
  else
    clickedCloud = target;
}

void BalloonWordGame::Swap(ObjectSequence& first, ObjectSequence& second) {
  // Taps and checks stay off during the move, as IsGoodOrder would measure clouds that are still
  // halfway.
  canClick = false;
  auto& t1 = first.transform();
  auto& t2 = second.transform();
  const platform::Vec3 p1 = t1.position();
  const platform::Vec3 p2 = t2.position();
  // Moving the later one first leaves the earlier one's index as it was.
  const int i1 = t1.siblingIndex();
  const int i2 = t2.siblingIndex();
  if (i1 < i2) {
    t2.setSiblingIndex(i1);
    t1.setSiblingIndex(i2);
  } else if (i2 < i1) {
    t1.setSiblingIndex(i2);
    t2.setSiblingIndex(i1);
  }
  platform::tweenPosition(t1, p2, SWAP_SECONDS);
  // Both tweens last equally long, so one callback ends the swap. It holds Refs and tests them
  // before touching the marks.
  platform::tweenPosition(t2, p1, SWAP_SECONDS)
      .onComplete([this, a = Ref<ObjectSequence>(&first), b = Ref<ObjectSequence>(&second)] {
        for (const auto& cloud : {a, b})
          if (auto* mark = cloud ? SelectionMark(*cloud) : nullptr) mark->setActive(false);
        clickedCloud = nullptr;
        canClick = true;
        // Brings back the button that DoCheck hides after a wrong order.
        if (checkButton) checkButton->setActive(true);
      });
}

void BalloonWordGame::DoCheck(platform::SceneObject*, events::MouseEventType type) {
  if (!RoundPattern::acceptsClick(type, canClick)) return;
  if (!IsGoodOrder()) {
    // The child swaps again before the next check.
    if (wrongAnswer(ballon.get()) && checkButton) checkButton->setActive(false);
    return;
  }
  answeredWell(ballon.get());
  if (ballon) platform::tweenPositionY(ballon->transform(), RISE_TO_Y, RISE_SECONDS);
  showStars();
}

}  // namespace Games::Game11
