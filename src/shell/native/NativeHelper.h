/*
 * Declares a singleton that implements the dialog interface and also wraps another implementation
 * of it, so callers would use the same methods whichever helper stands behind. Instance() is the
 * way to the dialog methods, while Download and GetProgressBarInstance are static and need no
 * object.
 */
#pragma once

#include <memory>
#include <string>

#include "src/shell/native/AbstractNativeHelper.h"
#include "src/shell/native/INativeProgressBar.h"

namespace VyrUtils::Visual::Native {

// The operating system's dialogs, forwarded to the desktop's helper. Only Windows and macOS
// builds have one: here every entry point throws std::runtime_error, so no instance exists.
class NativeHelper : public Helpers::AbstractNativeHelper {
 public:
  // The text carried by every exception this class throws itself.
  static constexpr const char* NOT_SUPPORTED = "NativeHelper is only supported on Windows and MacOS.";

  // The dialog methods dereference this without a check, so it has to be set before the first of
  // them is called.
  std::shared_ptr<Helpers::AbstractNativeHelper> Helper;

  static NativeHelper& Instance();
  static void Download(const std::string& url, const std::string& fileName);
  static std::shared_ptr<Helpers::INativeProgressBar> GetProgressBarInstance();

  bool ShowYesNoMessageBoxWithCheckbox(const std::string& ID, int expireAfter, const std::string& title,
                                       const std::string& instruction, const std::string& content,
                                       const std::string& checkboxText, bool& checkboxChecked) override;
  bool ShowYesNoDialog(const std::string& message, const std::string& title) override;
  void ShowInfoDialog(const std::string& message, const std::string& title) override;
  void ShowErrorDialog(const std::string& message, const std::string& title) override;
  std::shared_ptr<Helpers::INativeProgressBar> ShowProgressBar(const std::string& title, float total) override;

 private:
  // Private, so that outside code has to go through Instance().
  NativeHelper();
  static std::unique_ptr<NativeHelper> _Instance;
};

}  // namespace VyrUtils::Visual::Native
