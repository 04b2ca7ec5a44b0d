#pragma once

#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "src/visual/ObjectSequence.h"

namespace Games::Game2 {

// An egg: its children are the egg kinds, each kind's saved sequence the pictures drawn on it.
// Marked while its border shows.
class DinoEgg : public VyrUtils::Visual::ObjectSequence {
 public:
  // The pictures of each kind, for the editor.
  platform::Ref<VyrUtils::Visual::ObjectSequence> Number;
  platform::Ref<VyrUtils::Visual::ObjectSequence> Letter;
  platform::Ref<VyrUtils::Visual::ObjectSequence> Shape;
  platform::Ref<platform::SceneObject> border;
  bool isGoodEgg = false;

  bool selected() const;
  VyrUtils::Visual::ObjectSequence* tempSelected();
  void ShowBorder();
  void HideBorder();
};

}  // namespace Games::Game2
