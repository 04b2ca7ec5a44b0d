/*
 * Stateless helpers that convert, wrap and tidy text. Input that cannot be converted, like an
 * empty line feed, ends in std::invalid_argument rather than a default value. WordWrap and
 * NormalizeFileName share the private replacement helper, and the latter also relies on
 * RemoveAccents.
 */
#include "src/common/text/StringUtils.h"

#include <stdexcept>

#include "platform/crypto/Base64.h"
#include "platform/crypto/Bytes.h"
#include "platform/text/ParseInt.h"
#include "platform/text/Unicode.h"
#include "platform/text/Utf8.h"

namespace common {

namespace {

constexpr const char* RESOLUTION_FORMAT_ERROR =
    "Input string was in wrong format, accaptable format is for ex. 1024x768";
constexpr const char* PLATFORM_NEW_LINE = "\n";

// Lengths in characters, as the word wrap counts them, not in bytes.
size_t characterCount(std::string_view text) {
  size_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "ă", stored as C4 83,
  // counts once.
  for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// Inserted text is not searched again. `from` must not be empty, or the search would match at the
// same position forever.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  size_t pos = 0;
  for (size_t hit; (hit = text.find(from, pos)) != std::string_view::npos; pos = hit + from.size()) {
    out.append(text, pos, hit - pos);
    out.append(to);
  }
  out.append(text.substr(pos));
  return out;
}

// Empty pieces are kept: "a  b" with two spaces gives "a", "" and "b". The pieces point into
// `text`, which must outlive them.
std::vector<std::string_view> splitAtSpaces(std::string_view text) {
  std::vector<std::string_view> pieces;
  size_t pos = 0;
  for (size_t hit; (hit = text.find(' ', pos)) != std::string_view::npos; pos = hit + 1)
    pieces.push_back(text.substr(pos, hit - pos));
  pieces.push_back(text.substr(pos));
  return pieces;
}

}  // namespace

std::string StringUtils::resolutionToString(const platform::app::Resolution& rez) {
  return std::to_string(rez.width) + "x" + std::to_string(rez.height);
}

platform::app::Resolution StringUtils::stringToResolution(std::string_view rez) {
  size_t x = rez.find('x');
  // Exactly one lower-case "x" is accepted, so "1024x768x60" throws.
  if (x == std::string_view::npos || rez.find('x', x + 1) != std::string_view::npos)
    throw std::invalid_argument(RESOLUTION_FORMAT_ERROR);
  auto width = platform::text::parseInt32(rez.substr(0, x));
  auto height = platform::text::parseInt32(rez.substr(x + 1));
  if (!width || !height || *width == -1 || *height == -1) throw std::invalid_argument(RESOLUTION_FORMAT_ERROR);
  platform::app::Resolution result;
  result.width = *width;
  result.height = *height;
  return result;
}

bool StringUtils::isInt(char str) { return str >= '0' && str <= '9'; }

bool StringUtils::isInt(std::string_view str) { return platform::text::parseInt32(str).has_value(); }

std::string StringUtils::Base64Encode(std::string_view plainText) {
  return platform::crypto::base64Encode(platform::crypto::view(plainText));
}

std::string StringUtils::Base64Decode(std::string_view base64EncodedData) {
  auto bytes = platform::crypto::base64Decode(base64EncodedData);
  if (!bytes) throw std::invalid_argument("The input is not a valid Base-64 string.");
  return platform::text::encodeUtf8(platform::text::decodeUtf8(platform::crypto::toString(*bytes)));
}

std::vector<std::string> StringUtils::WordWrap(std::string_view input, int nrChar, std::string_view lineFeed) {
  if (lineFeed.empty()) throw std::invalid_argument("The line feed cannot be empty.");
  // The added spaces make each line feed a piece of its own, which the loop can then compare with
  // `lineFeed`.
  const std::string spaced = replaceAll(input, lineFeed, " " + std::string(lineFeed) + " ");
  const auto pieces = splitAtSpaces(spaced);

  std::vector<std::string> lines;
  std::string line;
  size_t lineLength = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    std::string_view w = pieces[i];
    // The 1 is for the joining space. With nrChar 5, "aa bb cc" gives 2+2+1 = 5 for "bb", which
    // fits, then 5+2+1 = 8 for "cc", which starts a new line. The signed cast keeps a negative
    // nrChar from comparing as a huge unsigned number.
    const auto fits = static_cast<long long>(lineLength + characterCount(w) + 1) <= nrChar;
    if (fits && w != lineFeed) {
      if (i == 0) {
        line = std::string(w);
      } else {
        if (!line.empty()) line += ' ';
        line += platform::text::trim(w);
      }
    } else {
      lines.push_back(std::move(line));
      line = platform::text::trim(w);
    }
    // Counted afresh because trimming may have shortened the word.
    lineLength = characterCount(line);
  }
  // The last line has no successor to push it out, so it is added here.
  lines.push_back(std::move(line));
  return lines;
}

std::string StringUtils::RemoveAccents(std::string_view text) {
  // Decomposing splits "ă" into "a" and a combining mark that can be dropped; composing again
  // restores what remains.
  return platform::text::nfc(platform::text::removeNonSpacingMarks(platform::text::nfd(text)));
}

std::string StringUtils::DetectNewLine(std::string_view originalString) {
  // Tested first because "\r\n" also contains both of the single characters.
  if (originalString.find("\r\n") != std::string_view::npos) return "\r\n";
  if (originalString.find('\n') != std::string_view::npos) return "\n";
  if (originalString.find('\r') != std::string_view::npos) return "\r";
  return PLATFORM_NEW_LINE;
}

// " Foaie (ă).pdf " becomes "Foaie__ă_.pdf", then "Foaie__a_.pdf", then "Foaie_a_.pdf". Collapsing
// repeats because one pass only shortens a long run: "____" gives "__" first.
std::string StringUtils::NormalizeFileName(std::string_view filename) {
  std::string name = platform::text::trim(filename);
  for (char& c : name)
    if (c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == '(' || c == ')') c = '_';
  name = RemoveAccents(name);
  while (name.find("__") != std::string::npos) name = replaceAll(name, "__", "_");
  return name;
}

}  // namespace common
