/*
 * Trims blanks from both ends, reads one optional sign, then accumulates the digits with a range
 * check at each step.
 */
#include "platform/text/ParseInt.h"

namespace platform::text {

namespace {
bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
}  // namespace

std::optional<int32_t> parseInt32(std::string_view text) {
  size_t i = 0, end = text.size();
  while (i < end && isBlank(text[i])) ++i;
  while (end > i && isBlank(text[end - 1])) --end;
  bool negative = false;
  if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Catches empty text, blanks alone and a bare sign.
  if (i == end) return std::nullopt;
  // Accumulate as a negative number so INT32_MIN fits.
  int64_t value = 0;
  for (; i < end; ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 - (c - '0');
    // Checking after each digit keeps the 64-bit value from overflowing, however long the input.
    if (value < INT32_MIN) return std::nullopt;
  }
  if (!negative) {
    // 2147483648 passes the loop as -2147483648 and is refused here unless a minus sign came
    // first.
    if (-value > INT32_MAX) return std::nullopt;
    value = -value;
  }
  return static_cast<int32_t>(value);
}

}  // namespace platform::text
