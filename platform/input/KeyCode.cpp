/*
 * Maps key codes to names and back through one compile-time table whose row numbers equal the enum
 * values. keyName indexes the table, keyCodeFromName scans it, and allKeyCodes returns a list
 * derived from it without the NONE row. A static_assert holds the rows in the enum's order,
 * because the indexing relies on it. The data is constant, so calls need no set-up and no lock.
 */
#include "platform/input/KeyCode.h"

#include <array>

namespace platform {

namespace {
struct Entry {
  KeyCode key;
  // Views a string literal, so what keyName returns stays valid for the whole run.
  std::string_view name;
};

// A new key needs its row at the same place as in the enum. With NONE at 0 and A to Z at 1 to 26,
// ALPHA0 is row 27 and ALPHA1 row 28. Renaming a row changes which names in content still resolve.
constexpr Entry TABLE[] = {
    {KeyCode::NONE, "None"},
    {KeyCode::A, "A"},
    {KeyCode::B, "B"},
    {KeyCode::C, "C"},
    {KeyCode::D, "D"},
    {KeyCode::E, "E"},
    {KeyCode::F, "F"},
    {KeyCode::G, "G"},
    {KeyCode::H, "H"},
    {KeyCode::I, "I"},
    {KeyCode::J, "J"},
    {KeyCode::K, "K"},
    {KeyCode::L, "L"},
    {KeyCode::M, "M"},
    {KeyCode::N, "N"},
    {KeyCode::O, "O"},
    {KeyCode::P, "P"},
    {KeyCode::Q, "Q"},
    {KeyCode::R, "R"},
    {KeyCode::S, "S"},
    {KeyCode::T, "T"},
    {KeyCode::U, "U"},
    {KeyCode::V, "V"},
    {KeyCode::W, "W"},
    {KeyCode::X, "X"},
    {KeyCode::Y, "Y"},
    {KeyCode::Z, "Z"},
    {KeyCode::ALPHA0, "Alpha0"},
    {KeyCode::ALPHA1, "Alpha1"},
    {KeyCode::ALPHA2, "Alpha2"},
    {KeyCode::ALPHA3, "Alpha3"},
    {KeyCode::ALPHA4, "Alpha4"},
    {KeyCode::ALPHA5, "Alpha5"},
    {KeyCode::ALPHA6, "Alpha6"},
    {KeyCode::ALPHA7, "Alpha7"},
    {KeyCode::ALPHA8, "Alpha8"},
    {KeyCode::ALPHA9, "Alpha9"},
    {KeyCode::KEYPAD0, "Keypad0"},
    {KeyCode::KEYPAD1, "Keypad1"},
    {KeyCode::KEYPAD2, "Keypad2"},
    {KeyCode::KEYPAD3, "Keypad3"},
    {KeyCode::KEYPAD4, "Keypad4"},
    {KeyCode::KEYPAD5, "Keypad5"},
    {KeyCode::KEYPAD6, "Keypad6"},
    {KeyCode::KEYPAD7, "Keypad7"},
    {KeyCode::KEYPAD8, "Keypad8"},
    {KeyCode::KEYPAD9, "Keypad9"},
    {KeyCode::KEYPAD_PERIOD, "KeypadPeriod"},
    {KeyCode::KEYPAD_DIVIDE, "KeypadDivide"},
    {KeyCode::KEYPAD_MULTIPLY, "KeypadMultiply"},
    {KeyCode::KEYPAD_MINUS, "KeypadMinus"},
    {KeyCode::KEYPAD_PLUS, "KeypadPlus"},
    {KeyCode::KEYPAD_ENTER, "KeypadEnter"},
    {KeyCode::KEYPAD_EQUALS, "KeypadEquals"},
    {KeyCode::UP_ARROW, "UpArrow"},
    {KeyCode::DOWN_ARROW, "DownArrow"},
    {KeyCode::LEFT_ARROW, "LeftArrow"},
    {KeyCode::RIGHT_ARROW, "RightArrow"},
    {KeyCode::ESCAPE, "Escape"},
    {KeyCode::RETURN, "Return"},
    {KeyCode::BACKSPACE, "Backspace"},
    {KeyCode::SPACE, "Space"},
    {KeyCode::TAB, "Tab"},
    {KeyCode::DELETE, "Delete"},
    {KeyCode::INSERT, "Insert"},
    {KeyCode::HOME, "Home"},
    {KeyCode::END, "End"},
    {KeyCode::PAGE_UP, "PageUp"},
    {KeyCode::PAGE_DOWN, "PageDown"},
    {KeyCode::F1, "F1"},
    {KeyCode::F2, "F2"},
    {KeyCode::F3, "F3"},
    {KeyCode::F4, "F4"},
    {KeyCode::F5, "F5"},
    {KeyCode::F6, "F6"},
    {KeyCode::F7, "F7"},
    {KeyCode::F8, "F8"},
    {KeyCode::F9, "F9"},
    {KeyCode::F10, "F10"},
    {KeyCode::F11, "F11"},
    {KeyCode::F12, "F12"},
    {KeyCode::LEFT_SHIFT, "LeftShift"},
    {KeyCode::RIGHT_SHIFT, "RightShift"},
    {KeyCode::LEFT_CONTROL, "LeftControl"},
    {KeyCode::RIGHT_CONTROL, "RightControl"},
    {KeyCode::LEFT_ALT, "LeftAlt"},
    {KeyCode::RIGHT_ALT, "RightAlt"},
    {KeyCode::LEFT_COMMAND, "LeftCommand"},
    {KeyCode::RIGHT_COMMAND, "RightCommand"},
    {KeyCode::CAPS_LOCK, "CapsLock"},
    {KeyCode::MINUS, "Minus"},
    {KeyCode::EQUALS, "Equals"},
    {KeyCode::LEFT_BRACKET, "LeftBracket"},
    {KeyCode::RIGHT_BRACKET, "RightBracket"},
    {KeyCode::BACKSLASH, "Backslash"},
    {KeyCode::SEMICOLON, "Semicolon"},
    {KeyCode::QUOTE, "Quote"},
    {KeyCode::BACK_QUOTE, "BackQuote"},
    {KeyCode::COMMA, "Comma"},
    {KeyCode::PERIOD, "Period"},
    {KeyCode::SLASH, "Slash"},
    {KeyCode::PRINT, "Print"},
    {KeyCode::PAUSE, "Pause"},
    {KeyCode::MENU, "Menu"},
};
constexpr size_t KEY_COUNT = std::size(TABLE);

// The table is in declaration order, so a key's value is its row.
constexpr bool tableInOrder() {
  for (size_t i = 0; i < KEY_COUNT; ++i)
    if (static_cast<size_t>(TABLE[i].key) != i) return false;
  // MENU counts as the last enum value here and in the size of InputService's key array, so new
  // keys go before it.
  return static_cast<size_t>(KeyCode::MENU) + 1 == KEY_COUNT;
}
static_assert(tableInOrder(), "key table must list every KeyCode once, in declaration order");

// Row 0 is NONE, so row i lands in slot i - 1 and A comes first. The array has static storage,
// which keeps the span from allKeyCodes valid.
constexpr auto ALL_KEYS = [] {
  std::array<KeyCode, KEY_COUNT - 1> keys{};
  for (size_t i = 1; i < KEY_COUNT; ++i) keys[i - 1] = TABLE[i].key;
  return keys;
}();
}  // namespace

std::string_view keyName(KeyCode key) {
  // A negative value wraps to a huge size_t, so the one comparison below catches both ends; a
  // value outside the table gives an empty name.
  auto i = static_cast<size_t>(key);
  return i < KEY_COUNT ? TABLE[i].name : std::string_view{};
}

std::optional<KeyCode> keyCodeFromName(std::string_view name) {
  // The match is exact: "Return" gives RETURN, "return" gives nothing. "None" has a row too, so it
  // gives NONE rather than nullopt.
  for (auto& e : TABLE)
    if (e.name == name) return e.key;
  return std::nullopt;
}

std::span<const KeyCode> allKeyCodes() { return ALL_KEYS; }

}  // namespace platform
