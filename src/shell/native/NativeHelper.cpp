/*
 * Refuses native dialogs by throwing at every way in. Instance() would build the singleton on
 * demand, but the constructor throws, and the two remaining static functions throw by themselves.
 * The dialog methods only pass their arguments on to Helper and return its result.
 */
#include "src/shell/native/NativeHelper.h"

#include <stdexcept>

namespace VyrUtils::Visual::Native {

std::unique_ptr<NativeHelper> NativeHelper::_Instance;

NativeHelper::NativeHelper() { throw std::runtime_error(NOT_SUPPORTED); }

NativeHelper& NativeHelper::Instance() {
  // When the constructor throws, reset is not reached and _Instance stays null, so each later call
  // tries again and throws the same error. Plain new is used because std::make_unique cannot reach
  // a private constructor.
  if (!_Instance) _Instance.reset(new NativeHelper());
  return *_Instance;
}

void NativeHelper::Download(const std::string&, const std::string&) { throw std::runtime_error(NOT_SUPPORTED); }

std::shared_ptr<Helpers::INativeProgressBar> NativeHelper::GetProgressBarInstance() {
  throw std::runtime_error(NOT_SUPPORTED);
}

bool NativeHelper::ShowYesNoMessageBoxWithCheckbox(const std::string& ID, int expireAfter, const std::string& title,
                                                   const std::string& instruction, const std::string& content,
                                                   const std::string& checkboxText, bool& checkboxChecked) {
  // checkboxChecked is passed on by reference, so the helper writes straight into the caller's
  // variable.
  return Helper->ShowYesNoMessageBoxWithCheckbox(ID, expireAfter, title, instruction, content, checkboxText,
                                                 checkboxChecked);
}

bool NativeHelper::ShowYesNoDialog(const std::string& message, const std::string& title) {
  return Helper->ShowYesNoDialog(message, title);
}

void NativeHelper::ShowInfoDialog(const std::string& message, const std::string& title) {
  Helper->ShowInfoDialog(message, title);
}

void NativeHelper::ShowErrorDialog(const std::string& message, const std::string& title) {
  Helper->ShowErrorDialog(message, title);
}

std::shared_ptr<Helpers::INativeProgressBar> NativeHelper::ShowProgressBar(const std::string& title, float total) {
  return Helper->ShowProgressBar(title, total);
}

}  // namespace VyrUtils::Visual::Native
