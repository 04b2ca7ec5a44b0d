/*
 * Runs curl as a child process for one download at a time and turns its exit and its error output
 * into events. Preparation checks the program and removes an old target, then Download starts the
 * process and a monitor routine that polls for its exit. Progress lines arrive separately on a
 * reading thread and reach the helper through a mutex-guarded gate. State changes made by the
 * monitor come from the engine's routine, not from that thread.
 */
#include "src/data/CurlHelper.h"

#include <cctype>
#include <chrono>
#include <exception>
#include <mutex>
#include <regex>
#include <system_error>

#include "platform/config/Config.h"
#include "platform/core/Console.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Statics.h"
#include "platform/storage/Files.h"
#include "platform/text/ParseInt.h"
#include "platform/text/Unicode.h"
#include "src/common/components/StandaloneCoroutineHelper.h"

namespace data {

namespace fs = std::filesystem;
using platform::Console;
using platform::process::Process;

namespace {
platform::StaticReset resetProgram{[] { CurlHelper::CurlBin.clear(); }};

const char* const MONITOR_OBJECT = "CURL_MONITOR";
// The meter's time-left column, hours:minutes:seconds; dashes until curl knows it.
constexpr size_t TIME_LEFT_FIELD = 10;

// Splits at runs of white space and yields no empty fields: "  5  100M " gives "5" and "100M".
std::vector<std::string> splitFields(const std::string& text) {
  std::vector<std::string> fields;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    size_t start = i;
    while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i > start) fields.push_back(text.substr(start, i - start));
  }
  return fields;
}
}  // namespace

// Line handlers own a share of this gate instead of pointing at the helper, so it stays valid for
// a late line. The pointer is read and cleared under the mutex, and null means the helper is gone.
struct CurlHelper::LineGate {
  std::mutex mutex;
  CurlHelper* helper = nullptr;
};

CurlHelper::CurlHelper() : gate_(std::make_shared<LineGate>()) {
  gate_->helper = this;
  CurlBin = platform::config::Config::getString(PROGRAM_SETTING, DEFAULT_PROGRAM);
}

CurlHelper::~CurlHelper() {
  {
    // Waits for a line being handled; none is handled after this.
    std::lock_guard lock(gate_->mutex);
    gate_->helper = nullptr;
  }
  // The quit handler captures this helper, so it must be removed before the helper goes. Comparing
  // with the current engine first avoids using a pointer to an engine that no longer exists.
  if (quitSubscription_ && quitEngine_ && platform::Engine::currentOrNull() == quitEngine_)
    quitEngine_->quitting.unsubscribe(quitSubscription_);
  StopMonitor();
  if (CurlProcess) CurlProcess->kill();
  // The last owner's release reaps the child and joins its reading threads.
  CurlProcess.reset();
}

// Assigns before raising, so subscribers already read the new value from State.
void CurlHelper::setState(CurlState state) {
  _State = state;
  if (StateChanged.hasSubscribers()) StateChanged.raise(*this);
}

bool CurlHelper::IsNormalState() const {
  return _State == CurlState::NOT_STARTED || _State == CurlState::WORKING || _State == CurlState::COMPLETED;
}

void CurlHelper::Init(const std::string& url, std::optional<fs::path> localFile) {
  Url = url;
  TargetFile = std::move(localFile);
  PrepareTargetFile(TargetFile);
}

void CurlHelper::PrepareTargetFile(const std::optional<fs::path>& localFile) {
  // Cleared for each new target, so a file that could not be deleted earlier does not block a
  // different one.
  targetBlocked_ = false;
  std::error_code ec;
  // A relative program would be looked up in whatever folder the app runs from.
  if (!fs::path(CurlBin).is_absolute() || !fs::is_regular_file(CurlBin, ec)) {
    Console::error("[UPDATE]Curl not found");
    setState(CurlState::LOCAL_ERROR);
    return;
  }
  if (!localFile) {
    setState(CurlState::LOCAL_ERROR);
    return;
  }
  const fs::path full = fs::absolute(*localFile, ec);
  if (full.has_parent_path()) platform::storage::Files::createDirectories(full.parent_path());
  // symlink_status does not follow links, so a dangling link at the target also counts as existing
  // and is removed.
  if (!fs::exists(fs::symlink_status(full, ec))) return;
  std::string error;
  if (!platform::storage::Files::deleteFile(full, &error)) {
    targetBlocked_ = true;
    setState(CurlState::LOCAL_ERROR);
    Console::error("[UPDATE]Local file " + full.string() + " already exists and delete failed!");
  }
}

