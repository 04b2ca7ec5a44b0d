#pragma once

namespace scenes {

// Registers every scene and template of the app with the engine's registries.
void registerAll();

// The scene the app opens first.
inline constexpr const char* FIRST_SCENE = "Start";

}  // namespace scenes
