/*
 * Keeps an index into a list of texts and redraws the label and arrows whenever either changes.
 * Arrow taps go through the CurrentOptionIndex setter, which raises OnOptionChanged;
 * SetOptionWithoutEvent makes the same change silently, for loading a stored value.
 */
#include "src/shell/dialogs/TextOptionsUI.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace VyrUtils::Interface::UI {

void TextOptionsUI::start() {
  if (LeftButton) LeftButton->onClick.add([this] { ButtonClick(-1); });
  if (RightButton) RightButton->onClick.add([this] { ButtonClick(1); });
}

void TextOptionsUI::SetOptions(std::vector<std::string> options) {
  Options = std::move(options);
  RenderOption();
}

void TextOptionsUI::CurrentOptionIndex(int32_t index) {
  VerifyOptionIndex(index);
  _CurrentOptionIndex = index;
  RenderOption();
  OnOptionChanged.raise(index, TextOption());
}

std::string TextOptionsUI::TextOption() const {
  const auto at = static_cast<size_t>(_CurrentOptionIndex);
  // SetOptions keeps the old index, which may lie past the end of a shorter list; the label is
  // then empty.
  return _CurrentOptionIndex >= 0 && at < Options.size() ? Options[at] : std::string();
}

void TextOptionsUI::ButtonClick(int32_t direction) {
  const int32_t last = static_cast<int32_t>(Options.size()) - 1;
  // With three options, index 2 and +1 give 3, clamped back to 2, and the event is raised again.
  // For an empty list last is -1, and std::clamp needs an upper bound no lower than 0.
  CurrentOptionIndex(std::clamp(_CurrentOptionIndex + direction, 0, std::max(last, 0)));
}

void TextOptionsUI::RenderOption() {
  const int32_t last = static_cast<int32_t>(Options.size()) - 1;
  if (LeftButton) LeftButton->setInteractable(_CurrentOptionIndex > 0);
  // With no options last is -1, so this arrow is disabled as well.
  if (RightButton) RightButton->setInteractable(_CurrentOptionIndex < last);
  if (TextElement) TextElement->setText(TextOption());
}

void TextOptionsUI::VerifyOptionIndex(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= Options.size())
    throw std::invalid_argument("Invalid option index, must be between 0 and " + std::to_string(Options.size()));
}

void TextOptionsUI::SetOptionWithoutEvent(int32_t index) {
  VerifyOptionIndex(index);
  _CurrentOptionIndex = index;
  RenderOption();
}

void TextOptionsUI::SetOptionWithoutEvent(const std::string& option) {
  auto found = std::find(Options.begin(), Options.end(), option);
  // Texts are matched exactly, and the first of any duplicates wins.
  if (found == Options.end()) throw std::invalid_argument("Option not found in options list: " + option);
  SetOptionWithoutEvent(static_cast<int32_t>(found - Options.begin()));
}

}  // namespace VyrUtils::Interface::UI
