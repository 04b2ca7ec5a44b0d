#pragma once

#include "platform/core/Component.h"

namespace VyrUtils::Interface {

// The base of a chapter game, whose scene is named "cap" + chapter + "game" + game: it ends the
// game once with its won or lost outro, which then waits in the movie scene for continue or
// restart, as every chapter game's outro does.
class MainGameScript : public platform::Component {
 public:
  bool gameIsDead = false;

  // state 1 is won, anything else lost. A scene without a game number has no outro and goes back
  // to the main menu.
  virtual void die(int state);
};

}  // namespace VyrUtils::Interface
