#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "src/common/components/DuplicateSafeComponent.h"
#include "src/data/HTTPLoader.h"
#include "src/video/IDownloadList.h"

namespace platform {
class Text;
}

namespace data {
class ISettings;
}

namespace VyrUtils::Visual {
class ScalingBar;
}

namespace video {

// Once fetched the movies into the persistent data folder before the app went on; it now refuses
// to start. Its machinery below is still whole, for whoever calls it.
class VideoDownloader : public common::DuplicateSafeComponent<VideoDownloader> {
 public:
  enum class State { CEHCK_NOT_RUN = 0, FILES_VERIFIED = 1, NO_SPACE = 2, ERROR = 3, COULD_NOT_VERIFY = 4 };

  static constexpr const char* LIST_FILE_NAME = "list.json";
  static constexpr int LIST_TIMEOUT_MS = 4000;

  // The result of the last check; reset by Statics.
  static State VideoState;

  platform::Ref<IDownloadList> list;
  platform::Ref<platform::Text> statusText;
  platform::Ref<VyrUtils::Visual::ScalingBar> bar;
  std::vector<std::string> filesToDownload;
  int64_t totalToDownload = 0;
  int32_t currentDownloadIndex = 0;
  bool downloading = false;
  int64_t lastFileTotal = 0;
  data::ISettings* settings = nullptr;
  std::unique_ptr<data::HTTPLoader> loader;
  std::string ListText;
  bool listFetched = false;
  bool procesedList = false;

  void FetchList();
  // Blocks for up to LIST_TIMEOUT_MS; the body for a status from 200 to 298, else "".
  static std::string GetHtmlFromUrl(const std::string& url);
  void ProcessList();
  void Verify();
  void startDownload();
  void fileDownloadComplete(data::HTTPLoader& target, const data::HTTPLoader::HTTPResult& result);

  void update() override;

  // A name from the list may only name a file directly in the data folder.
  static bool isPlainFileName(const std::string& name);

 protected:
  void SafeStart() override;

 private:
  static std::string downloadBase();
  IDownloadList& requireList() const;
  void showStatus(const std::string& text);
  void showProgress();

  // Loaders whose completion is being handled; dropped on the next frame, never under their own
  // event.
  std::vector<std::unique_ptr<data::HTTPLoader>> finishedLoaders_;
};

}  // namespace video
