#pragma once

namespace VyrUtils::Visual::Native::Helpers {

// Left to a Windows build.
class WindowsNativeMessageBox {};

}  // namespace VyrUtils::Visual::Native::Helpers
