#pragma once

namespace VyrUtils::Common::Logging {

// Tags shared across the app.
struct CommonTags {
  static constexpr const char* FILE_TAG = "SAVE_FILE";
  static constexpr const char* CRITICAL = "CRITICAL";
};

// Marks code that must log through VYRLogger; nothing reads it.
struct MustUseVYRLoggerAttribute {};

}  // namespace VyrUtils::Common::Logging
