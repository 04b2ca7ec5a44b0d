#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/process/Process.h"
#include "src/data/CurlState.h"

namespace data {

// Downloads one address into a local file with the curl program, reporting the percentage and
// time left from its progress meter. The program and the protocols it may use are settings; the
// address and the file are single arguments, so neither can add options or change where it writes.
class CurlHelper {
 public:
  static constexpr const char* PROGRAM_SETTING = "curlHelper.program";
  static constexpr const char* DEFAULT_PROGRAM = "/usr/bin/curl";
  static constexpr const char* PROTOCOLS_SETTING = "curlHelper.protocols";
  static constexpr const char* DEFAULT_PROTOCOLS = "https";
  // How long Cancel waits for a killed download to go before it cleans up.
  static constexpr int CANCEL_WAIT_MILLISECONDS = 2000;

  // The program's absolute path, read from the setting by every constructor.
  static inline std::string CurlBin;

  CurlHelper();
  // Kills a running download and waits until no handler of it runs any more.
  ~CurlHelper();
  CurlHelper(const CurlHelper&) = delete;
  CurlHelper& operator=(const CurlHelper&) = delete;

  std::shared_ptr<platform::process::Process> CurlProcess;
  std::string CurrentLocalFile;
  std::string Url;
  std::optional<std::filesystem::path> TargetFile;

  // Raised on the thread that reads the program's error output, not on the main thread.
  platform::Event<CurlHelper&, int> Progress;
  platform::Event<CurlHelper&, const std::string&> ETAChanged;
  // Raised on every assignment of the state, also when it does not change.
  platform::Event<CurlHelper&> StateChanged;

  CurlState State() const { return _State; }
  void setState(CurlState state);
  bool IsBusy() const { return _State == CurlState::WORKING; }
  bool IsNormalState() const;

  // Stores the address and the file and prepares the file; starts nothing.
  void Init(const std::string& url, std::optional<std::filesystem::path> localFile);
  void Download(const std::string& url, std::optional<std::filesystem::path> localFile, bool debug);
  void Download(bool debug);
  // Stops a running download and removes its partial file; the state stays.
  void Cancel();
  void ApplicationQuitting();
  // One line of the program's error output, from the process that wrote it.
  void CurlProcessOnErrorDataReceived(platform::process::Process* sender, const std::string& line);
  platform::Routine MonitorCurl();

  // What the program is given, without the program itself.
  static std::vector<std::string> Arguments(const std::string& url, const std::string& localFile);

 private:
  // Lets the reading threads reach the helper only while it lives.
  struct LineGate;

  void PrepareTargetFile(const std::optional<std::filesystem::path>& localFile);
  void StopMonitor();

  CurlState _State = CurlState::NOT_STARTED;
  // The target is still there after an attempt to delete it: resuming would keep its bytes.
  bool targetBlocked_ = false;
  std::shared_ptr<LineGate> gate_;
  platform::Ref<platform::SceneObject> monitorHost_;
  platform::RoutineHandle monitor_;
  platform::Engine* quitEngine_ = nullptr;
  platform::SubscriptionId quitSubscription_ = 0;
};

}  // namespace data
