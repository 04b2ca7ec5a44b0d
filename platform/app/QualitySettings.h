#pragma once

#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace platform::app {

// The project's named quality levels and the one in use. There is one renderer quality here, so
// a level is a choice the app stores and shows; drawing does not change with it.
class QualitySettings : public EngineService {
 public:
  explicit QualitySettings(Engine&) {}

  static QualitySettings& current() { return Engine::current().service<QualitySettings>(); }

  const std::vector<std::string>& names() const { return names_; }
  int count() const { return static_cast<int>(names_.size()); }
  int level() const { return level_; }
  const std::string& levelName() const { return names_[static_cast<size_t>(level_)]; }
  void setLevel(int level);
  // The project's own list, lowest first; at least one level.
  void setLevels(std::vector<std::string> names, int level);

 private:
  std::vector<std::string> names_{"Low", "Medium", "High"};
  int level_ = 2;
};

}  // namespace platform::app
