#pragma once

#include <SDL2/SDL.h>

#include "platform/input/KeyCode.h"

namespace platform::sdl {

// NONE for keys the input does not list. The Android back key is Escape.
KeyCode keyCodeFromSdl(SDL_Keycode key);

}  // namespace platform::sdl
