/*
 * Writes temporary files into the persistent data folder, from memory, a stream or a streaming
 * asset, and deletes them again. The byte-array form of WriteToTempFile wraps its data in a
 * seekable buffer and joins the stream form, which checks free space, picks a name through
 * GetTempFile and copies in chunks. A streaming asset goes through a web request instead:
 * finishCopy re-posts itself to the main loop until the request is done, then completes the task.
 * Names are not reserved, so a path handed out earlier can be deleted and reused by a later call
 * with the same extension.
 */
#include "src/data/IOUtility.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <streambuf>
#include <string_view>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/MainThread.h"
#include "platform/net/WebRequest.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/storage/FreeSpace.h"
#include "platform/storage/IoError.h"

namespace data {

namespace fs = std::filesystem;
using platform::storage::Files;

namespace {

constexpr int64_t UNKNOWN_SPACE = std::numeric_limits<int64_t>::max();

// Reads a byte array in place, seekable, without copying it.
class MemoryBuffer : public std::streambuf {
 public:
  explicit MemoryBuffer(std::span<const uint8_t> data) {
    // Never written through: the buffer has no put area and refuses putback of other bytes.
    auto* begin = const_cast<char*>(reinterpret_cast<const char*>(data.data()));
    setg(begin, begin, begin + data.size());
  }

 protected:
  // Offsets count from the start, the read position or the end, and the target may equal the
  // length but not pass it. With 10 bytes, -3 from the end gives 7, while 11 from the start fails
  // and leaves the position alone.
  pos_type seekoff(off_type offset, std::ios::seekdir dir, std::ios::openmode which) override {
    if (!(which & std::ios::in)) return pos_type(off_type(-1));
    off_type base = dir == std::ios::beg ? 0 : dir == std::ios::cur ? gptr() - eback() : egptr() - eback();
    off_type target = base + offset;
    if (target < 0 || target > egptr() - eback()) return pos_type(off_type(-1));
    setg(eback(), eback() + target, egptr());
    return pos_type(target);
  }
  pos_type seekpos(pos_type position, std::ios::openmode which) override {
    return seekoff(off_type(position), std::ios::beg, which);
  }
};

// Owns the descriptor, and the file at its path until close() succeeds: destroyed earlier, for
// instance by an exception during the copy, it deletes the partial file.
class TempFileWriter {
 public:
  explicit TempFileWriter(std::string path) : path_(std::move(path)) {
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) fail("Could not create");
  }
  ~TempFileWriter() {
    if (fd_ >= 0) ::close(fd_);
    if (!kept_) ::unlink(path_.c_str());
  }
  void write(const char* data, size_t size) {
    while (size > 0) {
      // One call may take only part of the data, so the loop advances by n; a call interrupted by
      // a signal is simply repeated.
      ssize_t n = ::write(fd_, data, size);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) fail("Could not write");
      data += n;
      size -= static_cast<size_t>(n);
    }
  }
  void close() {
    int fd = fd_;
    // Cleared first, so the destructor cannot close the same descriptor twice when ::close fails;
    // kept_ is still false then, and the file is removed.
    fd_ = -1;
    if (::close(fd) != 0) fail("Could not close");
    kept_ = true;
  }

 private:
  [[noreturn]] void fail(const char* what) {
    // Saved before the message is built, since later calls can change errno.
    int error = errno;
    throw IOException(platform::storage::describeErrno(what, path_, error));
  }

  std::string path_;
  int fd_ = -1;
  bool kept_ = false;
};

bool canSeek(std::streambuf& buffer) { return buffer.pubseekoff(0, std::ios::cur, std::ios::in) != std::streampos(-1); }

int64_t remainingLength(std::streambuf& buffer) {
  auto position = buffer.pubseekoff(0, std::ios::cur, std::ios::in);
  auto end = buffer.pubseekoff(0, std::ios::end, std::ios::in);
  buffer.pubseekpos(position, std::ios::in);
  return std::max<int64_t>(0, static_cast<int64_t>(end - position));
}

// Asset names come from content and from the server's video list; none may reach outside the
// streaming-assets folder.
bool staysInside(const std::string& assetName) {
  // An absolute name would replace the folder when joined with "/". A ".." part is refused even
  // where the result would stay inside, as in "a/../b.mp4".
  fs::path path(assetName);
  if (assetName.empty() || path.is_absolute() || assetName.find('\0') != std::string::npos) return false;
  return std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

std::string fileUrl(const fs::path& path) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (char c : path.string()) {
    // isalnum needs a value in the unsigned char range. A space, 0x20, becomes "%20", and UTF-8
    // text is escaped byte by byte.
    auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || std::string_view("/-._~").find(c) != std::string_view::npos) {
      url.push_back(c);
    } else {
      url.push_back('%');
      url.push_back(HEX[u >> 4]);
      url.push_back(HEX[u & 0xF]);
    }
  }
  return url;
}

void finishCopy(const std::shared_ptr<StreamingAssetsLoadTask>& task,
                const std::shared_ptr<platform::net::WebRequest>& request, const std::string& assetName,
                const std::string& path) {
  if (!request->isDone()) {
    // Looks again on the next turn of the main loop, after the web requests are polled.
    platform::MainThread::post([=] { finishCopy(task, request, assetName, path); });
    return;
  }
  bool success = request->result() == platform::net::WebRequestResult::SUCCESS;
  // The request lets go of the file before anything deletes it.
  request->dispose();
  StreamingAssetsLoadResult result;
  if (success) {
    platform::Console::log("Extracted " + assetName + " to " + path);
    result.Success = true;
    result.FileName = path;
  } else {
    IOUtility::CleanTempFiles(true);
  }
  task->complete(std::move(result));
}

}  // namespace