void CurlHelper::Download(const std::string& url, std::optional<fs::path> localFile, bool debug) {
  Init(url, std::move(localFile));
  // Resuming a file that could not be deleted would finish someone else's bytes.
  if (targetBlocked_) return;
  Download(debug);
}

std::vector<std::string> CurlHelper::Arguments(const std::string& url, const std::string& localFile) {
  // The "=" makes curl allow exactly the listed protocols instead of adding to its defaults:
  // "=https" permits https alone, and --proto-redir applies the same list to redirects. Further
  // on, -f turns HTTP error responses into a non-zero exit code, which MonitorCurl needs to tell
  // them from success.
  const std::string protocols = "=" + platform::config::Config::getString(PROTOCOLS_SETTING, DEFAULT_PROTOCOLS);
  // -q first, so no ~/.curlrc can weaken what follows; --globoff keeps "[]" and "{}" in an address
  // from becoming many requests; the address goes last, after --url, so it is never an option.
  return {"-q", "--proto", protocols, "--proto-redir", protocols, "--globoff",
          "-L", "--retry", "3",       "--retry-delay", "0",       "-f",
          "-C", "-",       "-o",      localFile,       "--url",   url};
}

// Needs a target from Init. The overload with an address removes the old file beforehand; calling
// this one again by itself leaves a partial file in place, and "-C -" continues it from its
// current size.
void CurlHelper::Download(bool debug) {
  if (!TargetFile || targetBlocked_) {
    setState(CurlState::LOCAL_ERROR);
    return;
  }
  setState(CurlState::WORKING);
  std::error_code ec;
  const std::string full = fs::absolute(*TargetFile, ec).string();
  const std::vector<std::string> arguments = Arguments(Url, full);
  if (debug) {
    std::string line = CurlBin;
    for (const auto& a : arguments) line += " " + a;
    Console::log("[UPDATE]Running curl with arguments: " + line);
  }

  std::shared_ptr<Process> process;
  std::string reason;
  if (fs::path(CurlBin).is_absolute()) process = Process::start(CurlBin, arguments, &reason);
  if (!process) {
    Console::error("[UPDATE]Curl process failed to start");
    setState(CurlState::LOCAL_ERROR);
    return;
  }

  // A previous download is stopped and no longer watched: two would write one file.
  StopMonitor();
  if (CurlProcess) CurlProcess->kill();
  CurlProcess = process;
  CurrentLocalFile = full;
  Process* sender = process.get();
  process->errorLine.subscribe([gate = gate_, sender](const std::string& line) {
    // Held while the Progress and ETAChanged handlers run. Such a handler must not destroy the
    // helper, since the destructor takes the same mutex.
    std::lock_guard lock(gate->mutex);
    if (gate->helper) gate->helper->CurlProcessOnErrorDataReceived(sender, line);
  });
  // Reading begins only once the handler is attached, so the first lines are not lost.
  process->beginReading();

  // One subscription serves all downloads of this helper, because the handler looks up CurlProcess
  // when it runs.
  if (!quitSubscription_) {
    if (auto* engine = platform::Engine::currentOrNull()) {
      quitEngine_ = engine;
      quitSubscription_ = engine->quitting.subscribe([this] { ApplicationQuitting(); });
    }
  }
  auto& host = platform::SceneObject::create(MONITOR_OBJECT);
  monitorHost_ = &host;
  monitor_ = common::StandaloneCoroutineHelper::StartCoroutine(
      MonitorCurl(), host, common::StandaloneCoroutineHelper::DestroyMode::DELAYED, false);
}

