#pragma once

#include "src/gamekit/GameCloseButton.h"

namespace VyrUtils::Interface {

// The close button of a game played from a chapter's play list: steps the list back to the action
// before the game and returns to the chapter screen, once.
class GameCloseButton : public Scripts::Interface::GameCloseButton {
 protected:
  // Without a current chapter (a game opened from the games menu) it returns to the main menu,
  // as the games' own button does.
  void doExit() override;
};

}  // namespace VyrUtils::Interface
