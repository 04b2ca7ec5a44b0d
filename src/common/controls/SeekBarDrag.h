#pragma once

#include "platform/core/Object.h"
#include "platform/ui/Slider.h"

namespace common::controls {

// A player's seek bar dragged by the user: a press on the bar starts the drag and the release of
// the primary button ends it. While it lasts the player leaves the bar to the user, so dragging
// does not fight the playback position.
class SeekBarDrag {
 public:
  // Whether the primary button went down on the bar this frame. That press has already moved the
  // bar to where the user wants to be: following the playback in this frame would throw it away.
  static bool pressedOn(const platform::Slider& bar);
  // Starts the drag on that press and ends it on the release; true in the frame it ends, when the
  // bar holds the place to go to.
  static bool track(bool pressedOnBar, bool& seeking, const platform::Object* context);
};

}  // namespace common::controls
