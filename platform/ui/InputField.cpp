/*
 * Edits a line of text while focused and mirrors it into a Text label and a placeholder. update
 * decodes the UTF-8 text into code points, applies the frame's typing and keys to that copy, and
 * hands the result to edit, which stores it through set. The caret counts code points, not bytes,
 * and stays within 0 and the text's length.
 */
#include "platform/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"

namespace platform {

namespace {
// Blinks a second, shown for the first half of each.
constexpr double BLINK_PERIOD = 1.0 / 0.85;
}  // namespace

void InputField::setTextComponent(Text* text) {
  // The old label would otherwise keep showing a caret that nothing updates any more.
  if (Text* old = textComponent_.get()) old->setCaret(std::nullopt);
  textComponent_ = text;
  updateLabel();
}

void InputField::setPlaceholder(Graphic* graphic) {
  placeholder_ = graphic;
  updateLabel();
}

void InputField::setCaretPosition(int position) {
  caret_ = std::clamp(position, 0, static_cast<int>(utf8::length(text_)));
  restartBlink();
}

void InputField::set(std::string text, bool notify) {
  if (text == text_) return;
  text_ = std::move(text);
  // Shorter text pulls the caret back: at 5, a change to "abc" leaves it at 3.
  caret_ = std::min(caret_, static_cast<int>(utf8::length(text_)));
  updateLabel();
  if (notify) onValueChanged.invoke(text_);
}

void InputField::activateInputField() {
  if (focused_ || !isInteractable()) return;
  focused_ = true;
  caret_ = static_cast<int>(utf8::length(text_));
  restartBlink();
  updateLabel();
}

void InputField::deactivateInputField() {
  if (!focused_) return;
  // Cleared before the event is raised, so a handler that deselects or disables the field returns
  // early and onEndEdit is not raised twice.
  focused_ = false;
  updateLabel();
  onEndEdit.invoke(text_);
}

void InputField::onPointerClick(const PointerEventData& data) {
  if (data.button == 0) activateInputField();
}

void InputField::onDisable() {
  Selectable::onDisable();
  deactivateInputField();
}

// For integers, with "-5" a digit is refused at 0 but taken at 1, and a second minus is refused
// everywhere; "5" takes a minus only at 0.
bool InputField::accepts(char32_t c, const std::u32string& text, int at) const {
  if (c < 0x20 || c == 0x7F) return false;
  if (contentType_ == ContentType::STANDARD) return true;
  bool negative = !text.empty() && text[0] == U'-';
  if (c == U'-') return at == 0 && !negative;
  // Nothing goes in front of the sign.
  return c >= U'0' && c <= U'9' && !(negative && at == 0);
}

void InputField::update() {
  if (!focused_) return;
  std::u32string chars = utf8::decode(text_);
  int caret = std::clamp(caret_, 0, static_cast<int>(chars.size()));
  for (char32_t c : utf8::decode(Input::inputString())) {
    if (!accepts(c, chars, caret)) continue;
    chars.insert(chars.begin() + caret, c);
    ++caret;
  }
  auto& in = Input::service();
  if (in.keyDown(KeyCode::BACKSPACE) && caret > 0) chars.erase(chars.begin() + --caret);
  if (in.keyDown(KeyCode::DELETE) && caret < static_cast<int>(chars.size())) chars.erase(chars.begin() + caret);
  if (in.keyDown(KeyCode::LEFT_ARROW)) caret = std::max(0, caret - 1);
  if (in.keyDown(KeyCode::RIGHT_ARROW)) caret = std::min(static_cast<int>(chars.size()), caret + 1);
  if (in.keyDown(KeyCode::HOME)) caret = 0;
  if (in.keyDown(KeyCode::END)) caret = static_cast<int>(chars.size());
  // Stored before Return is looked at, so onEndEdit carries the characters typed in the same
  // frame.
  edit(utf8::encode(chars), caret);
  if (in.keyDown(KeyCode::RETURN) || in.keyDown(KeyCode::KEYPAD_ENTER)) {
    deactivateInputField();
    return;
  }
  if (Text* label = textComponent_.get()) {
    // The period is about 1.18 s: 0.5 s after a restart the caret shows, at 0.8 s it is hidden, at
    // 1.3 s it shows again.
    bool shown = std::fmod(Time::unscaledTime() - blinkStart_, BLINK_PERIOD) < BLINK_PERIOD / 2;
    label->setCaret(shown ? std::optional<int>(caret_) : std::nullopt);
  }
}

void InputField::edit(std::string text, int caret) {
  // A caret that moves restarts the blink and so stays visible while typing. It is stored before
  // the text because set clamps it against the new length and its listeners may read it.
  if (caret != caret_) restartBlink();
  caret_ = caret;
  set(std::move(text), true);
}

void InputField::updateLabel() {
  if (Text* label = textComponent_.get()) {
    label->setText(text_);
    label->setCaret(focused_ ? std::optional<int>(caret_) : std::nullopt);
  }
  if (Graphic* p = placeholder_.get()) p->setEnabled(text_.empty());
}

void InputField::restartBlink() { blinkStart_ = Time::unscaledTime(); }

}  // namespace platform
