#pragma once

#include <memory>
#include <string>

#include "src/shell/native/INativeProgressBar.h"

namespace VyrUtils::Visual::Native::Helpers {

// Dialogs of the operating system, as a desktop build would provide them.
class AbstractNativeHelper {
 public:
  virtual ~AbstractNativeHelper() = default;
  // True for yes; `checkboxChecked` receives the state of the check box.
  virtual bool ShowYesNoMessageBoxWithCheckbox(const std::string& ID, int expireAfter, const std::string& title,
                                               const std::string& instruction, const std::string& content,
                                               const std::string& checkboxText, bool& checkboxChecked) = 0;
  virtual bool ShowYesNoDialog(const std::string& message, const std::string& title) = 0;
  virtual void ShowInfoDialog(const std::string& message, const std::string& title) = 0;
  virtual void ShowErrorDialog(const std::string& message, const std::string& title) = 0;
  virtual std::shared_ptr<INativeProgressBar> ShowProgressBar(const std::string& title, float total) = 0;
};

}  // namespace VyrUtils::Visual::Native::Helpers
