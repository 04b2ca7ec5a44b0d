#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/app/Resolution.h"

namespace common {

// Text helpers: resolution text, integer tests, Base64, word wrap, accents, line ends, file names.
class StringUtils {
 public:
  // 1024 by 768 gives "1024x768".
  static std::string resolutionToString(const platform::app::Resolution& rez);
  // Width "x" height, each a 32-bit integer (blanks around it and a sign allowed, -1 refused);
  // throws std::invalid_argument otherwise. The refresh rate stays at its default.
  static platform::app::Resolution stringToResolution(std::string_view rez);

  // The digits 0 to 9.
  static bool isInt(char str);
  // A 32-bit signed decimal integer, blanks around it and a leading sign allowed.
  static bool isInt(std::string_view str);

  // Standard Base64 of the text's UTF-8 bytes.
  static std::string Base64Encode(std::string_view plainText);
  // The decoded bytes as UTF-8 text (malformed sequences read as U+FFFD); throws
  // std::invalid_argument on invalid Base64.
  static std::string Base64Decode(std::string_view base64EncodedData);

  // Lines of at most `nrChar` characters where the words allow; every `lineFeed` ends a line.
  // Throws std::invalid_argument when `lineFeed` is empty.
  static std::vector<std::string> WordWrap(std::string_view input, int nrChar, std::string_view lineFeed);

  // Without diacritics: ă, â, î, ș, ț become a, a, i, s, t.
  static std::string RemoveAccents(std::string_view text);

  // "\r\n", "\n" or "\r", whichever the text uses first in that order; else the platform's own.
  static std::string DetectNewLine(std::string_view originalString);

  // Trimmed, blanks and brackets turned into "_", accents removed, runs of "_" collapsed.
  static std::string NormalizeFileName(std::string_view filename);
};

}  // namespace common
