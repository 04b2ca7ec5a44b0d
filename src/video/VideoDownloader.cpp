/*
 * Compares the movies named in a list with the files in the data folder and downloads, one after
 * another, those that are absent or differ in size. FetchList stores the list text and raises a
 * flag; a later update sees it and runs ProcessList, which parses the text and calls Verify.
 * Verify builds the queue and starts the first download, each finished file starts the next, and
 * the end of the queue leads back to Verify. VideoState holds the outcome, while the counters feed
 * the progress display.
 */
#include "src/video/VideoDownloader.h"

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "platform/core/Statics.h"
#include "platform/net/BlockingClient.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/ui/Text.h"
#include "src/common/logging/VYRLogger.h"
#include "src/data/IOUtility.h"
#include "src/shell/LanguageProvider.h"
#include "src/shell/config/ProductConfig.h"
#include "src/visual/ScalingBar.h"

namespace video {

namespace fs = std::filesystem;
using VyrUtils::Common::Logging::VYRLogger;

VideoDownloader::State VideoDownloader::VideoState = VideoDownloader::State::CEHCK_NOT_RUN;

namespace {

platform::StaticReset resetVideoState{[] { VideoDownloader::VideoState = VideoDownloader::State::CEHCK_NOT_RUN; }};

fs::path dataFolder() { return platform::storage::Folders::persistentDataPath(); }

}  // namespace

void VideoDownloader::SafeStart() { throw std::runtime_error("Video download has been deprecated!"); }

std::string VideoDownloader::downloadBase() {
  auto* config = shell::ProductConfig::getInstance();
  return config ? config->DOWNLOAD_URL_BASE : std::string();
}

bool VideoDownloader::isPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The explicit length of 3 keeps the null character in the set; a plain literal would end before
  // it. "a/b" is refused, "a..b" is accepted.
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

IDownloadList& VideoDownloader::requireList() const {
  if (!list) throw std::runtime_error("The video downloader has no list reader!");
  return *list;
}

void VideoDownloader::FetchList() {
  const std::string url = downloadBase() + LIST_FILE_NAME;
  VYRLogger::Log("Fetching list from " + url);
  ListText = GetHtmlFromUrl(url);
  VYRLogger::Log("List is " + ListText);
  // Raised even when the fetch gave no text, since that is what sends ProcessList to the saved
  // copy.
  listFetched = true;
}

std::string VideoDownloader::GetHtmlFromUrl(const std::string& url) {
  auto response = platform::net::BlockingClient::get(url, std::chrono::milliseconds(LIST_TIMEOUT_MS));
  if (!response.succeeded() || response.status < 200 || response.status > 298) return {};
  return response.body;
}

void VideoDownloader::ProcessList() {
  // Set before anything can throw, so a missing reader or a malformed list is not tried again on
  // every frame.
  procesedList = true;
  IDownloadList& reader = requireList();
  const fs::path saved = dataFolder() / LIST_FILE_NAME;
  // Empty text means the fetch gave nothing, so the list saved by an earlier run takes its place.
  if (ListText.empty()) {
    auto text = platform::storage::Files::readAllText(saved);
    if (!text) {
      VideoState = State::COULD_NOT_VERIFY;
      VYRLogger::Log("Could not fetch remote list and local list doesn't exist");
      return;
    }
    reader.parse(*text);
    VYRLogger::Log("Starting to verify using saved list");
  } else {
    std::string error;
    platform::storage::Files::createDirectories(dataFolder());
    // A failed save is only logged, because the text in memory is enough to go on with.
    if (!platform::storage::AtomicFile::write(saved, ListText, &error))
      VYRLogger::LogError("Could not save the video list: " + error);
    reader.parse(ListText);
    VYRLogger::Log("Starting to verify using downloaded list");
  }
  Verify();
}

void VideoDownloader::Verify() {
  VYRLogger::Log("verify");
  showStatus(shell::LanguageProvider::currentLanguage().getText("VIDEO_DOWNLOAD_CHECK"));
  // Verify runs again after the last download; without this reset, old entries would be queued
  // twice and distort the percentage.
  filesToDownload.clear();
  totalToDownload = 0;
  currentDownloadIndex = 0;
  lastFileTotal = 0;
  const auto names = requireList().getFileNames();
  const auto sizes = requireList().getFileSizez();
  // Ends with the shorter list, so the index is valid in both.
  for (size_t i = 0; i < names.size() && i < sizes.size(); ++i) {
    if (!isPlainFileName(names[i])) {
      // The name becomes a path in the data folder: a separator or ".." would write elsewhere.
      VYRLogger::LogError("Skipping video list entry file" + std::to_string(i) + " \"" + names[i] +
                          "\": not a plain file name");
      continue;
    }
    std::error_code ec;
    const fs::path file = dataFolder() / names[i];
    const bool present = fs::is_regular_file(file, ec);
    const auto length = present ? fs::file_size(file, ec) : 0;
    // A file of 900 bytes listed as 1000 is queued and adds the full 1000 to the total, because a
    // download replaces it whole.
    if (!present || ec || static_cast<int64_t>(length) != sizes[i]) {
      filesToDownload.push_back(names[i]);
      totalToDownload += sizes[i];
    }
  }
  if (filesToDownload.empty()) {
    VideoState = State::FILES_VERIFIED;
    VYRLogger::Log("Verified files");
    return;
  }
  // The free space must be larger than the total: exactly 500 bytes free for 500 bytes to fetch
  // gives NO_SPACE.
  if (data::IOUtility::GetAvailableSpace(dataFolder().string()) > totalToDownload) {
    startDownload();
  } else {
    VideoState = State::NO_SPACE;
    VYRLogger::Log("Not enough space to download!");
  }
}

void VideoDownloader::startDownload() {
  VYRLogger::Log("start download");
  VYRLogger::Log("Saving to " + dataFolder().string());
  VYRLogger::Log("Files to download: " + std::to_string(filesToDownload.size()) +
                 ", current index: " + std::to_string(currentDownloadIndex));
  if (loader) finishedLoaders_.push_back(std::move(loader));
  if (currentDownloadIndex >= static_cast<int32_t>(filesToDownload.size())) {
    // Cleared before Verify, which may start another round and set it again.
    downloading = false;
    Verify();
    return;
  }
  downloading = true;
  loader = std::make_unique<data::HTTPLoader>(downloadBase() + filesToDownload[currentDownloadIndex]);
  // Subscribed before the routine starts, so that no completion can go unheard.
  loader->LoadComplete.subscribe(this, &VideoDownloader::fileDownloadComplete);
  startRoutine(loader->load());
}

void VideoDownloader::fileDownloadComplete(data::HTTPLoader&, const data::HTTPLoader::HTTPResult& result) {
  bool written = false;
  int64_t count = 0;
  // An index past the queue gives an empty name, which is then handled like a failed download.
  const std::string name = currentDownloadIndex < static_cast<int32_t>(filesToDownload.size())
                               ? filesToDownload[currentDownloadIndex]
                               : std::string();
  if (result.error.empty() && !name.empty()) {
    // The view only borrows the result's memory, so it must be written out before this handler
    // returns.
    std::string_view bytes =
        result.bytes ? std::string_view(reinterpret_cast<const char*>(result.bytes->data()), result.bytes->size())
                     : std::string_view(result.content);
    std::string error;
    written = platform::storage::AtomicFile::write(dataFolder() / name, bytes, &error);
    if (!written) VYRLogger::LogError("Could not write " + name + ": " + error);
    count = static_cast<int64_t>(bytes.size());
  }
  if (!written) {
    VideoState = State::ERROR;
    VYRLogger::Log("Error during download, skipping.");
    return;
  }
  VYRLogger::Log("Finished download for:" + name);
  lastFileTotal += count;
  // Must advance before startDownload, which picks the next file by this index and would otherwise
  // fetch the same one again.
  ++currentDownloadIndex;
  startDownload();
}

void VideoDownloader::update() {
  finishedLoaders_.clear();
  if (listFetched && !procesedList) ProcessList();
  if (downloading) showProgress();
}

void VideoDownloader::showStatus(const std::string& text) {
  if (statusText) statusText->setText(text);
}

void VideoDownloader::showProgress() {
  const int64_t loaded = lastFileTotal + static_cast<int64_t>(loader ? loader->loadedBytes() : 0);
  // Multiplied before dividing, as integer division would otherwise give 0 until the end: 50 of
  // 200 bytes gives 25. A total of 0 is caught to avoid dividing by it.
  const int64_t percent = totalToDownload == 0 ? 0 : 100 * loaded / totalToDownload;
  showStatus(shell::LanguageProvider::currentLanguage().getText("VIDEO_DOWNLOADING") + "\r\n" +
             std::to_string(percent) + "%");
  if (bar) bar->precentage(static_cast<float>(percent));
}

}  // namespace video
