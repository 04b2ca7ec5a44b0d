#pragma once

namespace chapters {

// How an action does what its type says.
enum class ActionSubType {
  NONE = 0,
  PART = 1,                 // a lesson part: its movie shows the playback controls
  GAME_INTRO = 2,           // carried, tested nowhere
  GAME_DIFICULTY = 3,       // a game reached through the difficulty choice
  NON_VISUAL = 4,           // no element on the chapter screen
  NONE_BLOCKING_OUTRO = 5,  // the game's outro goes on with the play list instead of waiting
};

const char* actionSubTypeName(ActionSubType subType);

}  // namespace chapters
