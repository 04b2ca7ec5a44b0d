#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace platform {

// Calendar time as the user's clock shows it.
struct LocalTime {
  int year = 1970, month = 1, day = 1;  // month and day from 1
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  bool operator==(const LocalTime&) const = default;
};

// The wall clock (not the frame clock). Tests replace it with a fixed time.
class WallClock {
 public:
  static std::chrono::system_clock::time_point now();
  static LocalTime localNow();
  static LocalTime toLocal(std::chrono::system_clock::time_point t);
  // Both must be set together; an empty function restores the real clock.
  static void setFake(std::function<std::chrono::system_clock::time_point()> now, std::function<LocalTime()> localNow);
  static void reset() { setFake(nullptr, nullptr); }
};

// Formats with the tokens dd, MM, yyyy, HH, mm, ss, fff; other characters stay as they are.
std::string formatLocalTime(const LocalTime& t, const std::string& pattern);

}  // namespace platform
