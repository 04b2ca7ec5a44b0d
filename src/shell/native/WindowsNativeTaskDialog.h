#pragma once

namespace VyrUtils::Visual::Native::Helpers {

// Left to a Windows build.
class WindowsNativeTaskDialog {};

}  // namespace VyrUtils::Visual::Native::Helpers
