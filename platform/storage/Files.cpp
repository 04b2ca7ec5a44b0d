/*
 * Reads, writes, lists and deletes files, turning failures into return values instead of
 * exceptions. Reading loads the raw bytes and hands them to decodeText, which picks a decoder by
 * the byte-order mark; the UTF-16 and UTF-32 decoders build UTF-8 through appendUnit, which
 * replaces surrogates. Writing is left to AtomicFile, and the async form wraps it in a task. No
 * state is shared between calls.
 */
#include "platform/storage/Files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/IoError.h"
#include "platform/text/Utf8.h"

namespace platform::storage {

namespace fs = std::filesystem;

namespace {

void appendUnit(std::string& out, char32_t cp) {
  // Lone surrogates are not characters; they read as U+FFFD.
  text::appendUtf8(out, cp >= 0xD800 && cp <= 0xDFFF ? text::REPLACEMENT_CHARACTER : cp);
}

// Builds the value from its most significant byte down; for little endian the index runs
// backwards. Bytes 3D D8 read as little endian take D8 first, then 3D, giving 0xD83D. The caller
// ensures that `at + width` lies within `bytes`.
uint32_t unit(std::string_view bytes, size_t at, size_t width, bool bigEndian) {
  uint32_t v = 0;
  for (size_t i = 0; i < width; ++i) {
    auto b = static_cast<uint8_t>(bytes[at + (bigEndian ? i : width - 1 - i)]);
    v = (v << 8) | b;
  }
  return v;
}

std::string fromUtf16(std::string_view bytes, bool bigEndian) {
  std::string out;
  size_t count = bytes.size() / 2;
  for (size_t i = 0; i < count; ++i) {
    char32_t u = unit(bytes, 2 * i, 2, bigEndian);
    // A high surrogate needs a following low one. Without it the unit falls through and becomes
    // U+FFFD, while the next unit is still decoded on its own.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < count) {
      char32_t low = unit(bytes, 2 * (i + 1), 2, bigEndian);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        // The extra ++i skips the low half just used.
        appendUnit(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        ++i;
        continue;
      }
    }
    appendUnit(out, u);
  }
  // An odd last byte is half a unit; it shows as one U+FFFD so that a cut-off file is noticeable.
  if (bytes.size() % 2) appendUnit(out, text::REPLACEMENT_CHARACTER);
  return out;
}

std::string fromUtf32(std::string_view bytes, bool bigEndian) {
  std::string out;
  for (size_t i = 0; i + 4 <= bytes.size(); i += 4) appendUnit(out, unit(bytes, i, 4, bigEndian));
  if (bytes.size() % 4) appendUnit(out, text::REPLACEMENT_CHARACTER);
  return out;
}

// The marks in the order that tells them apart (UTF-32 LE starts like UTF-16 LE).
std::string decodeText(std::string_view bytes) {
  auto starts = [&](std::string_view mark) { return bytes.starts_with(mark); };
  using namespace std::string_view_literals;
  if (starts("\xEF\xBB\xBF"sv)) return std::string(bytes.substr(3));
  // The sv suffix keeps the zero bytes in the mark. As a plain C string it would end after FF FE
  // and take UTF-16 LE text for UTF-32.
  if (starts("\xFF\xFE\x00\x00"sv)) return fromUtf32(bytes.substr(4), false);
  if (starts("\x00\x00\xFE\xFF"sv)) return fromUtf32(bytes.substr(4), true);
  if (starts("\xFF\xFE"sv)) return fromUtf16(bytes.substr(2), false);
  if (starts("\xFE\xFF"sv)) return fromUtf16(bytes.substr(2), true);
  return std::string(bytes);
}

}  // namespace

std::optional<std::string> Files::readAllText(const fs::path& path, std::string* error) {
  std::error_code ec;
  // On Linux a folder can be opened for reading like a file, so it is caught here with a clear
  // reason. A path that cannot be examined counts as no folder, and the open below reports it.
  if (fs::is_directory(path, ec)) {
    reportIoFailure(error, "Could not read " + path.string() + ": it is a folder");
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // Saved first, because building the message may change errno.
    int e = errno;
    reportIoFailure(error, describeErrno("Could not open", path.string(), e));
    return std::nullopt;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) {
    reportIoFailure(error, "Could not read " + path.string());
    return std::nullopt;
  }
  return decodeText(bytes.view());
}

bool Files::writeAllText(const fs::path& path, std::string_view text, std::string* error) {
  return AtomicFile::write(path, text, error);
}

std::shared_ptr<tasks::Task<void>> Files::writeAllTextAsync(fs::path path, std::string text) {
  // The closure owns the path and the text, so they outlive the caller's stack while the worker
  // runs.
  return tasks::Tasks::run([path = std::move(path), text = std::move(text)] {
    std::string error;
    // A task ends FAILED only through an exception, so a false result is turned into one that
    // carries the reason.
    if (!writeAllText(path, text, &error)) throw std::runtime_error(error);
  });
}

bool Files::matchesWildcard(std::string_view name, std::string_view pattern) {
  // Greedy matching with one backtrack point, enough for "*" and "?".
  size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      // The star first matches an empty run; its place and the name position are kept for a retry.
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      // On a mismatch the last star takes one more character and matching resumes after it. For
      // "aab" and "*ab", the b fails against the second a, so the star takes the first a and "ab"
      // then fits.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // The name is used up, so what remains of the pattern must have been stars: "ab" matches "ab*"
  // but not "ab?".
  return p == pattern.size();
}

std::vector<fs::path> Files::listFiles(const fs::path& folder, std::string_view pattern) {
  std::vector<fs::path> out;
  std::error_code ec;
  // With the error code nothing is thrown here: a folder that cannot be opened skips the loop, and
  // a failed step ends it with the files found so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // An entry whose kind cannot be read is skipped; the increment then sets `ec` anew, so this
    // error does not end the listing.
    if (!it->is_regular_file(ec)) continue;
    if (matchesWildcard(it->path().filename().string(), pattern)) out.push_back(it->path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::optional<std::chrono::system_clock::time_point> Files::lastWriteTime(const fs::path& path, std::string* error) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    int e = errno;
    reportIoFailure(error, describeErrno("Could not read the time of", path.string(), e));
    return std::nullopt;
  }
  using namespace std::chrono;
  auto since = seconds(st.st_mtim.tv_sec) + nanoseconds(st.st_mtim.tv_nsec);
  // The cast is explicit because the clock's ticks may be coarser than nanoseconds, in which case
  // the rest is cut off.
  return system_clock::time_point(duration_cast<system_clock::duration>(since));
}

bool Files::deleteFile(const fs::path& path, std::string* error) {
  struct stat st {};
  // lstat looks at a link itself, so a link to a folder is removed as a link instead of being
  // refused as a folder.
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return true;
    int e = errno;
    return reportIoFailure(error, describeErrno("Could not delete", path.string(), e));
  }
  if (S_ISDIR(st.st_mode)) return reportIoFailure(error, "Could not delete " + path.string() + ": it is a folder");
  if (::unlink(path.c_str()) != 0) {
    int e = errno;
    return reportIoFailure(error, describeErrno("Could not delete", path.string(), e));
  }
  return true;
}

bool Files::createDirectories(const fs::path& path, std::string* error) {
  std::error_code ec;
  fs::create_directories(path, ec);
  // Success is judged by `ec`, not by the returned bool, which is false when the folder already
  // exists.
  if (ec) return reportIoFailure(error, "Could not create " + path.string() + ": " + ec.message());
  return true;
}

}  // namespace platform::storage
