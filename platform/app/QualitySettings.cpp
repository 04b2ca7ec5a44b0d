/*
 * Keeps the level a valid index into the names: both setters check before they store, which lets
 * levelName index without a check.
 */
#include "platform/app/QualitySettings.h"

#include <stdexcept>

namespace platform::app {

void QualitySettings::setLevel(int level) {
  if (level < 0 || level >= count())
    throw std::out_of_range("Quality level " + std::to_string(level) + " is not between 0 and " +
                            std::to_string(count() - 1));
  level_ = level;
}

void QualitySettings::setLevels(std::vector<std::string> names, int level) {
  if (names.empty()) throw std::invalid_argument("There must be at least one quality level");
  // Checked against the new list: going from three names to two needs 0 or 1 here.
  if (level < 0 || level >= static_cast<int>(names.size()))
    throw std::out_of_range("The current quality level must be one of the levels");
  names_ = std::move(names);
  level_ = level;
}

}  // namespace platform::app
