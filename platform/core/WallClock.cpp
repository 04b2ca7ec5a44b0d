/*
 * Supplies the current time, either real or from installed fakes, and formats calendar time as
 * text. now() and localNow() each consult their own fake under a shared mutex and otherwise read
 * the system clock; toLocal() always converts the time point it is given.
 */
#include "platform/core/WallClock.h"

#include <ctime>
#include <mutex>

namespace platform {

namespace {
std::mutex fakeMutex;
std::function<std::chrono::system_clock::time_point()> fakeNow;
std::function<LocalTime()> fakeLocal;

// Digits are produced lowest first into buf and then written back in reverse. The width is a
// minimum: 7 at width 3 gives "007", while 1234 at width 2 keeps all four digits.
void appendDigits(std::string& out, int v, int width) {
  char buf[12];
  int n = 0;
  do {
    buf[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v > 0 && n < 11);
  for (int i = n; i < width; ++i) out.push_back('0');
  while (n > 0) out.push_back(buf[--n]);
}
}  // namespace

std::chrono::system_clock::time_point WallClock::now() {
  {
    std::lock_guard lock(fakeMutex);
    // The fake runs with the mutex held, so it must not call back into now(), localNow() or
    // setFake().
    if (fakeNow) return fakeNow();
  }
  return std::chrono::system_clock::now();
}

LocalTime WallClock::toLocal(std::chrono::system_clock::time_point t) {
  std::time_t secs = std::chrono::system_clock::to_time_t(t);
  // Log lines ask many times a second; the calendar fields change once a second.
  thread_local std::time_t cachedSecs = -1;
  // Each thread has its own copy, so the cache needs no lock.
  thread_local std::tm cached{};
  if (secs != cachedSecs) {
    localtime_r(&secs, &cached);
    cachedSecs = secs;
  }
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count() % 1000;
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become 2024 and 1.
  return {cached.tm_year + 1900, cached.tm_mon + 1, cached.tm_mday,      cached.tm_hour,
          cached.tm_min,         cached.tm_sec,     static_cast<int>(ms)};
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
  out.reserve(pattern.size() + 4);
  for (size_t i = 0; i < pattern.size();) {
    // compare() stops at the end of the pattern, so a token cut short there doesn't match and is
    // copied literally.
    auto at = [&](const char* token, size_t n) { return pattern.compare(i, n, token) == 0; };
    // Case matters: MM is the month and mm the minute. A lone "d" or "yy" matches no token and
    // stays as text.
    if (at("yyyy", 4))
      appendDigits(out, t.year, 4), i += 4;
    else if (at("fff", 3))
      appendDigits(out, t.millisecond, 3), i += 3;
    else if (at("dd", 2))
      appendDigits(out, t.day, 2), i += 2;
    else if (at("MM", 2))
      appendDigits(out, t.month, 2), i += 2;
    else if (at("HH", 2))
      appendDigits(out, t.hour, 2), i += 2;
    else if (at("mm", 2))
      appendDigits(out, t.minute, 2), i += 2;
    else if (at("ss", 2))
      appendDigits(out, t.second, 2), i += 2;
    else
      out += pattern[i++];
  }
  return out;
}

}  // namespace platform
