/*
 * Keeps the application's settings, passes those a windowed host can act on to that host, and
 * opens web addresses through a replaceable launcher. An address is checked, recorded and only
 * then launched. The process ids the default launcher collects are polled in the input phase of
 * the frames and dropped once they have exited.
 */
#include "platform/app/Application.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/app/AppHost.h"
#include "platform/app/ProcessLauncher.h"
#include "platform/core/Console.h"

namespace platform::app {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  // Only the text is lowered, so the prefix must be given in lower case. The size test comes first
  // because equal reads as many characters of the text as the prefix has.
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
           return std::tolower(static_cast<unsigned char>(t)) == p;
         });
}

// Only web pages leave the app: an address from content or a link must not open a local file or
// program, and nothing that could be read as an option reaches the opener.
bool isWebAddress(std::string_view url) {
  std::string_view rest;
  if (startsWithNoCase(url, "https://"))
    rest = url.substr(8);
  else if (startsWithNoCase(url, "http://"))
    rest = url.substr(7);
  else
    return false;
  if (rest.empty() || rest.front() == '/') return false;
  return std::none_of(url.begin(), url.end(), [](char c) {
    auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
}

}  // namespace

Application::Application(Engine& engine) : engine_(engine) {
  // On the headless backend the launcher stays empty, which openURL takes as the sign to record
  // only.
  if (engine_.backend().name() != "headless")
    launcher_ = [this](const std::string& url) {
      int pid = ProcessLauncher::launch({"xdg-open", url});
      if (pid > 0) children_.push_back(pid);
      return pid > 0;
    };
  hook_ = engine_.addFrameHook(FramePhase::INPUT, [this] { reapChildren(); });
}

Application::~Application() {
  // The hook captures this, so it must be gone before the object is.
  engine_.removeFrameHook(hook_);
  reapChildren();
}

std::string Application::version() { return WORKBOOK_VERSION; }
std::string Application::productName() { return WORKBOOK_PRODUCT_NAME; }
std::string Application::companyName() { return WORKBOOK_COMPANY_NAME; }
std::string Application::packageName() { return WORKBOOK_PACKAGE_NAME; }

void Application::setRunInBackground(bool run) {
  runInBackground_ = run;
  if (AppHost* host = appHost(engine_)) host->setRunInBackground(run);
}

void Application::setTargetFrameRate(int framesPerSecond) {
  // -1 passes as the default, while 0 and -2 throw before anything is stored or forwarded.
  if (framesPerSecond != DEFAULT_FRAME_RATE && framesPerSecond <= 0)
    throw std::invalid_argument("The target frame rate must be positive, or DEFAULT_FRAME_RATE");
  targetFrameRate_ = framesPerSecond;
  if (AppHost* host = appHost(engine_)) host->setTargetFrameRate(framesPerSecond);
}

bool Application::openURL(std::string_view url) {
  if (!isWebAddress(url)) {
    Console::error("Refusing to open '" + std::string(url) + "': only http and https addresses are opened");
    return false;
  }
  std::string address(url);
  // Recorded before the launch, so an address stays in the list even when its launcher fails.
  openedUrls_.push_back(address);
  if (!launcher_) {
    Console::log("Open URL (recorded only, no desktop to open it): " + address);
    return true;
  }
  return launcher_(address);
}

void Application::reapChildren() {
  std::erase_if(children_, [](int pid) { return ProcessLauncher::reapIfExited(pid); });
}

}  // namespace platform::app