// The routine uses this helper's members between frames, so it has to be stopped before the helper
// is destroyed or watches another process.
void CurlHelper::StopMonitor() {
  if (auto* engine = platform::Engine::currentOrNull()) engine->routines().stop(monitor_);
  if (auto* host = monitorHost_.get()) platform::destroy(host);
  monitorHost_.reset();
  monitor_ = {};
}

platform::Routine CurlHelper::MonitorCurl() {
  // A weak pointer keeps the routine from owning the process, so replacing or releasing
  // CurlProcess can free it, and the routine then ends by itself.
  std::weak_ptr<Process> watched = CurlProcess;
  for (;;) {
    auto process = watched.lock();
    if (!process) co_return;
    if (process->hasExited()) {
      // An exit without a code becomes -1 and so ends as CURL_ERROR.
      const int code = process->exitCode().value_or(-1);
      process.reset();
      // Exit code 6: the host name could not be resolved.
      setState(code == 0 ? CurlState::COMPLETED : code == 6 ? CurlState::NETWORK_ERROR : CurlState::CURL_ERROR);
      co_return;
    }
    // Gives up the temporary share before suspending; otherwise the process would be kept alive
    // from frame to frame.
    process.reset();
    co_yield platform::nextFrame();
  }
}

void CurlHelper::Cancel() {
  if (CurlProcess && !CurlProcess->hasExited()) {
    Console::log("[UPDATE]Killing curl process");
    CurlProcess->kill();
    // Until it has gone it may still write; the file is cleaned up only after that.
    CurlProcess->waitForExit(std::chrono::milliseconds(CANCEL_WAIT_MILLISECONDS));
  }
  std::error_code ec;
  // The file is deleted only when the exit is confirmed. A process still running after the 2000 ms
  // wait keeps its file, as it might still write to it.
  if (CurlProcess && CurlProcess->hasExited() && fs::exists(CurrentLocalFile, ec)) {
    Console::log("[UPDATE]Cleaning up file after canceling download: " + CurrentLocalFile);
    std::string error;
    if (!platform::storage::Files::deleteFile(CurrentLocalFile, &error))
      Console::log("[UPDATE]Failed to clean up file after canceling download: " + CurrentLocalFile);
  } else {
    Console::log("[UPDATE]Curl process is null or has already exited, no need to clean up file: " + CurrentLocalFile);
  }
}

void CurlHelper::ApplicationQuitting() {
  // Only kills: it neither waits nor removes the partial file, unlike Cancel.
  if (CurlProcess && !CurlProcess->hasExited()) CurlProcess->kill();
}

void CurlHelper::CurlProcessOnErrorDataReceived(Process* sender, const std::string& line) {
  // Lines read after the exit are ignored, so the last meter line may go unreported; completion is
  // learnt from StateChanged.
  if (!sender || sender->hasExited()) return;
  std::string trimmed;
  try {
    trimmed = platform::text::trim(line);
    // The meter's header lines start with blanks and "%"; curl's own messages with letters.
    if (trimmed.empty() || !std::isdigit(static_cast<unsigned char>(trimmed[0]))) return;
    const std::vector<std::string> fields = splitFields(trimmed);
    const int percentage = platform::text::parseInt32(fields[0]).value_or(-1);
    static const std::regex timeLeft(R"(^\d{1,2}:\d{2}:\d{2}$)");
    // In "45 10.0M 45 4608k 0 0 1024k 0 0:00:10 0:00:04 0:00:06 1024k", field 0 gives 45 percent
    // and field 10 gives the time left, "0:00:06". Short lines and dashes raise no time.
    if (fields.size() > TIME_LEFT_FIELD && std::regex_match(fields[TIME_LEFT_FIELD], timeLeft))
      ETAChanged.raise(*this, fields[TIME_LEFT_FIELD]);
    // Zero percent and a first field that is no integer, which becomes -1, are not reported.
    if (percentage > 0) Progress.raise(*this, percentage);
  } catch (const std::exception& e) {
    // The events are raised inside the try as well, so an exception that a subscriber lets out
    // through them is logged here too.
    Console::error("[UPDATE]Error parsing curl progress: " + trimmed + "\n" + platform::describeException(e));
  }
}

}  // namespace data
