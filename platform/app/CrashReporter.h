#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"

namespace platform::app {

// Key/value facts to go with a crash report (the scene that was loading, an identifier). There is
// no report upload here: the values are kept, in the order their keys first came, and logged.
class CrashReporter : public EngineService {
 public:
  explicit CrashReporter(Engine&) {}

  static CrashReporter& current() { return Engine::current().service<CrashReporter>(); }

  // A key set again keeps its place and takes the new value.
  void setMetadata(std::string_view key, std::string_view value);
  std::optional<std::string> metadata(std::string_view key) const;
  const std::vector<std::pair<std::string, std::string>>& allMetadata() const { return entries_; }

 private:
  std::vector<std::pair<std::string, std::string>> entries_;
};

}  // namespace platform::app
