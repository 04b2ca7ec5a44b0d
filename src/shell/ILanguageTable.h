#pragma once

#include <string>
#include <unordered_map>

namespace shell {

// Texts the code shows, looked up by label (upper-case words joined by underscores).
class ILanguageTable {
 public:
  virtual ~ILanguageTable() = default;
  // The text stored under `label`; an unknown label gives "" and a warning.
  virtual std::string getText(const std::string& label) = 0;

 protected:
  // The lookup both tables share: exact match, case included.
  static std::string lookUp(const std::unordered_map<std::string, std::string>& texts, const std::string& label);
};

}  // namespace shell
