#pragma once

namespace scenes {

// The scene "DifficultySelector": a title and the two difficulty buttons of the play lists' games
// reached through the difficulty choice.
struct DifficultySelectorContent {
  static constexpr const char* SCENE = "DifficultySelector";
  static constexpr const char* MEDIUM = "Nivel mediu";
  static constexpr const char* HARD = "Nivel mare";

  static void build();
};

}  // namespace scenes
