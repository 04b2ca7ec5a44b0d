#pragma once

#include "src/shell/ILanguageTable.h"

namespace shell {

// The table every caller reads. It is the Romanian one, made on first use; nothing selects
// another.
class LanguageProvider {
 public:
  static ILanguageTable& currentLanguage();
};

}  // namespace shell
