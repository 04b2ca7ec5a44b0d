#include "platform/core/WallClock.h"

#include <ctime>
#include <mutex>

namespace platform {

namespace {
std::mutex fakeMutex;
std::function<std::chrono::system_clock::time_point()> fakeNow;
std::function<LocalTime()> fakeLocal;

std::string twoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }
}  // namespace

std::chrono::system_clock::time_point WallClock::now() {
  {
    std::lock_guard lock(fakeMutex);
    if (fakeNow) return fakeNow();
  }
  return std::chrono::system_clock::now();
}

LocalTime WallClock::toLocal(std::chrono::system_clock::time_point t) {
  std::time_t secs = std::chrono::system_clock::to_time_t(t);
  std::tm tm{};
  localtime_r(&secs, &tm);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count() % 1000;
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms)};
}

LocalTime WallClock::localNow() {
  {
    std::lock_guard lock(fakeMutex);
    if (fakeLocal) return fakeLocal();
  }
  return toLocal(std::chrono::system_clock::now());
}

void WallClock::setFake(std::function<std::chrono::system_clock::time_point()> now, std::function<LocalTime()> local) {
  std::lock_guard lock(fakeMutex);
  fakeNow = std::move(now);
  fakeLocal = std::move(local);
}

std::string formatLocalTime(const LocalTime& t, const std::string& pattern) {
  std::string out;
  for (size_t i = 0; i < pattern.size();) {
    auto at = [&](const char* token) { return pattern.compare(i, std::char_traits<char>::length(token), token) == 0; };
    if (at("yyyy")) {
      std::string y = std::to_string(t.year);
      out += std::string(y.size() < 4 ? 4 - y.size() : 0, '0') + y;
      i += 4;
    } else if (at("fff")) {
      std::string ms = std::to_string(t.millisecond);
      out += std::string(3 - std::min<size_t>(3, ms.size()), '0') + ms;
      i += 3;
    } else if (at("dd")) {
      out += twoDigits(t.day), i += 2;
    } else if (at("MM")) {
      out += twoDigits(t.month), i += 2;
    } else if (at("HH")) {
      out += twoDigits(t.hour), i += 2;
    } else if (at("mm")) {
      out += twoDigits(t.minute), i += 2;
    } else if (at("ss")) {
      out += twoDigits(t.second), i += 2;
    } else {
      out += pattern[i++];
    }
  }
  return out;
}

}  // namespace platform
