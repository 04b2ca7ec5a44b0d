#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameSceneTest.h"
#include "platform/core/SceneManager.h"
#include "src/chapters/ActionList.h"
#include "src/chapters/ActionSubType.h"
#include "src/chapters/ActionType.h"
#include "src/chapters/InterfaceAction.h"
#include "src/shell/NavigationEventParams.h"
#include "src/shell/NavigationEventSystem.h"

// Chapter game scenes ("cap" + chapter + "game" + game) and the scenes they lead to, empty, with
// the play lists and navigation starts a test needs.
class ChapterGameTest : public GameSceneTest {
 protected:
  using Params = shell::NavigationEventParams;
  using TargetType = Params::NavigationTargetType;

  void SetUp() override {
    GameSceneTest::SetUp();
    for (const char* name :
         {"cap2game3", "cap1game1", "cap10game2", "Interface_Capitol", "DifficultySelector", "Outro"})
      platform::SceneManager::registerScene(name, [] {});
  }

  static chapters::InterfaceAction action(chapters::ActionType type, const std::string& target = "",
                                          chapters::ActionSubType subType = chapters::ActionSubType::NONE) {
    return chapters::InterfaceAction(type, target, subType);
  }
  // Makes `actions` the chapter at `index` (earlier ones are filler) and the current one, at `current`.
  static chapters::ActionList& currentChapter(int32_t index, std::vector<chapters::InterfaceAction> actions,
                                              int32_t current) {
    while (static_cast<int32_t>(chapters::ActionList::chapters.size()) < index)
      chapters::ActionList::AddCapitol({action(chapters::ActionType::MOVIE, "filler")});
    chapters::ActionList::AddCapitol(std::move(actions));
    chapters::ActionList::currentChapterIndex = index;
    auto& chapter = chapters::ActionList::chapters[static_cast<size_t>(index)];
    chapter.currentIndex = current;
    return chapter;
  }

  // The START events raised on the current event system from now on.
  void recordStarts() {
    shell::NavigationEventSystem::getInstance()->NavigationStartEvent.subscribe(
        [this](std::shared_ptr<Params> p) { starts.push_back(*p); });
  }
  static bool isStart(const Params& p, TargetType type, const std::string& target) {
    return p.type == Params::EventType::START && p.targetType == type && p.navigationTarget == target;
  }

  std::vector<Params> starts;
};
