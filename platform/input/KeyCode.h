#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace platform {

// Every key the input knows, each once.
enum class KeyCode {
  NONE,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  ALPHA0, ALPHA1, ALPHA2, ALPHA3, ALPHA4, ALPHA5, ALPHA6, ALPHA7, ALPHA8, ALPHA9,
  KEYPAD0, KEYPAD1, KEYPAD2, KEYPAD3, KEYPAD4, KEYPAD5, KEYPAD6, KEYPAD7, KEYPAD8, KEYPAD9,
  KEYPAD_PERIOD, KEYPAD_DIVIDE, KEYPAD_MULTIPLY, KEYPAD_MINUS, KEYPAD_PLUS, KEYPAD_ENTER, KEYPAD_EQUALS,
  UP_ARROW, DOWN_ARROW, LEFT_ARROW, RIGHT_ARROW,
  ESCAPE, RETURN, BACKSPACE, SPACE, TAB, DELETE, INSERT, HOME, END, PAGE_UP, PAGE_DOWN,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  LEFT_SHIFT, RIGHT_SHIFT, LEFT_CONTROL, RIGHT_CONTROL, LEFT_ALT, RIGHT_ALT, LEFT_COMMAND, RIGHT_COMMAND,
  CAPS_LOCK,
  MINUS, EQUALS, LEFT_BRACKET, RIGHT_BRACKET, BACKSLASH, SEMICOLON, QUOTE, BACK_QUOTE, COMMA, PERIOD, SLASH,
  PRINT, PAUSE, MENU,
};

// The key's name as shown to people and read from content: "Return", "Escape", "Alpha1", "UpArrow".
std::string_view keyName(KeyCode key);
std::optional<KeyCode> keyCodeFromName(std::string_view name);
// Every key code but NONE, in declaration order.
std::span<const KeyCode> allKeyCodes();

}  // namespace platform