std::string IOUtility::WriteToTempFile(std::span<const uint8_t> data, const std::string& extension) {
  MemoryBuffer buffer(data);
  std::istream stream(&buffer);
  return WriteToTempFile(&stream, static_cast<int64_t>(data.size()), extension);
}

std::string IOUtility::WriteToTempFile(std::istream* source, int64_t sourceLength, const std::string& extension) {
  if (!source || !source->rdbuf()) throw std::invalid_argument("Value cannot be null. (Parameter 'source')");
  std::streambuf& buffer = *source->rdbuf();
  if (canSeek(buffer)) {
    if (sourceLength <= 0) sourceLength = remainingLength(buffer);
    buffer.pubseekpos(0, std::ios::in);
    // A stream already read to its end carries eof and fail bits, and read would deliver nothing
    // until they are cleared.
    source->clear();
  }
  int64_t free = GetAvailableSpace(GetTempFolder());
  // Checked before GetTempFile, which may delete an old file. An unknown length or unknown free
  // space skips the check.
  if (free != UNKNOWN_SPACE && sourceLength > 0 && free < sourceLength)
    throw IOException("Not enough space on device!");
  auto path = GetTempFile(extension);
  if (!path) throw IOException("Could not delete old temp file or use new one withing reason!");

  TempFileWriter file(*path);
  std::vector<char> chunk(COPY_CHUNK);
  for (;;) {
    source->read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    if (source->bad()) throw IOException("Could not read the source of " + *path);
    // The last, shorter read sets the fail bit but still delivers its bytes, so a count of 0 ends
    // the copy, not the stream state.
    auto count = static_cast<size_t>(source->gcount());
    if (count == 0) break;
    file.write(chunk.data(), count);
  }
  file.close();
  return *path;
}

std::optional<std::string> IOUtility::GetTempFile(const std::string& extension) {
  if (extension.find_first_of(std::string("/\0", 2)) != std::string::npos)
    throw std::invalid_argument("A temporary file extension cannot hold a path: \"" + extension + "\"");
  // ".mp4" and "mp4" both give "mp4"; an empty or all-dot extension gives an empty one and the
  // name "vyr_tmp.".
  std::string ext = extension.substr(std::min(extension.find_first_not_of('.'), extension.size()));
  std::string folder = GetTempFolder();
  std::string candidate = folder + "vyr_tmp." + ext;
  for (int failures = 0;;) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link counts as taken and is deleted.
    if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
    std::string error;
    if (Files::deleteFile(candidate, &error)) return candidate;
    platform::Console::error("Could not delete old temp....");
    if (++failures == MAX_TEMP_NAMES) return std::nullopt;
    // The first failure leads to "vyr_tmp0+." and the 49th to "vyr_tmp48+."; the 50th has already
    // returned above.
    candidate = folder + "vyr_tmp" + std::to_string(failures - 1) + "+." + ext;
  }
}

std::shared_ptr<StreamingAssetsLoadTask> IOUtility::GetRawFileFromStreamingAsset(const std::string& assetName) {
  auto task = std::make_shared<StreamingAssetsLoadTask>();
  try {
    if (!staysInside(assetName)) {
      platform::Console::error("Refused the streaming asset name \"" + assetName + "\"");
      task->complete({});
      return task;
    }
    auto request =
        platform::net::WebRequest::get(fileUrl(platform::storage::Folders::streamingAssetsPath() / assetName));
    auto path = GetTempFile(fs::path(assetName).extension().string());
    if (!path) {
      task->complete({});
      return task;
    }
    request->setTimeout(STREAMING_ASSET_TIMEOUT_SECONDS);
    request->setDownloadFile(*path);
    request->send();
    finishCopy(task, request, assetName, *path);
  } catch (...) {
    // An exception, such as the IOException for a folder that cannot be made, reaches the caller
    // through the task and is not thrown here.
    task->fail(std::current_exception());
  }
  return task;
}

bool IOUtility::CleanTempFiles(bool canClean) {
  if (!canClean) return true;
  bool cleaned = true;
  for (const auto& file : Files::listFiles(platform::storage::Folders::persistentDataPath(), "vyr_tmp*.*")) {
    std::string error;
    // deleteFile stands first, so an earlier failure does not make && skip the remaining
    // deletions.
    cleaned = Files::deleteFile(file, &error) && cleaned;
  }
  return cleaned;
}

std::string IOUtility::GetTempFolder() {
  fs::path folder = platform::storage::Folders::persistentDataPath();
  std::string error;
  if (!Files::createDirectories(folder, &error)) throw IOException(error);
  // Joining with "" adds the trailing separator, which GetTempFile relies on when it appends the
  // file name.
  return (folder / "").string();
}

int64_t IOUtility::GetAvailableSpace(const std::string& path) {
  int64_t free = 0;
  return TryGetSpaceAndroid(path.empty() ? platform::storage::Folders::persistentDataPath().string() : path, free)
             ? free
             : UNKNOWN_SPACE;
}

bool IOUtility::TryGetSpaceAndroid(const std::string& path, int64_t& free) {
  free = 0;
  std::string error;
  auto bytes = platform::storage::FreeSpace::of(path, &error);
  if (!bytes) {
    platform::Console::error("StatFs failed: " + error);
    return false;
  }
  // Capped before the cast, so a count above INT64_MAX cannot turn negative.
  free = static_cast<int64_t>(std::min<uint64_t>(*bytes, static_cast<uint64_t>(UNKNOWN_SPACE)));
  return true;
}

}  // namespace data
