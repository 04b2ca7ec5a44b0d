#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Event.h"

namespace platform::app {

enum class RuntimePlatform { LINUX, ANDROID };

// What the app knows about itself and asks of the system: names and version from the build, the
// platform, running in the background, the frame rate, quitting, opening web pages and the
// usage-analytics switch.
class Application : public EngineService {
 public:
  static constexpr int DEFAULT_FRAME_RATE = -1;

  explicit Application(Engine& engine);
  ~Application() override;

  static Application& current() { return Engine::current().service<Application>(); }

  static std::string version();
  static std::string productName();
  static std::string companyName();
  static std::string packageName();

  RuntimePlatform runtimePlatform() const { return platform_; }
  bool isMobilePlatform() const { return platform_ == RuntimePlatform::ANDROID; }
  // For ports, and for tests of the paths another platform takes.
  void setRuntimePlatform(RuntimePlatform platform) { platform_ = platform; }

  bool runInBackground() const { return runInBackground_; }
  void setRunInBackground(bool run);
  // DEFAULT_FRAME_RATE leaves the pace to the backend.
  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int framesPerSecond);

  // The frame loop stops before its next frame and raises the quit notice.
  void quit() { engine_.requestQuit(); }
  bool isQuitting() const { return engine_.quitRequested(); }
  Event<>& quitting() { return engine_.quitting; }

  // Hands an http or https address to the desktop (xdg-open, given the address as one argument,
  // never through a shell). Anything else is refused with a console error. On the headless
  // backend addresses are only recorded.
  bool openURL(std::string_view url);
  // Every address accepted so far, in order.
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }
  using UrlLauncher = std::function<bool(const std::string& url)>;
  void setUrlLauncher(UrlLauncher launcher) { launcher_ = std::move(launcher); }

  bool analyticsEnabled() const { return analyticsEnabled_; }
  void setAnalyticsEnabled(bool enabled) { analyticsEnabled_ = enabled; }
  bool analyticsStartAtLaunch() const { return analyticsStartAtLaunch_; }
  void setAnalyticsStartAtLaunch(bool start) { analyticsStartAtLaunch_ = start; }

 private:
  void reapChildren();

  Engine& engine_;
  Engine::HookId hook_ = 0;
#ifdef __ANDROID__
  RuntimePlatform platform_ = RuntimePlatform::ANDROID;
#else
  RuntimePlatform platform_ = RuntimePlatform::LINUX;
#endif
  bool runInBackground_ = false;
  int targetFrameRate_ = DEFAULT_FRAME_RATE;
  bool analyticsEnabled_ = true;
  bool analyticsStartAtLaunch_ = true;
  std::vector<std::string> openedUrls_;
  UrlLauncher launcher_;
  std::vector<int> children_;
};

}  // namespace platform::app
