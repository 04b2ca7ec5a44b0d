/*
 * Holds the English texts in a map that the constructor fills and getText reads through lookUp.
 */
#pragma once

#include <string>
#include <unordered_map>

#include "src/shell/ILanguageTable.h"

namespace shell {

class EnglishLanguageProvider : public ILanguageTable {
 public:
  EnglishLanguageProvider();
  std::string getText(const std::string& label) override { return lookUp(texts, label); }

  std::unordered_map<std::string, std::string> texts;
};

}  // namespace shell
