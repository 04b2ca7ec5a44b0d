/*
 * Keeps one table for the whole process, built by the first call and returned by reference
 * afterwards.
 */
#include "src/shell/LanguageProvider.h"

#include <memory>

#include "platform/core/Statics.h"
#include "src/shell/RomanianLanguageProvider.h"

namespace shell {

namespace {
std::unique_ptr<ILanguageTable> current;
// Destroys the table on a static reset; the next call builds a new one, so a reference must not be
// kept across it.
platform::StaticReset resetCurrent{[] { current.reset(); }};
}  // namespace

ILanguageTable& LanguageProvider::currentLanguage() {
  if (!current) current = std::make_unique<RomanianLanguageProvider>();
  return *current;
}

}  // namespace shell
