/*
 * Calls each listed static entry point of NativeHelper and expects the same std::runtime_error, so
 * it passes only on a platform that the helper refuses.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "src/shell/native/NativeHelper.h"

using VyrUtils::Visual::Native::NativeHelper;

TEST(NativeHelper, EveryEntryPointRefusesWithTheSameMessageAndLeavesNoInstance) {
  const std::function<void()> entries[] = {
      [] { NativeHelper::Instance(); },
      [] { NativeHelper::Download("https://example.org/a.zip", "a.zip"); },
      [] { NativeHelper::GetProgressBarInstance(); },
      // Asked again: a refused construction must not leave a half-made instance behind.
      [] { NativeHelper::Instance(); },
  };
  for (const auto& entry : entries) {
    try {
      entry();
      // Reached only if the call returned; ADD_FAILURE does not end the test, so later entries
      // still run.
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "NativeHelper is only supported on Windows and MacOS.");
    }
  }
}
