/*
 * Turns SDL key codes into the input's KeyCode. Four runs of keys that are consecutive in SDL are
 * mapped by arithmetic, other known keys by a switch, and the rest give NONE. It keeps no state,
 * and since an SDL_Keycode follows the keyboard layout, so does the result.
 */
#include "platform/backend/sdl/SdlKeys.h"

namespace platform::sdl {

KeyCode keyCodeFromSdl(SDL_Keycode key) {
  // Works only while KeyCode lists each run without gaps and in SDL's order. For SDLK_c, 99 - 97 =
  // 2, so the result is two past KeyCode::A. Inserting an enumerator inside a run would shift the
  // keys after it.
  auto offset = [](KeyCode first, int n) { return static_cast<KeyCode>(static_cast<int>(first) + n); };
  if (key >= SDLK_a && key <= SDLK_z) return offset(KeyCode::A, key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return offset(KeyCode::ALPHA0, key - SDLK_0);
  // SDL numbers F13 and up apart from F12, so they miss this range and end as NONE.
  if (key >= SDLK_F1 && key <= SDLK_F12) return offset(KeyCode::F1, key - SDLK_F1);
  // SDL places keypad 0 after keypad 9. Counted from SDLK_KP_1 it would come out as nine past
  // KEYPAD1, so the switch handles it.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return offset(KeyCode::KEYPAD1, key - SDLK_KP_1);
  switch (key) {
    case SDLK_KP_0: return KeyCode::KEYPAD0;
    case SDLK_KP_PERIOD: return KeyCode::KEYPAD_PERIOD;
    case SDLK_KP_DIVIDE: return KeyCode::KEYPAD_DIVIDE;
    case SDLK_KP_MULTIPLY: return KeyCode::KEYPAD_MULTIPLY;
    case SDLK_KP_MINUS: return KeyCode::KEYPAD_MINUS;
    case SDLK_KP_PLUS: return KeyCode::KEYPAD_PLUS;
    case SDLK_KP_ENTER: return KeyCode::KEYPAD_ENTER;
    case SDLK_KP_EQUALS: return KeyCode::KEYPAD_EQUALS;
    case SDLK_UP: return KeyCode::UP_ARROW;
    case SDLK_DOWN: return KeyCode::DOWN_ARROW;
    case SDLK_LEFT: return KeyCode::LEFT_ARROW;
    case SDLK_RIGHT: return KeyCode::RIGHT_ARROW;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::ESCAPE;
    case SDLK_RETURN: return KeyCode::RETURN;
    case SDLK_BACKSPACE: return KeyCode::BACKSPACE;
    case SDLK_SPACE: return KeyCode::SPACE;
    case SDLK_TAB: return KeyCode::TAB;
    case SDLK_DELETE: return KeyCode::DELETE;
    case SDLK_INSERT: return KeyCode::INSERT;
    case SDLK_HOME: return KeyCode::HOME;
    case SDLK_END: return KeyCode::END;
    case SDLK_PAGEUP: return KeyCode::PAGE_UP;
    case SDLK_PAGEDOWN: return KeyCode::PAGE_DOWN;
    case SDLK_LSHIFT: return KeyCode::LEFT_SHIFT;
    case SDLK_RSHIFT: return KeyCode::RIGHT_SHIFT;
    case SDLK_LCTRL: return KeyCode::LEFT_CONTROL;
    case SDLK_RCTRL: return KeyCode::RIGHT_CONTROL;
    case SDLK_LALT: return KeyCode::LEFT_ALT;
    case SDLK_RALT: return KeyCode::RIGHT_ALT;
    case SDLK_LGUI: return KeyCode::LEFT_COMMAND;
    case SDLK_RGUI: return KeyCode::RIGHT_COMMAND;
    case SDLK_CAPSLOCK: return KeyCode::CAPS_LOCK;
    case SDLK_MINUS: return KeyCode::MINUS;
    case SDLK_EQUALS: return KeyCode::EQUALS;
    case SDLK_LEFTBRACKET: return KeyCode::LEFT_BRACKET;
    case SDLK_RIGHTBRACKET: return KeyCode::RIGHT_BRACKET;
    case SDLK_BACKSLASH: return KeyCode::BACKSLASH;
    case SDLK_SEMICOLON: return KeyCode::SEMICOLON;
    case SDLK_QUOTE: return KeyCode::QUOTE;
    case SDLK_BACKQUOTE: return KeyCode::BACK_QUOTE;
    case SDLK_COMMA: return KeyCode::COMMA;
    case SDLK_PERIOD: return KeyCode::PERIOD;
    case SDLK_SLASH: return KeyCode::SLASH;
    case SDLK_PRINTSCREEN: return KeyCode::PRINT;
    case SDLK_PAUSE: return KeyCode::PAUSE;
    // SDL has two codes for a menu key, and both give the same KeyCode.
    case SDLK_MENU:
    case SDLK_APPLICATION: return KeyCode::MENU;
    default: return KeyCode::NONE;
  }
}

}  // namespace platform::sdl
