/*
 * Searches the map it is handed and returns a copy of the text; the warning on a miss does not
 * name the label.
 */
#include "src/shell/ILanguageTable.h"

#include "src/common/logging/VYRLogger.h"

namespace shell {

std::string ILanguageTable::lookUp(const std::unordered_map<std::string, std::string>& texts,
                                   const std::string& label) {
  auto it = texts.find(label);
  if (it != texts.end()) return it->second;
  VyrUtils::Common::Logging::VYRLogger::LogWarning("Invalid language label!");
  return {};
}

}  // namespace shell
