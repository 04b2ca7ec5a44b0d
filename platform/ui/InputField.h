#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Graphic;
class Text;

// One line of editable text shown by a Text. Selecting it (pressing it) starts the edit: typed
// text goes in at the caret, Backspace, Delete, the arrows, Home and End edit and move, Return
// ends the edit, and so does selecting something else. onValueChanged follows every change, also
// from code; onEndEdit is raised only when an edit ends, never by setting the text from code.
class InputField : public Selectable, public PointerClickHandler {
 public:
  enum class ContentType {
    STANDARD,
    INTEGER_NUMBER  // typing takes digits and one leading minus sign
  };

  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void setText(std::string text) { set(std::move(text), true); }
  void setTextWithoutNotify(std::string text) { set(std::move(text), false); }
  ContentType contentType() const { return contentType_; }
  void setContentType(ContentType type) { contentType_ = type; }

  Text* textComponent() const { return textComponent_.get(); }
  void setTextComponent(Text* text);
  // Shown while the text is empty.
  Graphic* placeholder() const { return placeholder_.get(); }
  void setPlaceholder(Graphic* graphic);

  // Where typing goes: an index among the text's code points.
  int caretPosition() const { return caret_; }
  void setCaretPosition(int position);

  bool isFocused() const { return focused_; }
  void activateInputField();
  // Ends the edit, raising onEndEdit, when one is going on.
  void deactivateInputField();

  void onPointerClick(const PointerEventData& data) override;
  void onSelect() override { activateInputField(); }
  void onDeselect() override { deactivateInputField(); }
  void start() override { updateLabel(); }
  void update() override;
  void onDisable() override;

 private:
  void set(std::string text, bool notify);
  void edit(std::string text, int caret);
  bool accepts(char32_t c, const std::u32string& text, int at) const;
  void updateLabel();
  void restartBlink();

  std::string text_;
  ContentType contentType_ = ContentType::STANDARD;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  int caret_ = 0;
  bool focused_ = false;
  double blinkStart_ = 0;
};

}  // namespace platform
